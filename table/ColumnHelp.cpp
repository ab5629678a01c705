/*
 * Lays out names, values and help texts in aligned columns: the first pass finds the widest name
 * and value, the second writes the lines.
 */
#include "table/ColumnHelp.h"

#include <algorithm>

namespace table {

std::string listColumns(const std::vector<ColumnHelp>& columns, std::string_view indent)
{
    std::size_t nameWidth = 0;
    std::size_t valueWidth = 0;
    for (const ColumnHelp& column : columns) {
        nameWidth = std::max(nameWidth, column.name.size());
        valueWidth = std::max(valueWidth, column.value.size());
    }
    std::string text;
    for (const ColumnHelp& column : columns) {
        std::string line(indent);
        line += column.name;
        // With a widest name of 10, "Kind" gets 6 + 2 = 8 blanks.
        line.append(nameWidth - column.name.size() + 2, ' ');
        line += column.value;
        // Without a help text the line ends at its value, with no padding.
        if (!column.help.empty()) {
            line.append(valueWidth - column.value.size() + 2, ' ');
            line += column.help;
        }
        text += line + '\n';
    }
    return text;
}

} // namespace table
