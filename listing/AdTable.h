#pragma once

#include "listing/AdSettings.h"
#include "table/Columns.h"
#include "table/TableReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adpage {

// A table of pages, one per row; the columns are the names of AdFields, as the command line's
// options are. A missing column or an empty value leaves the value as the window starts with it.
class AdTable
{
public:
    // The values of a page take any character: the filler writes them in the page's encoding.
    static constexpr table::Encoding CellText = table::Encoding::Utf8;

    AdTable(const table::Row& header, table::Faults& errors);

    std::optional<AdSettings> read(const table::Row& row, table::Faults& errors) const;

    // Every column a table may have, one to a line for --help, each line starting with `indent`.
    static std::string columnsHelp(std::string_view indent);

private:
    table::Columns columns_;
};

} // namespace adpage
