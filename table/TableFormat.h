#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace table {

enum class Encoding { Utf8, Windows1252 };

// What stops the reading of a table, and the line where it happened (0: the whole file).
struct ReadError
{
    std::size_t line = 0;
    std::string why;

    friend bool operator==(const ReadError&, const ReadError&) = default;
};

// How a table file is written, found by one scan over it.
struct TableFormat
{
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false; // the file starts with the UTF-8 byte-order mark
    char separator = ',';
    std::optional<ReadError> unreadable; // why no text of the table can be read right
    // What the reader gives the cells' text in, whatever the file holds (see Cell): quorvin's
    // pages are Windows-1252, tessaly's pages take any character.
    Encoding cells = Encoding::Windows1252;

    friend bool operator==(const TableFormat&, const TableFormat&) = default;
};

// Reads the stream to its end, or to a record longer than TableReader takes, which the reader
// refuses there too. The table is UTF-8 when all of its bytes are valid UTF-8 (a
// byte-order mark is then skipped), and Windows-1252 when it holds no valid UTF-8 sequence of
// more than one byte. A table with both is unreadable: one of them would be misread, so the line
// and the column (in characters) of the first byte that is not UTF-8 are named. So is a UTF-16
// table, found by its byte-order mark or the zero bytes of its first character. The separator is
// ";" when the first row holds more semicolons than commas outside quotes (as spreadsheets in
// many locales write it), else ",".
TableFormat detectFormat(std::istream& in);

} // namespace table
