// The table reader on small tables as spreadsheets and editors write them: the records, the lines
// they start on, the encodings and separators it finds, and the faults that stop it.

#include "table/TableReader.h"
#include "table/TableFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::string>;

struct ReadRow
{
    std::size_t line;
    Cells cells;
    friend bool operator==(const ReadRow&, const ReadRow&) = default;
};

// GoogleTest finds this by argument-dependent lookup; the brackets make empty cells and blanks at
// their ends visible in a failure.
void PrintTo(const ReadRow& row, std::ostream* os)
{
    *os << "line " << row.line << ":";
    for (const std::string& cell : row.cells)
        *os << " [" << cell << "]";
}

// The rows read before an error stay in `rows`; `problems` gathers the cells' complaints in table
// order, without the cell each came from.
struct Reading
{
    table::TableFormat format;
    std::vector<ReadRow> rows;
    std::vector<std::string> problems;
    std::optional<table::ReadError> error;
};

// Reads the table with the format its scan finds, or with `format` as if the scan had found it
// (a file that changed between the scan and the reading).
Reading readAll(const std::string& bytes, const std::optional<table::TableFormat>& format = {})
{
    Reading reading;
    std::istringstream scan(bytes);
    reading.format = format ? *format : table::detectFormat(scan);
    // A scan moves its stream on, so the reader gets one of its own that starts at the first byte.
    std::istringstream in(bytes);
    table::TableReader reader(in, reading.format);
    table::Row row;
    // next() returns false both at the end of the table and at a fault; only error(), taken after
    // the loop, tells the two apart.
    while (reader.next(row)) {
        ReadRow read{row.line, {}};
        for (const table::Cell& cell : row.cells) {
            read.cells.push_back(cell.text);
            if (!cell.problem.empty())
                reading.problems.push_back(cell.problem);
        }
        reading.rows.push_back(read);
    }
    reading.error = reader.error();
    return reading;
}

struct Case
{
    const char* what;
    std::string bytes;
    std::vector<ReadRow> rows;
};

class TableReaderRecords : public ::testing::TestWithParam<Case>
{
};

