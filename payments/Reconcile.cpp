/*
 * Puts the report's name, and the line where there is one, before the text of a finding or an
 * error.
 */
#include "payments/Reconcile.h"

namespace payments {

std::string findingLine(std::string_view reportName, const PaymentFinding& finding)
{
    return std::string(reportName) + ":" + std::to_string(finding.line) + ": "
        + describeFinding(finding);
}

std::string errorLine(std::string_view reportName, const ReportError& error)
{
    std::string text(reportName);
    if (error.line)
        text.append(":").append(std::to_string(error.line));
    return text.append(": ").append(error.why);
}

} // namespace payments
