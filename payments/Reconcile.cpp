#include "payments/Reconcile.h"

namespace payments {

std::string findingLine(std::string_view reportName, const PaymentFinding& finding)
{
    return std::string(reportName) + ":" + std::to_string(finding.line) + ": "
        + describeFinding(finding);
}

std::string errorLine(std::string_view reportName, const ReportError& error)
{
    return std::string(reportName) + (error.line ? ":" + std::to_string(error.line) : "") + ": "
        + error.why;
}

} // namespace payments