TEST_P(TableReaderRecords, GivesEachRecordWithTheLineItStartsOn)
{
    const Reading reading = readAll(GetParam().bytes);
    // The macro evaluates what is streamed into it only when the check fails, and then error holds
    // a value to dereference.
    EXPECT_FALSE(reading.error) << reading.error->why;
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_EQ(reading.rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Csv, TableReaderRecords,
    ::testing::Values(Case{"plain LF", "a,b\n1,2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        Case{"CR LF and no line end at the end", "a,b\r\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        Case{"lone CR", "a,b\r1,2\r3,4", {{1, {"a", "b"}}, {2, {"1", "2"}}, {3, {"3", "4"}}}},
        Case{"quoted separator, doubled quote and blanks kept",
            "a,b\n\"x, y\",\" say \"\"hi\"\" \"\n",
            {{1, {"a", "b"}}, {2, {"x, y", " say \"hi\" "}}}},
        Case{"quoted line breaks count for the next record's line",
            "a,b\n\"one\r\ntwo\nthree\",2\nlast,3\n",
            {{1, {"a", "b"}}, {2, {"one\r\ntwo\nthree", "2"}}, {5, {"last", "3"}}}},
        Case{"empty lines and rows of separators are skipped", "a,b\n\n,\n\r\n1,2\n,,\n",
            {{1, {"a", "b"}}, {5, {"1", "2"}}}},
        Case{"empty values stay", "a,b,c\n,x,\n", {{1, {"a", "b", "c"}}, {2, {"", "x", ""}}}},
        Case{"semicolons when the header has more of them", "Name;Price\n\"a;b\";1,50\n",
            {{1, {"Name", "Price"}}, {2, {"a;b", "1,50"}}}},
        Case{"byte-order mark skipped, UTF-8 converted",
            "\xEF\xBB\xBFName\nCaf\xC3\xA9 \xE2\x82\xAC\n", {{1, {"Name"}}, {2, {"Caf\xE9 \x80"}}}},
        Case{"not UTF-8: taken as Windows-1252 as it is", "Name\nCaf\xE9 \x80\n",
            {{1, {"Name"}}, {2, {"Caf\xE9 \x80"}}}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores here, and names must be unique, so
        // two descriptions must not differ in punctuation or blanks alone.
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The separator goes by the header: "a;b;c" has two semicolons and no comma, whatever the row
// below holds. Where the semicolons are quoted, the single comma outside wins, and a header with
// neither gives a comma. A malformed sequence with no valid one beside it makes the table
// Windows-1252, while an empty table counts as UTF-8.
TEST(TableFormat, FindsEncodingMarkAndSeparator)
{
    struct
    {
        std::string bytes;
        table::TableFormat format;
    } cases[] = {
        {"a,b\n", {table::Encoding::Utf8, false, ',', {}}},
        {"\xEF\xBB\xBF"
         "a;b;c\n1,2,3\n",
            {table::Encoding::Utf8, true, ';', {}}},
        {"\"a;b;c\",d\n", {table::Encoding::Utf8, false, ',', {}}}, // quoted ones do not count
        {"a;b\n\xE9\n", {table::Encoding::Windows1252, false, ';', {}}},
        {"a\n\xC3\n", {table::Encoding::Windows1252, false, ',', {}}},         // cut sequence
        {"a\n\xC0\xAF\n", {table::Encoding::Windows1252, false, ',', {}}},     // overlong
        {"a\n\xED\xA0\x80\n", {table::Encoding::Windows1252, false, ',', {}}}, // surrogate
        {"", {table::Encoding::Utf8, false, ',', {}}},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes);
        EXPECT_EQ(table::detectFormat(in), c.format) << c.bytes;
    }
}

// A table that is UTF-8 but for a byte (a value pasted from another program, a line added by an
// 8-bit editor) would have every letter of it misread as Windows-1252: it is refused, naming the
// line and the column of the first byte that is not UTF-8. A byte-order mark is UTF-8 too.
TEST(TableReader, StopsAtTheFirstByteThatIsNotUtf8InAUtf8Table)
{
    const struct
    {
        const char* what;
        std::string bytes;
        std::size_t line;
        std::string why;
    } cases[] = {
        {"one 8-bit letter among UTF-8 ones", "Name\nCaf\xC3\xA9\nCaf\xE9 x\n", 3,
            "the byte 0xE9 at column 4 is not UTF-8, though the table holds UTF-8 text: save "
            "the whole table as UTF-8, or all of it as Windows-1252"},
        {"the 8-bit letter first", "Name\nCaf\x80\nCaf\xC3\xA9\n", 2,
            "the byte 0x80 at column 4 is not UTF-8, though the table holds UTF-8 text: save "
            "the whole table as UTF-8, or all of it as Windows-1252"},
        {"columns count letters", "Name\n\xC3\xA9t\xE2\x82\xAC\xFC\n", 2,
            "the byte 0xFC at column 4 is not UTF-8, though the table holds UTF-8 text: save "
            "the whole table as UTF-8, or all of it as Windows-1252"},
        {"after a byte-order mark", "\xEF\xBB\xBFName\r\nSch\xF6n\r\n", 2,
            "the byte 0xF6 at column 4 is not UTF-8, though the table holds UTF-8 text: save "
            "the whole table as UTF-8, or all of it as Windows-1252"},
        {"in the header after the mark", "\xEF\xBB\xBFN\xE4me\n", 1,
            "the byte 0xE4 at column 2 is not UTF-8, though the table holds UTF-8 text: save "
            "the whole table as UTF-8, or all of it as Windows-1252"},
        {"lines of a quoted value count", "Name,B\n\"one\r\ntwo\rth\xE9\",\xC3\xA9\n", 4,
            "the byte 0xE9 at column 3 is not UTF-8, though the table holds UTF-8 text: save "
            "the whole table as UTF-8, or all of it as Windows-1252"},
        {"a sequence cut at the end", "Name\n\xC3\xA9 \xE2\x82", 2,
            "the byte 0xE2 at column 3 is not UTF-8, though the table holds UTF-8 text: save "
            "the whole table as UTF-8, or all of it as Windows-1252"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Reading reading = readAll(c.bytes);
        // Not even the header comes out, though the bad byte may stand on a later line: the fault
        // is reported before the first row is handed over.
        EXPECT_TRUE(reading.rows.empty());
        ASSERT_TRUE(reading.error);
        EXPECT_EQ(reading.error->line, c.line);
        EXPECT_EQ(reading.error->why, c.why);
    }
}

TEST(TableReader, RefusesUtf16TablesInWordsThatSayWhatToDo)
{
    constexpr char LittleEndian[] = "N\0a\0m\0e\0\r\0\n\0x\0\r\0\n\0";
    constexpr char BigEndian[] = "\xFE\xFF\0N\0a\0m\0e\0\n";
    // The length is passed because a string made from the bare pointer would end at the first zero
    // byte. Subtracting 1 drops only the terminator the compiler adds; the last \0 written out is
    // the second half of the final line feed.
    const std::string withoutMark(LittleEndian, sizeof LittleEndian - 1);
    for (const std::string& bytes :
        {"\xFF\xFE" + withoutMark, std::string(BigEndian, sizeof BigEndian - 1), withoutMark}) {
        const Reading reading = readAll(bytes);
        EXPECT_TRUE(reading.rows.empty());
        ASSERT_TRUE(reading.error);
        EXPECT_EQ(reading.error->line, 0u); // the whole file
        EXPECT_EQ(reading.error->why,
            "UTF-16 tables are not read: save the table as UTF-8 or Windows-1252");
    }
}

// A cell the reader cannot give exactly as the table holds it says why.
TEST(TableReader, NamesWhatACellCannotHold)
{
    // Passed in because a scan of the changed bytes would take the lone 0xE9 for Windows-1252, and
    // the cell would then have no problem to report.
    table::TableFormat utf8Cells;
    utf8Cells.cells = table::Encoding::Utf8;
    const struct
    {
        const char* what;
        std::string bytes;
        std::optional<table::TableFormat> format; // what the scan found; else scanned here
        Cells lastRow;
        std::string problem;
    } cases[] = {
        {"a character Windows-1252 cannot hold", "Name\nok\n\xE4\xB8\xAD\xE6\x96\x87 x\n", {},
            {"?? x"},
            "the character \"\xE4\xB8\xAD\" (U+4E2D) cannot go into a button, which holds only "
            "Western European letters and signs: leave it out or write it in words"},
        {"a UTF-8 cell whose file changed after the scan", "Name\nok\nCaf\xE9\n", utf8Cells,
            {"Caf\xE9"}, "the text is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Reading reading = readAll(c.bytes, c.format);
        EXPECT_FALSE(reading.error);
        ASSERT_EQ(reading.rows.size(), 3u);
        EXPECT_EQ(reading.rows[2].cells, c.lastRow);
        EXPECT_EQ(reading.problems, std::vector<std::string>{c.problem});
    }
}

TEST(TableReader, StopsAtBadQuotingWithItsLine)
{
    struct
    {
        std::string bytes;
        std::size_t rowsBefore;
        std::size_t line;
    } cases[] = {
        {"a,b\n1,2\nx\"y,3\n4,5\n", 2, 3},        // a quote inside an unquoted value
        {"a,b\n\"x\"y,3\n", 1, 2},                // text after the closing quote
        {"a,b\n1,2\n\"open,3\n4,5\n6,7\n", 2, 3}, // never closed: the record's first line
    };
    for (const auto& c : cases) {
        const Reading reading = readAll(c.bytes);
        EXPECT_EQ(reading.rows.size(), c.rowsBefore) << c.bytes;
        ASSERT_TRUE(reading.error) << c.bytes;
        EXPECT_EQ(reading.error->line, c.line) << c.bytes;
    }
}

TEST(TableReader, KeepsLinesRightAcrossReadsOfTheFile)
{
    // Records long enough that the reads of the file end inside values and inside CR LF pairs.
    std::string bytes = "Name,Text\r\n";
    std::vector<ReadRow> expected{{1, {"Name", "Text"}}};
    std::size_t line = 2;
    for (int i = 0; i < 3000; ++i) {
        // Lengths run from 0 to 96, so records differ in size and the reads end at different
        // places in them. The first record's quoted value is just the line break.
        const std::string text(std::size_t(i % 97), char('a' + i % 26));
        bytes += std::to_string(i) + ",\"" + text + "\r\n" + text + "\"\r\n";
        expected.push_back({line, {std::to_string(i), text + "\r\n" + text}});
        line += 2;
    }
    // Guards the test's premise: shorter input might fit into one read and leave the boundaries
    // between reads untested.
    ASSERT_GT(bytes.size(), 3u * 64 * 1024);
    const Reading reading = readAll(bytes);
    EXPECT_FALSE(reading.error);
    EXPECT_EQ(reading.rows, expected);
}

TEST(TableReader, RefusesARecordOverTheLimit)
{
    // The quoted record's bytes, its quotes and line end included, against the limit.
    constexpr std::size_t Limit = table::TableReader::MaxRowBytes;
    for (const std::size_t recordBytes : {Limit + 13, Limit + 1, Limit}) {
        SCOPED_TRACE(recordBytes);
        // The two quotes and the line feed are the 3 bytes taken off, so for Limit + 1 the value
        // itself has Limit - 2 letters. Exactly Limit still passes, and the row after it is read
        // too.
        const std::string bytes = "a\n1\n\"" + std::string(recordBytes - 3, 'x') + "\"\n2\n";
        const Reading reading = readAll(bytes);
        if (recordBytes > Limit) {
            ASSERT_TRUE(reading.error);
            EXPECT_EQ(reading.error->line, 3u);
            EXPECT_EQ(reading.rows.size(), 2u);
        } else {
            EXPECT_FALSE(reading.error);
            EXPECT_EQ(reading.rows.size(), 4u);
        }
    }
}

// A table that is one value of 2 GB, generated as it is read: the scan and the reader stop at
// the record limit instead of reading it to its end.
TEST(TableReader, ATableOfOneHugeValueIsReadOnlyToTheRecordLimit)
{
    class HugeValue : public std::streambuf
    {
    public:
        // Bytes handed to the stream so far, in whole chunks of 64 KB, which shows how far a scan
        // or a reader went.
        std::uint64_t given = 0;

    protected:
        // Called when the current chunk is used up. It refills the same buffer, so memory stays at
        // 64 KB, and returns the first character without consuming it.
        int_type underflow() override
        {
            if (given >= Size)
                return traits_type::eof();
            std::fill(std::begin(chunk_), std::end(chunk_), 'x');
            given += sizeof chunk_;
            setg(chunk_, chunk_, chunk_ + sizeof chunk_);
            return traits_type::to_int_type(chunk_[0]);
        }

    private:
        const std::uint64_t Size = std::uint64_t(2) << 30;
        char chunk_[64 * 1024];
    };
    HugeValue scanned;
    std::istream scan(&scanned);
    const table::TableFormat format = table::detectFormat(scan);
    // Stopping early is no refusal by the scan: the format is still usable, and it is the reader
    // that reports the long record.
    EXPECT_FALSE(format.unreadable);
    EXPECT_LT(scanned.given, 4u * table::TableReader::MaxRowBytes);

    HugeValue read;
    std::istream in(&read);
    table::TableReader reader(in, format);
    table::Row row;
    EXPECT_FALSE(reader.next(row));
    ASSERT_TRUE(reader.error());
    EXPECT_EQ(reader.error()->why, "the record is longer than 1 MB");
    EXPECT_EQ(reader.error()->line, 1u);
    EXPECT_LT(read.given, 4u * table::TableReader::MaxRowBytes);
}

} // namespace
