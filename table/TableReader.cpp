#include "table/TableReader.h"

#include "text/Utf8.h"
#include "text/Windows1252.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace table {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t ChunkSize = 64 * 1024;

// Blanks are part of the values: nothing is trimmed.
int noSpace(unsigned char)
{
    return 0;
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

struct TableReader::Parser
{
    csv_parser csv{};
    bool ready = false;
};

void addField(void* data, std::size_t size, void* self)
{
    auto* reader = static_cast<TableReader*>(self);
    const std::string_view bytes(static_cast<const char*>(data), data ? size : 0);
    Cell cell;
    const bool utf8File = reader->format_.encoding == Encoding::Utf8;
    if (reader->format_.cells == Encoding::Windows1252 && utf8File) {
        text::Converted converted = text::utf8ToWindows1252(bytes);
        cell.text = std::move(converted.text);
        cell.problem = std::move(converted.problem);
    } else if (reader->format_.cells == Encoding::Utf8 && !utf8File) {
        cell.text = text::windows1252ToUtf8(bytes);
    } else {
        cell.text.assign(bytes);
        // The scan found the file UTF-8; a file changed since then may no longer be.
        if (utf8File && !text::utf8Characters(bytes))
            cell.problem = "the text is not valid UTF-8";
    }
    reader->current_.cells.push_back(std::move(cell));
}

void endRow(int, void* self)
{
    static_cast<TableReader*>(self)->finishRow();
}

namespace {

// UTF-16 puts a zero byte beside every ASCII character; no UTF-8 or Windows-1252 table starts
// with one.
bool isUtf16(std::string_view start)
{
    return start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")
        || (start.size() >= 2 && (start[0] == '\0') != (start[1] == '\0'));
}

std::string notUtf8(unsigned char byte, std::size_t column)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", unsigned(byte));
    return std::string("the byte ") + hex + " at column " + std::to_string(column)
        + " is not UTF-8, though the table holds UTF-8 text: save the whole table as UTF-8, or "
          "all of it as Windows-1252";
}

} // namespace

TableFormat detectFormat(std::istream& in)
{
    TableFormat format;
    text::Utf8Validator utf8;
    std::array<char, ChunkSize> chunk;
    bool first = true;
    bool inHeader = true;
    bool quoted = false;
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    // Where the next byte stands, counted as the reader counts lines and as an editor counts
    // columns (in characters), until the first byte that is not UTF-8 is found; and where the
    // sequence being checked started.
    struct Place
    {
        std::size_t line = 1;
        std::size_t column = 1;
        unsigned char byte = 0;
    };
    Place next;
    Place sequence;
    std::optional<Place> invalid;
    bool lastWasCr = false;
    // The record being scanned: a record longer than the reader takes ends the scan, since the
    // reader stops there too and nothing after it is read (a table that is one huge value is
    // not read to its end).
    bool inRecord = false;
    bool recordQuoted = false;
    std::size_t recordBytes = 0;
    bool cutShort = false;
    while (in && !cutShort) {
        in.read(chunk.data(), chunk.size());
        std::string_view bytes(chunk.data(), std::size_t(in.gcount()));
        if (bytes.empty())
            break;
        if (first) {
            // A mark split over two reads cannot happen: the first read fills the chunk or
            // holds the whole file.
            if (isUtf16(bytes)) {
                format.unreadable = ReadError{
                    0, "UTF-16 tables are not read: save the table as UTF-8 or Windows-1252"};
                return format;
            }
            format.byteOrderMark = bytes.starts_with(ByteOrderMark);
            if (format.byteOrderMark)
                next.column = 0; // the mark is no character of the first line
            first = false;
        }
        for (const char c : bytes) {
            if (!inRecord && !isLineEnd(c)) {
                inRecord = true;
                recordBytes = 0;
            }
            if (inRecord && ++recordBytes > TableReader::MaxRowBytes) {
                cutShort = true;
                break;
            }
            if (c == '"')
                recordQuoted = !recordQuoted;
            else if (!recordQuoted && isLineEnd(c))
                inRecord = false;
            if (!invalid) {
                if (utf8.betweenSequences())
                    sequence = {next.line, next.column, static_cast<unsigned char>(c)};
                utf8.feed(c);
                if (utf8.firstInvalid())
                    invalid = sequence;
                if (c == '\n') {
                    next.line += lastWasCr ? 0 : 1;
                    next.column = 1;
                } else if (c == '\r') {
                    ++next.line;
                    next.column = 1;
                } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                    ++next.column;
                }
                lastWasCr = c == '\r';
            } else {
                utf8.feed(c); // only to learn whether any multi-byte sequence is valid
            }
            if (!inHeader)
                continue;
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && isLineEnd(c))
                inHeader = false;
            else if (!quoted && c == ',')
                ++commas;
            else if (!quoted && c == ';')
                ++semicolons;
        }
    }
    // A sequence left unfinished at the end is not UTF-8; one cut by the scan's end may be.
    if (!invalid && !utf8.finish() && !cutShort)
        invalid = sequence;
    format.encoding = !invalid ? Encoding::Utf8 : Encoding::Windows1252;
    if (format.encoding == Encoding::Windows1252) {
        format.byteOrderMark = false; // those bytes are then three characters of the text
        if (utf8.sawMultiByte())
            format.unreadable = ReadError{invalid->line, notUtf8(invalid->byte, invalid->column)};
    }
    format.separator = semicolons > commas ? ';' : ',';
    return format;
}

