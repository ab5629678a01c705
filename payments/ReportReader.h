#pragma once

#include "payments/DateOrder.h"
#include "payments/ReportAmounts.h"
#include "payments/ReportColumns.h"
#include "table/TableFormat.h"
#include "table/TableReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace payments {

// What a row of the report is.
enum class EntryKind {
    Payment,    // money received, not pointing at another transaction
    CartItem,   // an item of a cart payment: a memo row with an item, moving no money itself
    Refund,     // money sent back, pointing at the payment
    Reversal,   // money taken back by the service (a dispute), pointing at the payment
    Conversion, // one side of a currency conversion
    Memo,       // a note of the service, moving no money
    Other,      // money sent, withdrawn or fees: nothing a button asked for
};

// One row of the report, its amounts in minor units of its currency.
struct ReportEntry
{
    std::size_t line = 0;
    EntryKind kind = EntryKind::Other;
    std::string date;
    std::string time;
    std::string name; // the buyer's name, as the report writes it
    std::string type;
    std::string status;
    std::string currency;
    std::string fromEmail;
    std::string toEmail;
    std::string transactionId;
    std::string referenceId;
    std::string itemTitle;
    std::string itemId;
    std::string optionName;
    std::string optionValue;
    std::int64_t gross = 0;
    std::int64_t shipping = 0;
    std::int64_t salesTax = 0;
    std::int64_t insurance = 0;
    std::int64_t quantity = 1;
    bool pending = false;
    bool auction = false;
};

// Why a report cannot be read, and where (line 0: the whole file).
struct ReportError
{
    std::size_t line = 0;
    std::string why; // UTF-8
};

// How a report is written, exactly as table::detectFormat finds it, by one scan of the stream
// from its start: a report that is UTF-8 throughout, as most are, is scanned a word at a time.
// The stream must be seekable.
table::TableFormat reportFormat(std::istream& in);

// Reads a payment report: CSV or tab-separated, UTF-8 (with or without a byte-order mark) or
// Windows-1252, quoted fields, a header row in English, German or French naming the columns in
// any order. The stream must be seekable: the file's form is found by one scan before the rows
// are read, one at a time. The texts are UTF-8.
class ReportReader
{
public:
    explicit ReportReader(std::istream& in);

    // The next row; false at the end or on the first error, which error() then names.
    bool next(ReportEntry& entry);

    const std::optional<ReportError>& error() const { return error_; }

    // The order of the dates seen so far.
    DateOrder dateOrder() const { return dates_.order(); }

private:
    bool readHeader();
    bool fail(std::size_t line, std::string why);

    std::istream& in_;
    std::optional<table::TableReader> table_;
    std::array<int, ReportColumnCount> cellOf_{}; // each column's place in a row, -1 when absent
    std::optional<ReportError> error_;
    table::Row row_;
    ReportAmounts amounts_;
    DateOrderReader dates_;
};

} // namespace payments
