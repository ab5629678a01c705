#pragma once

#include "buttons/CartPage.h"
#include "buttons/SingleItemPage.h"
#include "buttons/SubscriptionPage.h"
#include "table/Columns.h"
#include "table/TableReader.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace table {

// The page record that one row of a button table describes.
using ButtonPage
    = std::variant<buttons::SingleItemPage, buttons::SubscriptionPage, buttons::CartPage>;

// A table of buttons, one per row. The header names the columns: "Kind" ("single",
// "subscription" or "cart"; single when absent or empty) and the fields of the page records.
// A missing column, or an empty value in a field that is not text, leaves the field at its
// start-up value. Texts are taken exactly as written and must be one line. "Image" is a preset's
// number in the page's order, as a button file stores it, or an http(s) address for the page's
// own-image choice. Flags read yes/no, 1/0, true/false; units "Day(s)" to "Year(s)" or D, W, M,
// Y; the background White or Black. A value in a field that the row's kind of button does not
// have is an error.
class ButtonTable
{
public:
    ButtonTable(const Row& header, std::vector<RowError>& errors);

    // The row's page record, or nothing with every fault of the row appended to `errors`.
    std::optional<ButtonPage> read(const Row& row, std::vector<RowError>& errors) const;

private:
    Columns columns_;
};

// What the window builds and saves for a record.
std::string buttonMarkup(const ButtonPage& page);    // the markup Make Button shows, unscrambled
std::string buttonFileBytes(const ButtonPage& page); // the button file Save writes
bool encryptRequested(const ButtonPage& page);       // the page's Encrypt box
const std::string& itemName(const ButtonPage& page);

} // namespace table
