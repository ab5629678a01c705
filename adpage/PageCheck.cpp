/*
 * Runs the three parts of the page check into one shared Findings collector, and words a single
 * finding as a line of text. The picture links come last: they need the number of places the
 * placeholder check counts, and they skip addresses the scan has already reported.
 */
#include "adpage/PageCheck.h"

#include "adpage/Findings.h"
#include "adpage/PageScan.h"
#include "adpage/PlaceholderCheck.h"

namespace adpage {

std::vector<Finding> checkPage(
    std::string_view templateBytes, const AdSettings& settings, std::string_view page)
{
    check::Findings findings;
    const std::size_t picturePlaces
        = check::checkPlaceholders(templateBytes, settings, page, findings);
    check::scanPage(page, findings);
    check::checkPictureAddresses(settings.pictureLinks, picturePlaces, findings);
    return findings.finish(templateBytes, page);
}

std::string describeFinding(const Finding& finding)
{
    std::string line = finding.kind == Finding::Kind::Warning ? "warning: " : "note: ";
    line += finding.text;
    // A line number of 0 is left out; when both are 0, so are the brackets.
    if (finding.templateLine > 0 || finding.pageLine > 0) {
        line += " (";
        if (finding.templateLine > 0)
            line += "template line " + std::to_string(finding.templateLine);
        if (finding.templateLine > 0 && finding.pageLine > 0)
            line += ", ";
        if (finding.pageLine > 0)
            line += "page line " + std::to_string(finding.pageLine);
        line += ")";
    }
    return line;
}

} // namespace adpage
