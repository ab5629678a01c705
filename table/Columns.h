#pragma once

#include "table/Faults.h"
#include "table/TableReader.h"

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace table {

// The columns of a table, matched by their header against the names a table may use. Names
// match without regard to case, blanks, "-" and "_" ("Trial 1 Amount" is Trial1Amount).
class Columns
{
public:
    static constexpr int Unnamed = -1;

    // Records an error for every column whose name is not one of `names` (with the names, and
    // the one it most likely meant), for a name used twice and for a name that is not plain
    // text. A column without a name is allowed (spreadsheets export empty columns) as long as it
    // holds no values. A header that names none of the columns is one error, and its rows
    // add none.
    Columns(const Row& header, std::span<const std::string_view> names, Faults& errors);

    // Index into `names` of the column at `position`, or Unnamed.
    int fieldAt(std::size_t position) const
    {
        return position < fields_.size() ? fields_[position] : Unnamed;
    }
    bool has(int field) const;
    // The column's name for messages: its header as written, in UTF-8.
    std::string nameAt(std::size_t position) const;

    // Records an error for a value under no named column and for every value that does not
    // convert exactly; true when there was none.
    bool checkCells(const Row& row, Faults& errors) const;

    // Reads a row into a record: checks its cells, then hands every value under a named column
    // to take(field, text), which gives the empty text when it took the value and else why not.
    // An empty value is not handed on: the record keeps its start-up value. Every fault is
    // recorded; true when the row had none.
    template<class Take> bool readRow(const Row& row, Faults& errors, Take take) const
    {
        bool good = checkCells(row, errors);
        for (std::size_t position = 0; position < row.cells.size(); ++position) {
            const Cell& cell = row.cells[position];
            const int field = fieldAt(position);
            if (field == Unnamed || cell.text.empty() || !cell.problem.empty())
                continue;
            if (std::string why = take(field, std::string_view(cell.text)); !why.empty()) {
                errors.add({row.line, nameAt(position), std::move(why)});
                good = false;
            }
        }
        return good;
    }

private:
    std::vector<int> fields_;
    std::vector<std::string> headers_;
    bool namesNone_ = false;
};

// The name normalised for matching.
std::string matchingName(std::string_view name);

} // namespace table
