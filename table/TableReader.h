#pragma once

#include "table/TableFormat.h"

#include <cstddef>
#include <deque>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace table {

// One value of a table, as Windows-1252 bytes, or as UTF-8 when the format asks for it (Row says
// which).
struct Cell
{
    std::string text;
    std::string problem; // empty, or why `text` is not exactly what the table holds

    friend bool operator==(const Cell&, const Cell&) = default;
};

// One record of a table and the line of the file it starts on (counted from 1).
struct Row
{
    std::size_t line = 0;
    std::vector<Cell> cells;
    Encoding encoding = Encoding::Windows1252; // of the cells' text
};

// Streams the records of a CSV table (RFC 4180: quoted values may hold separators, doubled
// quotes and line breaks) with the format detectFormat found. Only the record being read is held
// in memory. Values are kept exactly as written, blanks included; rows without any value (empty
// lines, or only separators, as spreadsheets leave them) are skipped. A line ends at CR LF, CR
// or LF.
class TableReader
{
public:
    // A record longer than this is refused: no seller's row comes near it, and a quote left open
    // would otherwise make the rest of the file one value in memory.
    static constexpr std::size_t MaxRowBytes = 1 << 20;

    TableReader(std::istream& in, TableFormat format);
    ~TableReader();
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    // The next record; false at the end of the table or when reading stopped on an error.
    bool next(Row& row);

    // Why reading stopped before the end of the table, if it did.
    const std::optional<ReadError>& error() const { return error_; }

private:
    struct Parser;

    void readMore();
    void parseSegment(const char* data, std::size_t size);
    void finishRow();
    void fail(std::size_t line, std::string why);

    std::istream& in_;
    TableFormat format_;
    std::unique_ptr<Parser> parser_;
    std::deque<Row> ready_;
    Row current_;
    std::optional<ReadError> error_;
    std::size_t line_ = 1;       // line of the next byte
    bool lastWasCr_ = false;     // the byte before was a CR, so an LF now ends no new line
    bool rowInProgress_ = false; // bytes of a record were seen since the last record ended
    std::size_t rowBytes_ = 0;
    bool started_ = false;
    bool finished_ = false;

    friend void addField(void*, std::size_t, void*);
    friend void endRow(int, void*);
};

} // namespace table
