#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace payments {

// The columns of the activity report that the check reads. The seller chooses which the report
// holds; only Gross, Currency and one of Item ID and Item Title are needed.
enum class ReportColumn {
    Date,
    Time,
    TimeZone,
    Name,
    Type,
    Status,
    Currency,
    Gross,
    Fee,
    Net,
    FromEmail,
    ToEmail,
    TransactionId,
    ItemTitle,
    ItemId,
    Shipping,
    Insurance,
    SalesTax,
    Option1Name,
    Option1Value,
    ReferenceTxnId,
    InvoiceNumber,
    CustomNumber,
    Quantity,
    BalanceImpact,
};
inline constexpr std::size_t ReportColumnCount = std::size_t(ReportColumn::BalanceImpact) + 1;

// The headers one column has in the report's languages: a row per column, and adding a language
// adds a header to each row. An empty header: that language's name is not known.
struct ColumnHeaders
{
    ReportColumn column;
    std::array<std::string_view, 3> headers; // English, German, French (UTF-8)
};

std::span<const ColumnHeaders> columnHeaders();

// The column a header names, in any of the languages, whatever its case and the blanks around
// it; nothing for a column the check does not read.
std::optional<ReportColumn> columnOfHeader(std::string_view header);

// The column's English header, for messages.
std::string_view englishHeader(ReportColumn column);

// Words that say what a row is, in the cells the report writes in its own language: a row per
// meaning, each with the words that mean it (lower case, found anywhere in the cell).
enum class RowWord { Conversion, Refund, Reversal, Auction, Pending, Memo };

// Whether the cell (UTF-8) holds one of the meaning's words, in any case.
bool holdsWord(std::string_view cell, RowWord word);

} // namespace payments
