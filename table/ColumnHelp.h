#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace table {

// One column of a table (or one option of a command) as --help lists it.
struct ColumnHelp
{
    std::string name;  // "Trial1Unit", "--background-color"
    std::string value; // what to write: "text", "yes/no", "#RRGGBB"
    std::string help;  // what it is for
};

// The columns one to a line, each line starting with `indent`: the names and the values in
// aligned columns, then the help.
std::string listColumns(const std::vector<ColumnHelp>& columns, std::string_view indent);

} // namespace table
