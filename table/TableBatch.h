#pragma once

#include "table/Columns.h"
#include "table/Faults.h"
#include "table/TableFormat.h"
#include "table/TableReader.h"

#include <cstddef>
#include <istream>
#include <optional>

namespace table {

// The encoding a table class takes its cells in: its CellText when it names one, else
// Windows-1252.
template<typename Table> struct CellsOf
{
    static constexpr Encoding value = [] {
        if constexpr (requires { Table::CellText; })
            return Table::CellText;
        else
            return Encoding::Windows1252;
    }();
};

// Turns a table into records in two passes over one stream, so that nothing is made from a table
// with a fault and the table is never held in memory: check() reads every row and finds every
// fault; only then does each() read it again from the start and hand over the records one by
// one. `Table` reads a header and then rows (ButtonTable, AdTable).
template<typename Table> class TableBatch
{
public:
    // `in` must be able to go back to its start (seekg).
    explicit TableBatch(std::istream& in)
        : in_(in)
    { }

    // Reads the whole table; the number of records, or nothing with every fault in `errors`.
    // `review(line, record)` sees each good record with the line it starts on, and may add
    // faults of its own (a check that the record alone cannot make).
    template<typename Review> std::optional<std::size_t> check(Faults& errors, Review&& review)
    {
        if (!findFormat(errors))
            return std::nullopt;
        std::size_t count = 0;
        const std::size_t before = errors.count();
        pass(errors, [&](std::size_t line, const auto& record) {
            ++count;
            review(line, record);
            return true;
        });
        if (errors.count() != before)
            return std::nullopt;
        count_ = count;
        return count;
    }

    // Hands `use(number, line, record)` the records that check() counted, numbered from 1, with
    // the line each starts on, while `use` gives true. False, and stopped there, when the table
    // is not what check() read (a record has a fault now, or there are more or fewer of them) or
    // when `use` gave false.
    template<typename Use> bool each(Use&& use)
    {
        Faults faults;
        std::size_t number = 0;
        bool more = false;
        bool stopped = false;
        pass(faults, [&](std::size_t line, auto& record) {
            more = number == count_;
            if (!faults.empty() || more)
                return false;
            if (!use(number + 1, line, record)) {
                stopped = true;
                return false;
            }
            ++number;
            return true;
        });
        return !stopped && faults.empty() && !more && number == count_;
    }

    // Reads the whole table once, with the faults that check() finds, for a view of every row:
    // `header(row)` sees the header row, then `use(row, record)` each row after it, with a pointer
    // to its record, or null where the row has a fault. `use` may take the row.
    template<typename Header, typename Use>
    void readRows(Faults& errors, Header&& header, Use&& use)
    {
        if (findFormat(errors))
            walk(
                errors, [&](const Row& row, bool) { header(row); }, use);
    }

private:
    bool findFormat(Faults& errors)
    {
        format_ = detectFormat(in_);
        format_.cells = CellsOf<Table>::value;
        if (in_.bad()) {
            errors.add({0, {}, "the file cannot be read"});
            return false;
        }
        return true;
    }

    // Reads the table from its start, handing each good record and its line to `use` while it
    // says to go on.
    template<typename Use> void pass(Faults& errors, Use&& use)
    {
        bool headerGood = false;
        walk(
            errors, [&](const Row&, bool good) { headerGood = good; },
            [&](Row& row, auto* record) {
                return !record || !headerGood || use(row.line, *record);
            });
    }

    // Reads the table from its start: `header(row, good)` sees the header row (good: it names the
    // columns without a fault), then `use(row, record)` each row after it, with a pointer to its
    // record or null, while `use` gives true.
    template<typename Header, typename Use> void walk(Faults& errors, Header&& header, Use&& use)
    {
        in_.clear();
        if (!in_.seekg(0)) {
            errors.add({0, {}, "the file cannot be read"});
            return;
        }
        TableReader reader(in_, format_);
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
        header(row, errors.count() == before);
        while (reader.next(row)) {
            auto record = table.read(row, errors);
            if (!use(row, record ? &*record : nullptr))
                return;
        }
        if (reader.error())
            errors.add({reader.error()->line, {}, reader.error()->why});
    }

    std::istream& in_;
    TableFormat format_;
    std::size_t count_ = 0;
};

} // namespace table
