#pragma once

#include "platform/InputFile.h"
#include "table/Faults.h"
#include "table/TableBatch.h"

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

// A table as a window shows it before a batch: every row as the file holds it, with every fault
// and every note of a check, each on its line and column.
namespace batch {

// A fault of the table (it stops the batch) or a note of a check (it only advises), with its
// line (0: the whole file) and its column as the header names it (empty: the row's own).
struct TableMark
{
    table::RowError place;
    bool note = false;
};

struct TableRows
{
    table::Row header;
    std::vector<table::Row> rows; // the records after the header, in file order
    std::vector<TableMark> marks; // in the order they were found
    std::size_t faults = 0;       // how many of the marks are faults
    table::Encoding cells = table::Encoding::Windows1252; // what the cells' text is in
};

// Reads the whole table at `path` as `Table` (ButtonTable, AdTable) reads it for a batch: the
// same faults, all of them, not only the first hundred. `review(line, record, notes)` sees each
// good record and may add notes (the findings of a check). A file that cannot be opened throws
// platform::Error; one that cannot be read as a table gives a fault of the whole file.
template<class Table, class Review> TableRows readTableRows(const QString& path, Review&& review)
{
    TableRows table;
    platform::InputFile file(path);
    table::Faults faults(table::Faults::Unlimited);
    table::Faults notes(table::Faults::Unlimited);
    table.cells = table::CellsOf<Table>::value;
    table::TableBatch<Table>(file.stream())
        .readRows(
            faults, [&](const table::Row& header) { table.header = header; },
            [&](table::Row& row, const auto* record) {
                if (record)
                    review(row.line, *record, notes);
                table.rows.push_back(std::move(row));
                row = {};
                return true;
            });
    table.faults = faults.count();
    for (const table::RowError& fault : faults.listed())
        table.marks.push_back({fault, false});
    for (const table::RowError& note : notes.listed())
        table.marks.push_back({note, true});
    return table;
}

} // namespace batch
