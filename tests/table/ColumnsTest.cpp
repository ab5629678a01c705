// A header as a seller's spreadsheet gives it: the faults must say what to do, once.

#include "table/Columns.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using table::Cell;
using table::Columns;
using table::Row;
using table::RowError;

constexpr std::string_view Names[] = {"Kind", "Name", "Price", "Email", "Shipping"};
const std::string Listed = "The columns are Kind, Name, Price, Email, Shipping.";

Row rowOf(std::size_t line, std::vector<std::string> texts)
{
    Row row{line, {}, table::Encoding::Utf8};
    for (std::string& text : texts)
        row.cells.push_back({std::move(text), {}});
    return row;
}

TEST(Columns, AnUnknownColumnListsTheColumnsAndTheOneMostLikelyMeant)
{
    struct
    {
        std::vector<std::string> header;
        std::vector<RowError> faults;
    } const cases[] = {
        {{"Kind", "Preis"}, {{1, "Preis", "no such column: did you mean Price? " + Listed}}},
        {{"Name", "E-Mial"}, {{1, "E-Mial", "no such column: did you mean Email? " + Listed}}},
        {{"Name", "Colour"}, {{1, "Colour", "no such column: " + Listed}}},
        {{"Kind", "Nmae"}, {{1, "Nmae", "no such column: did you mean Name? " + Listed}}},
        // Far from every name: no guess.
        {{"Kind", "My shop's items"}, {{1, "My shop's items", "no such column: " + Listed}}},
    };
    for (const auto& c : cases) {
        table::Faults faults;
        const Columns columns(rowOf(1, c.header), Names, faults);
        EXPECT_EQ(faults.listed(), c.faults) << c.header.back();
    }
}

// A spreadsheet's title above the header makes the first row name none of the columns: one fault
// says so, and the rows below, every value of them under no named column, add none.
TEST(Columns, ATitleRowIsOneFaultThatSaysTheFirstRowMustNameTheColumns)
{
    for (const std::vector<std::string>& title : std::vector<std::vector<std::string>>{
             {"My shop's items"}, {"Spring sale 2024", "", ""}, {"", "Inventory", "Sheet 1"}}) {
        table::Faults faults;
        const Columns columns(rowOf(1, title), Names, faults);
        for (std::size_t line = 2; line < 50; ++line) {
            EXPECT_FALSE(columns.readRow(rowOf(line, {"Kind", "Name", "Price"}), faults,
                [](int, std::string_view) { return std::string(); }));
            EXPECT_FALSE(columns.readRow(rowOf(line, {"single", "Lamp", "4.99"}), faults,
                [](int, std::string_view) { return std::string(); }));
        }
        ASSERT_EQ(faults.count(), 1u) << title.front();
        const RowError& fault = faults.listed().at(0);
        EXPECT_EQ(fault.line, 1u);
        EXPECT_EQ(fault.column, "");
        EXPECT_EQ(fault.why,
            "the first row must name the columns, and this one names none of them: delete any "
            "title rows above the column names. "
                + Listed);
    }
}

} // namespace
