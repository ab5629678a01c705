// The user guide's table of the page check's finding kinds says what the code's table of kinds
// says: every kind in the order of the enumeration, with its name, group and severity, and a text
// that begins with the kind's help (the guide may say more after it).
#include "pagecheck/PageCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> cellsOf(const std::string& row)
{
    std::vector<std::string> cells;
    std::stringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
        const std::size_t first = cell.find_first_not_of(' ');
        const std::size_t last = cell.find_last_not_of(' ');
        std::string trimmed
            = first == std::string::npos ? "" : cell.substr(first, last - first + 1);
        std::erase(trimmed, '`'); // code spans are how the guide sets names apart
        cells.push_back(trimmed);
    }
    return cells;
}

// The rows of the markdown table whose header line is `header`.
std::vector<std::vector<std::string>> tableRows(const std::string& path, const std::string& header)
{
    std::ifstream file(path);
    std::vector<std::vector<std::string>> rows;
    bool inTable = false;
    for (std::string line; std::getline(file, line);) {
        if (line == header) {
            inTable = true;
            std::getline(file, line); // the line under the header
            continue;
        }
        if (inTable && (line.empty() || line[0] != '|'))
            break;
        if (inTable)
            rows.push_back(cellsOf(line));
    }
    return rows;
}

TEST(FindingKinds, TheUserGuideListsEveryKindAsTheCodeDescribesIt)
{
    const auto rows = tableRows(std::string(QUORVIN_SOURCE_DIR) + "/docs/user-guide.md",
        "| kind | group | severity | what it means |");
    const auto kinds = adpage::allKinds();
    ASSERT_EQ(rows.size(), kinds.size()) << "the guide's table of kinds has another number of rows";
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const adpage::Finding::Kind kind = kinds[i];
        const std::vector<std::string>& row = rows[i];
        ASSERT_EQ(row.size(), 4u) << "row " << i + 1;
        EXPECT_EQ(row[0], adpage::kindName(kind)) << "row " << i + 1;
        EXPECT_EQ(row[1], adpage::kindGroup(kind)) << row[0];
        EXPECT_EQ(row[2],
            adpage::severityOf(kind) == adpage::Finding::Severity::Warning ? "warning" : "note")
            << row[0];
        EXPECT_EQ(row[3].substr(0, adpage::kindHelp(kind).size()), adpage::kindHelp(kind))
            << row[0];
    }
}

} // namespace
