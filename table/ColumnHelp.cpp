#include "table/ColumnHelp.h"

#include "table/Faults.h"
#include "table/TableReader.h"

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
        line.append(nameWidth - column.name.size() + 2, ' ');
        line += column.value;
        if (!column.help.empty()) {
            line.append(valueWidth - column.value.size() + 2, ' ');
            line += column.help;
        }
        text += line + '\n';
    }
    return text;
}

std::string tableRulesHelp(std::string_view indent)
{
    static_assert(TableReader::MaxRowBytes % (1 << 20) == 0, "the limit is stated in whole MB");
    const std::string lines[] = {
        "The table may be UTF-8 or Windows-1252, separated by commas or semicolons.",
        "A record (a row, with the line breaks inside its quoted values) may hold",
        "at most " + std::to_string(TableReader::MaxRowBytes >> 20) + " MB.",
        "If any row is wrong nothing is written and the faults are listed: the first "
            + std::to_string(Faults::MaxListed),
        "in full, then how many more there are.",
    };
    std::string text;
    for (const std::string& line : lines)
        text.append(indent).append(line).append("\n");
    return text;
}

} // namespace table
