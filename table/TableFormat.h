#pragma once

#include <istream>

namespace table {

enum class Encoding { Utf8, Windows1252 };

// How a table file is written, found by one scan over it.
struct TableFormat
{
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false; // the file starts with the UTF-8 byte-order mark
    char separator = ',';

    friend bool operator==(const TableFormat&, const TableFormat&) = default;
};

// Reads the stream to its end. The table is UTF-8 when all of its bytes are valid UTF-8 (a
// byte-order mark is then skipped), else Windows-1252. The separator is ";" when the first row
// holds more semicolons than commas outside quotes (as spreadsheets in many locales write it),
// else ",".
TableFormat detectFormat(std::istream& in);

} // namespace table
