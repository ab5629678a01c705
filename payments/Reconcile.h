#pragma once

#include "payments/DateOrder.h"
#include "payments/PaymentMatcher.h"
#include "payments/ReportReader.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace payments {

// Reads one report to its end and checks every row, handing `use(entry, outcome)` each row as it
// is read; the report's fault, if reading stopped on one. A `use` that answers false stops the
// reading after that row. The command prints as it goes and the window keeps the rows, so a
// report is never held whole here. The order of the report's dates, as learned from all of them,
// goes to `dateOrder`.
template<typename Use>
std::optional<ReportError> checkReport(
    std::istream& in, PaymentMatcher& matcher, Use&& use, DateOrder* dateOrder = nullptr)
{
    ReportReader reader(in);
    ReportEntry entry;
    while (reader.next(entry)) {
        const PaymentMatcher::Outcome outcome = matcher.check(entry);
        if constexpr (std::is_same_v<decltype(use(entry, outcome)), bool>) {
            if (!use(entry, outcome))
                break;
        } else {
            use(entry, outcome);
        }
    }
    if (dateOrder)
        *dateOrder = reader.dateOrder();
    return reader.error();
}

// "REPORT:LINE: KIND: text", a finding as the command prints it and the window lists it.
std::string findingLine(std::string_view reportName, const PaymentFinding& finding);

// "REPORT:LINE: why", or "REPORT: why" for the whole report.
std::string errorLine(std::string_view reportName, const ReportError& error);

} // namespace payments
