// The faults of a table as a batch lists them: the first ones in full, the rest counted with the
// rows they are in, so that a table of millions of faults is listed in a few lines and held in
// the same small memory as a table of one.

#include "table/Faults.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// `rows` rows from line 2 on, `perRow` faults in each.
table::Faults faultsOf(std::size_t rows, std::size_t perRow)
{
    table::Faults faults;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t cell = 0; cell < perRow; ++cell)
            faults.add({row + 2, std::to_string(cell + 1), "a value beyond the last column"});
    }
    return faults;
}

std::string written(const table::Faults& faults)
{
    std::string text;
    for (const std::string& line : table::faultLines("t.csv", faults))
        text += line + '\n';
    return text;
}

TEST(Faults, ListsTheFirstHundredAndCountsTheRestWithTheirRows)
{
    const struct
    {
        std::size_t rows;
        std::size_t perRow;
        std::string last; // the last line written
    } cases[] = {
        // 250 faults, 5 a row: rows 2 to 21 are listed, the 30 rows after them only counted.
        {50, 5, "\xE2\x80\xA6 and 150 more in 30 rows"},
        // A row split between the listed and the counted faults counts with the rest.
        {34, 3, "\xE2\x80\xA6 and 2 more in 1 row"},
        {1, 101, "\xE2\x80\xA6 and 1 more in 1 row"},
        {100, 1, "t.csv:101: column 1: a value beyond the last column"},
        {2, 2, "t.csv:3: column 2: a value beyond the last column"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows of " + std::to_string(c.perRow));
        const table::Faults faults = faultsOf(c.rows, c.perRow);
        EXPECT_EQ(faults.count(), c.rows * c.perRow);
        EXPECT_EQ(faults.listed().size(), std::min<std::size_t>(c.rows * c.perRow, 100));
        const std::string text = written(faults);
        std::istringstream lines(text);
        std::string line;
        std::size_t count = 0;
        std::string last;
        while (std::getline(lines, line)) {
            ++count;
            last = line;
        }
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(count,
            std::min<std::size_t>(c.rows * c.perRow, 100) + (c.rows * c.perRow > 100 ? 1 : 0));
    }
}

TEST(Faults, HoldsNoMoreThanItListsWhateverComes)
{
    const table::Faults faults = faultsOf(200'000, 10);
    EXPECT_EQ(faults.count(), 2'000'000u);
    EXPECT_EQ(faults.listed().size(), table::Faults::MaxListed);
    EXPECT_EQ(faults.listed().back().line, 11u); // the first hundred, in table order
    const std::string text = written(faults);
    EXPECT_TRUE(text.ends_with("\n\xE2\x80\xA6 and 1999900 more in 199990 rows\n")) << text;
}

} // namespace
