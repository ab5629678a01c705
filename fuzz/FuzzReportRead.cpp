// Feeds arbitrary bytes to the payment report reader as a report, and its rows to the matcher of
// a small shop. The report's form is the one the table scan finds, though found another way.
// Reading must always end with a verdict: rows on lines that only grow, then the end or an error
// that says why; every text of a row and of a finding is UTF-8, whatever encoding the bytes were
// in; the quantity is at least one; and every finding is of the row it was found in, of one of the
// stable kinds.

#include "payments/DateOrder.h"
#include "payments/PaymentMatcher.h"
#include "payments/Reconcile.h"
#include "payments/ReportReader.h"
#include "table/TableFormat.h"
#include "text/Utf8.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkUtf8(std::string_view text)
{
    check(text::utf8Characters(text).has_value());
}

payments::ButtonRecord button(std::string number, std::string name, std::int64_t amount,
    std::string currency, std::string receiver)
{
    payments::ButtonRecord record;
    record.itemNumber = std::move(number);
    record.itemName = std::move(name);
    record.amount = amount;
    record.currency = std::move(currency);
    record.receiver = std::move(receiver);
    return record;
}

bool isKind(std::string_view kind)
{
    constexpr std::array<std::string_view, 6> Kinds = {"price-differs", "currency-differs",
        "unknown-item", "receiver-differs", "refunded", "pending"};
    for (const std::string_view known : Kinds) {
        if (kind == known)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream scan(bytes);
    std::istringstream scanAgain(bytes);
    check(payments::reportFormat(scan) == table::detectFormat(scanAgain));

    std::istringstream in(bytes);
    payments::PaymentMatcher matcher({button("1001", "Desk lamp", 499, "", "shop@example.com"),
        button("1002", "Lamp shade", 1250, "EUR", "shop@example.com"),
        button("1002", "Lamp shade", 1000, "JPY", "other@example.com"),
        button("", "Poster", 300, "HUF", "")});
    payments::ReportReader reader(in);
    payments::ReportEntry entry;
    std::size_t lastLine = 0;
    while (reader.next(entry)) {
        check(entry.line > lastLine);
        lastLine = entry.line;
        for (const std::string* text :
            {&entry.date, &entry.time, &entry.name, &entry.type, &entry.status, &entry.currency,
                &entry.fromEmail, &entry.toEmail, &entry.transactionId, &entry.referenceId,
                &entry.itemTitle, &entry.itemId, &entry.optionName, &entry.optionValue})
            checkUtf8(*text);
        check(entry.quantity >= 1);
        checkUtf8(payments::isoDate(entry.date, reader.dateOrder()));
        const payments::PaymentMatcher::Outcome outcome = matcher.check(entry);
        for (const payments::PaymentFinding& finding : outcome.findings) {
            check(finding.line == entry.line);
            check(isKind(finding.kind));
            checkUtf8(payments::findingLine("report.csv", finding));
        }
    }
    if (const auto& error = reader.error()) {
        check(!error->why.empty());
        check(error->line == 0 || error->line > lastLine);
        checkUtf8(payments::errorLine("report.csv", *error));
    }
    const payments::Tally& tally = matcher.tally();
    check(tally.asAsked + tally.differ + tally.notOurs == tally.checked);
    payments::summaryLine(tally);
    return 0;
}
