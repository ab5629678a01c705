#pragma once

#include "table/Columns.h"
#include "table/TableFormat.h"
#include "table/TableReader.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace table {

// Turns a table file into records in two passes, so that nothing is made from a table with a
// fault and the table is never held in memory: check() reads every row and finds every fault;
// only then does each() read it again and hand over the records one by one. `Table` reads a
// header and then rows (ButtonTable, AdTable).
template<typename Table> class TableBatch
{
public:
    explicit TableBatch(std::filesystem::path path)
        : path_(std::move(path))
    { }

    // Reads the whole table; the number of records, or nothing with every fault in `errors`.
    std::optional<std::size_t> check(Faults& errors)
    {
        std::size_t count = 0;
        const std::size_t before = errors.count();
        pass(errors, [&](std::size_t, auto&&) { ++count; });
        if (errors.count() != before)
            return std::nullopt;
        return count;
    }

    // Hands `use(number, record)` every record, numbered from 1; false with the faults in
    // `errors` when the table changed since check() and a record is no longer good.
    template<typename Use> bool each(Faults& errors, Use&& use)
    {
        const std::size_t before = errors.count();
        pass(errors, use);
        return errors.count() == before;
    }

private:
    template<typename Use> void pass(Faults& errors, Use&& use)
    {
        std::ifstream scan(path_, std::ios::binary);
        if (!scan) {
            errors.add({0, {}, "the file cannot be read"});
            return;
        }
        const TableFormat format = detectFormat(scan);
        if (scan.bad()) {
            errors.add({0, {}, "the file cannot be read"});
            return;
        }
        std::ifstream in(path_, std::ios::binary);
        TableReader reader(in, format);
        Row row;
        if (!reader.next(row)) {
            if (reader.error())
                errors.add({reader.error()->line, {}, reader.error()->why});
            else
                errors.add({1, {}, "the table is empty: its first row must name the columns"});
            return;
        }
        const std::size_t before = errors.count();
        const Table table(row, errors);
        const bool headerGood = errors.count() == before;
        std::size_t number = 0;
        while (reader.next(row)) {
            if (auto record = table.read(row, errors); record && headerGood)
                use(++number, *record);
        }
        if (reader.error())
            errors.add({reader.error()->line, {}, reader.error()->why});
    }

    std::filesystem::path path_;
};

} // namespace table
