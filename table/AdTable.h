#pragma once

#include "adpage/AdSettings.h"
#include "table/Columns.h"
#include "table/TableReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace table {

// The values of a page that the command line and a table give, each as its option names it.
// Every setter gives the empty text when the value was taken, else why not. Texts are taken
// exactly as written; only the description may hold line breaks, which become CR LF as in the
// window's description box.
namespace adfields {
std::string setDescription(adpage::AdSettings& settings, std::string_view value);
std::string setOneLine(std::string& field, std::string_view value);
// A background image or image address also turns on its check box, as ticking it in the window
// does.
std::string setBackgroundImage(adpage::AdSettings& settings, std::string_view value);
std::string setImage(adpage::AdSettings& settings, std::string_view value);
// "#RRGGBB" in hexadecimal digits of either case; kept in upper case, as the colour dialog
// writes it.
std::string setColor(std::string& field, std::string_view value);
// Picture links separated by line breaks or "|"; blanks around a link and empty links are
// dropped.
std::string addPictures(adpage::AdSettings& settings, std::string_view value);
} // namespace adfields

// A table of pages, one per row; the columns are named after the command line's options: Name,
// Description, Shipping, Condition, Email, Picture, Auction, BackgroundImage, Image,
// BackgroundColor, TextColor, LinkColor. A missing column or an empty value leaves the value
// as the window starts with it.
class AdTable
{
public:
    AdTable(const Row& header, std::vector<RowError>& errors);

    std::optional<adpage::AdSettings> read(const Row& row, std::vector<RowError>& errors) const;

private:
    Columns columns_;
};

} // namespace table
