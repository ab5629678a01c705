#pragma once

#include "buttons/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace payments {

// The report's amounts, in whatever decimal form the report writes them ("1,653.75", "-41,00",
// "1.000" yen). The decimal mark is learned from the report's own values as they come: a mark
// followed by one or two digits, or the last of two different marks, is the decimal mark. An
// amount that reads two ways ("1,000") is settled by the mark learned so far, else by its
// currency: three digits after the only mark cannot be decimals of a currency with two or none.
class ReportAmounts
{
public:
    // The amount in minor units of `currency`, negative when written with a minus; nothing when
    // it is no amount. An empty cell is zero.
    std::optional<std::int64_t> read(std::string_view cell, const buttons::Currency& currency);

    // The decimal mark seen in the report, 0 while none was.
    char decimalMark() const { return decimalMark_; }

private:
    char decimalMark_ = 0;
};

// The currency of a code, or one of two decimals under that code when the service does not know
// it (a report may hold currencies no button can ask for).
buttons::Currency reportCurrency(std::string_view code);

// "4.99 USD", "1000 JPY", "-2.50 EUR": minor units written in the service's form.
std::string formatMoney(std::int64_t minorUnits, const buttons::Currency& currency);

} // namespace payments