TableReader::TableReader(std::istream& in, TableFormat format)
    : in_(in)
    , format_(format)
    , parser_(std::make_unique<Parser>())
{
    current_.encoding = format_.cells;
    if (format_.unreadable) {
        fail(format_.unreadable->line, format_.unreadable->why);
        return;
    }
    if (csv_init(&parser_->csv, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        fail(1, "out of memory");
        return;
    }
    parser_->ready = true;
    csv_set_delim(&parser_->csv, static_cast<unsigned char>(format_.separator));
    csv_set_space_func(&parser_->csv, noSpace);
}

TableReader::~TableReader()
{
    if (parser_->ready)
        csv_free(&parser_->csv);
}

bool TableReader::next(Row& row)
{
    while (ready_.empty() && !finished_)
        readMore();
    if (ready_.empty())
        return false;
    row = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

void TableReader::fail(std::size_t line, std::string why)
{
    if (!error_)
        error_ = ReadError{line, std::move(why)};
    finished_ = true; // the records read before the error are still handed out
}

void TableReader::readMore()
{
    std::array<char, ChunkSize> chunk;
    in_.read(chunk.data(), chunk.size());
    std::size_t size = std::size_t(in_.gcount());
    const char* data = chunk.data();
    if (!started_) {
        started_ = true;
        if (format_.byteOrderMark && std::string_view(data, size).starts_with(ByteOrderMark)) {
            data += ByteOrderMark.size();
            size -= ByteOrderMark.size();
        }
    }
    // The parser is fed one line at a time (each piece ends at its CR or LF), so that every
    // record is known to start on the line of the first piece that holds any of its bytes.
    while (size > 0 && !finished_) {
        const char* end = std::find_if(data, data + size, isLineEnd);
        const std::size_t piece = end == data + size ? size : std::size_t(end - data) + 1;
        parseSegment(data, piece);
        data += piece;
        size -= piece;
    }
    if (finished_)
        return;
    if (in_.bad()) {
        fail(line_, "the file cannot be read");
        return;
    }
    if (in_.eof()) {
        if (csv_fini(&parser_->csv, addField, endRow, this) != 0) {
            fail(rowInProgress_ ? current_.line : line_,
                "a quoted value is not closed: its closing quote is missing");
            return;
        }
        finished_ = true;
    }
}

void TableReader::parseSegment(const char* data, std::size_t size)
{
    const bool onlyLineEnd = size == 1 && isLineEnd(*data);
    if (!rowInProgress_ && !onlyLineEnd) {
        rowInProgress_ = true;
        rowBytes_ = 0;
        current_.line = line_;
    }
    if (rowInProgress_) {
        rowBytes_ += size;
        if (rowBytes_ > MaxRowBytes) {
            fail(current_.line, "the record is longer than 1 MB");
            return;
        }
    }
    const std::size_t lineOfPiece = line_;
    const char last = data[size - 1];
    if (last == '\n' && !(onlyLineEnd && lastWasCr_))
        ++line_;
    else if (last == '\r')
        ++line_;
    lastWasCr_ = last == '\r';

    if (csv_parse(&parser_->csv, data, size, addField, endRow, this) != size) {
        if (csv_error(&parser_->csv) == CSV_EPARSE) {
            fail(lineOfPiece,
                "a quote out of place: a value with quotes must be quoted whole, with each of "
                "its own quotes doubled");
        } else {
            fail(lineOfPiece, "out of memory");
        }
    }
}

void TableReader::finishRow()
{
    rowInProgress_ = false;
    const bool empty = std::all_of(current_.cells.begin(), current_.cells.end(),
        [](const Cell& cell) { return cell.text.empty() && cell.problem.empty(); });
    const std::size_t width = current_.cells.size();
    if (!empty)
        ready_.push_back(std::move(current_));
    current_ = Row{};
    current_.encoding = format_.cells;
    // The next record is most likely as wide: its cells are not moved about as they come.
    current_.cells.reserve(width);
}

} // namespace table
