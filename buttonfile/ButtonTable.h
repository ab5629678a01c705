#pragma once

#include "buttons/ButtonPage.h"
#include "table/Columns.h"
#include "table/TableReader.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buttonfile {

// A table of buttons, one per row. The header names the columns: "Kind" ("single",
// "subscription" or "cart"; single when absent or empty) and the fields of the three pages'
// field tables. A missing column, or an empty value, leaves the field at its start-up value.
// Texts are taken exactly as written and must be one line that a button file keeps whole.
// "Image" is a preset's number in the page's order, as a button file stores it, or an http(s)
// address for the page's own-image choice. Flags read yes/no, 1/0, true/false; units "Day(s)"
// to "Year(s)", in the singular or the plural too ("Day", "Days"), or D, W, M, Y, in any case;
// the background White or Black. A value in a field that the row's kind of button does not have
// is an error.
class ButtonTable
{
public:
    ButtonTable(const table::Row& header, table::Faults& errors);

    // The row's page record, or nothing with every fault of the row added to `errors`.
    std::optional<buttons::ButtonPage> read(const table::Row& row, table::Faults& errors) const;

    // Gives what a person reads for one of the English help texts of the columns: the text
    // itself, or its translation (UTF-8).
    using SayHelp = std::function<std::string(std::string_view english)>;

    // Every column a table may have, one to a line for --help, each line starting with `indent`.
    // The column names and what to write in them stay as they are; the help says `say`.
    static std::string columnsHelp(std::string_view indent, const SayHelp& say = {});

private:
    table::Columns columns_;
};

} // namespace buttonfile
