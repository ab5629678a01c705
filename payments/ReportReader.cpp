/*
 * Turns a payment report into entries, one table row at a time. The constructor scans the stream
 * for its format, rewinds, weighs tabs against the chosen separator in the first line, rewinds
 * again, and then starts the table reader and maps header names to cell positions. next() reads
 * cells through that map, turns amounts into integers and gives the row a kind. The first error
 * stays in error_ and makes later calls of next() return false, so a caller loops until false and
 * then asks error().
 */
#include "payments/ReportReader.h"

#include "text/Utf8.h"

#include <algorithm>
#include <string_view>

namespace payments {
namespace {

// The separator of the first line: a tab when it holds more tabs than the separator the table
// reader chose, outside quotes.
char separatorOfHeader(std::istream& in, char chosen)
{
    // Two tabs against one comma choose the tab; a tie keeps the chosen separator. A doubled quote
    // inside a quoted field flips the state twice and so leaves it unchanged. Reading stops at the
    // first newline, even a quoted one.
    std::string line;
    std::getline(in, line);
    std::size_t tabs = 0;
    std::size_t others = 0;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\t')
            ++tabs;
        else if (!quoted && c == chosen)
            ++others;
    }
    return tabs > others ? '\t' : chosen;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The format of a report that is valid UTF-8 from start to end, as table::detectFormat finds it,
// found by a pass that checks runs of ASCII a word at a time where that scan looks at every byte
// with the line and column it would name; nothing for any other report (one that starts like
// UTF-16, holds bytes that are not UTF-8, or has a first line too long for the table reader),
// which that scan then reads.
std::optional<table::TableFormat> utf8Format(std::istream& in)
{
    constexpr std::size_t ChunkSize = 64 * 1024;
    table::TableFormat format;
    std::string chunk(ChunkSize, '\0');
    std::size_t carried = 0; // the start of a sequence cut by the end of the last chunk
    bool first = true;
    bool inHeader = true;
    bool quoted = false;
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    std::size_t headerBytes = 0;
    while (in) {
        // The carried bytes sit at the front of the chunk and new ones are read in behind them, so
        // a cut sequence is whole again. The last, short read sets the stream's fail state, which
        // ends the loop after its bytes are handled.
        in.read(chunk.data() + carried, std::streamsize(ChunkSize - carried));
        const std::size_t got = std::size_t(in.gcount());
        if (got == 0)
            break;
        const std::string_view bytes(chunk.data(), carried + got);
        if (first) {
            // Either UTF-16 byte-order mark, or exactly one zero among the first two bytes, as an
            // ASCII character has in UTF-16, leaves the report to the other scan.
            if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")
                || (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0')))
                return std::nullopt;
            format.byteOrderMark = bytes.starts_with(ByteOrderMark);
            first = false;
        }
        // Starts after the carried bytes, which the previous pass has already counted. Counting
        // ends at the first line end outside quotes, so a quoted line break does not end the
        // header.
        for (std::size_t i = carried; inHeader && i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (++headerBytes > table::TableReader::MaxRowBytes)
                return std::nullopt;
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && isLineEnd(c))
                inHeader = false;
            else if (!quoted && c == ',')
                ++commas;
            else if (!quoted && c == ';')
                ++semicolons;
        }
        // A sequence cut by the end of the chunk is checked with the next one.
        std::size_t whole = bytes.size();
        // Looks back for the last byte that is not a continuation byte. With a chunk ending in E2
        // 80, back reaches 2 at E2, whose length 3 exceeds 2, so both bytes are held over. Three
        // steps are enough, since a cut four-byte sequence leaves at most three bytes.
        for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
            const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
            if ((byte & 0xC0) != 0x80) {
                if (text::utf8Lead(byte).length > int(back))
                    whole -= back;
                break;
            }
        }
        if (!text::utf8Characters(bytes.substr(0, whole)))
            return std::nullopt;
        carried = bytes.size() - whole;
        // The ranges may overlap, which std::copy allows here because the destination starts
        // before the source.
        std::copy(chunk.begin() + std::ptrdiff_t(whole),
            chunk.begin() + std::ptrdiff_t(bytes.size()), chunk.begin());
    }
    if (carried > 0 || in.bad())
        return std::nullopt; // a sequence left unfinished at the end is not UTF-8
    format.encoding = table::Encoding::Utf8;
    // A tie goes to the comma. An empty stream also gets here, and readHeader then reports it as
    // empty.
    format.separator = semicolons > commas ? ';' : ',';
    return format;
}

// The limit of nine digits keeps the value at 999999999 or less, so the later std::stoll cannot
// overflow. Signs, blanks and thousands separators are refused.
bool isWhole(std::string_view text)
{
    return !text.empty() && text.size() <= 9
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

table::TableFormat reportFormat(std::istream& in)
{
    if (std::optional<table::TableFormat> format = utf8Format(in))
        return *format;
    // The first scan usually ends with the fail state set, and seekg does nothing on a failed
    // stream, so clear() has to come first.
    in.clear();
    in.seekg(0);
    return table::detectFormat(in);
}

ReportReader::ReportReader(std::istream& in)
    : in_(in)
{
    // The member's initialiser leaves zeros, which would place every absent column in the first
    // cell.
    cellOf_.fill(-1);
    table::TableFormat format = reportFormat(in_);
    // Cells are asked for in UTF-8 whatever the report's own encoding, because headers and words
    // are compared as UTF-8 bytes.
    format.cells = table::Encoding::Utf8;
    in_.clear();
    in_.seekg(0);
    format.separator = separatorOfHeader(in_, format.separator);
    in_.clear();
    in_.seekg(0);
    // A stream that cannot seek ends here with table_ still empty, which is why next() tests
    // table_ as well as error_.
    if (!in_) {
        fail(0, "the report cannot be read again from its start");
        return;
    }
    table_.emplace(in_, format);
    readHeader();
}

// Keeps the first error and ignores later ones. The result is false in each case, so callers can
// return it directly.
bool ReportReader::fail(std::size_t line, std::string why)
{
    if (!error_)
        error_ = ReportError{line, std::move(why)};
    return false;
}

bool ReportReader::readHeader()
{
    if (!table_->next(row_)) {
        if (const auto& error = table_->error())
            return fail(error->line, error->why);
        return fail(0, "the report is empty");
    }
    for (std::size_t i = 0; i < row_.cells.size(); ++i) {
        if (const auto column = columnOfHeader(row_.cells[i].text)) {
            // When a header occurs twice, or in two languages, the leftmost cell is the one used.
            int& place = cellOf_[std::size_t(*column)];
            if (place < 0)
                place = int(i);
        }
    }
    const auto has = [this](ReportColumn column) { return cellOf_[std::size_t(column)] >= 0; };
    // Adds the other languages' names so the seller can recognise the column: for Currency the
    // message ends in ("Währung", "Devise"). Names that are empty or equal to the English one are
    // left out.
    const auto missing = [this](ReportColumn column) {
        std::string why = "the report has no column \"" + std::string(englishHeader(column)) + "\"";
        const auto& names = columnHeaders()[std::size_t(column)].headers;
        std::string others;
        for (std::size_t i = 1; i < names.size(); ++i) {
            if (!names[i].empty() && names[i] != names[0])
                others.append(others.empty() ? "\"" : ", \"").append(names[i]).append("\"");
        }
        return fail(row_.line, others.empty() ? why : why + " (" + others + ")");
    };
    if (!has(ReportColumn::Gross))
        return missing(ReportColumn::Gross);
    if (!has(ReportColumn::Currency))
        return missing(ReportColumn::Currency);
    if (!has(ReportColumn::ItemId) && !has(ReportColumn::ItemTitle))
        return fail(row_.line,
            "the report has neither \"Item ID\" nor \"Item Title\": download it with the item's "
            "number or title among its fields");
    return true;
}

bool ReportReader::next(ReportEntry& entry)
{
    if (error_ || !table_)
        return false;
    if (!table_->next(row_)) {
        if (const auto& error = table_->error())
            return fail(error->line, error->why);
        return false;
    }
    // Moves the text out of the row, so a column can be read once per row; a second call would not
    // give the text again. A row shorter than the header gives empty text for the cells it lacks.
    const auto cell = [this](ReportColumn column) -> std::string {
        const int place = cellOf_[std::size_t(column)];
        if (place < 0 || std::size_t(place) >= row_.cells.size())
            return {};
        return std::move(row_.cells[std::size_t(place)].text);
    };
    // Checked over the whole row, columns that are not read included, and before any text is moved
    // out.
    for (const table::Cell& c : row_.cells) {
        if (!c.problem.empty())
            return fail(row_.line, c.problem);
    }
    using enum ReportColumn;
    // Clears what a reused entry holds from the row before; a memo returns early and would
    // otherwise keep that row's amounts.
    entry = ReportEntry{};
    entry.line = row_.line;
    entry.date = cell(Date);
    entry.time = cell(Time);
    entry.name = cell(Name);
    entry.type = cell(Type);
    entry.status = cell(Status);
    entry.currency = cell(Currency);
    entry.fromEmail = cell(FromEmail);
    entry.toEmail = cell(ToEmail);
    entry.transactionId = cell(TransactionId);
    entry.referenceId = cell(ReferenceTxnId);
    entry.itemTitle = cell(ItemTitle);
    entry.itemId = cell(ItemId);
    entry.optionName = cell(Option1Name);
    entry.optionValue = cell(Option1Value);
    // Placed before the memo's early return, so dates of memo rows count towards dateOrder() too.
    dates_.see(entry.date);

    const std::string impact = cell(BalanceImpact);
    if (holdsWord(impact, RowWord::Memo)) {
        entry.kind = entry.itemId.empty() && entry.itemTitle.empty() ? EntryKind::Memo
                                                                     : EntryKind::CartItem;
        if (entry.kind == EntryKind::Memo)
            return true; // its amounts, if any, are nothing to read
    }

    const buttons::Currency currency = reportCurrency(entry.currency);
    const auto amount = [&](ReportColumn column, std::int64_t& into) {
        // Kept in a variable because the cell is emptied by the read and the message quotes its
        // text.
        const std::string text = cell(column);
        const auto read = amounts_.read(text, currency);
        if (!read) {
            return fail(row_.line,
                std::string(englishHeader(column)) + ": \"" + text + "\" is no amount in "
                    + (entry.currency.empty() ? std::string("the report") : entry.currency));
        }
        into = *read;
        return true;
    };
    // Stops at the first amount that cannot be read, and that one is named in the error.
    if (!amount(Gross, entry.gross) || !amount(Shipping, entry.shipping)
        || !amount(SalesTax, entry.salesTax) || !amount(Insurance, entry.insurance))
        return false;
    if (const std::string quantity = cell(Quantity); !quantity.empty()) {
        if (!isWhole(quantity))
            return fail(row_.line, "Quantity: \"" + quantity + "\" is not a whole number");
        // A quantity of 0 counts as 1, the same as an empty cell, which leaves the default.
        entry.quantity = std::max<std::int64_t>(1, std::stoll(quantity));
    }
    entry.pending = holdsWord(entry.status, RowWord::Pending);
    entry.auction = holdsWord(entry.type, RowWord::Auction);
    if (entry.kind == EntryKind::CartItem)
        return true;

    // The order decides. Conversion comes first because it may have either sign. Reversal precedes
    // Refund because a row with a reference would otherwise be taken as a refund: -1250 with a
    // reference is a Reversal if its type says "Chargeback", else a Refund. +1250 without a
    // reference is a Payment, while +1250 with one, or a gross of 0, is Other.
    if (holdsWord(entry.type, RowWord::Conversion))
        entry.kind = EntryKind::Conversion;
    else if (entry.gross < 0 && holdsWord(entry.type, RowWord::Reversal))
        entry.kind = EntryKind::Reversal;
    else if (entry.gross < 0
        && (!entry.referenceId.empty() || holdsWord(entry.type, RowWord::Refund)))
        entry.kind = EntryKind::Refund;
    else if (entry.gross > 0 && entry.referenceId.empty())
        entry.kind = EntryKind::Payment;
    else
        entry.kind = EntryKind::Other;
    return true;
}

} // namespace payments
