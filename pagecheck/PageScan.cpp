/*
 * Checks a listing page against the auction rules and adds what breaks them to the caller's
 * findings. The cuts decide whether the page is read in parts or in one pass on the calling
 * thread. The picture link check relies on those same findings, so it must run after the scan to
 * leave out addresses already named.
 */
#include "pagecheck/PageScan.h"
#include "pagecheck/detail/PageParts.h"

#include "html/HtmlTokenizer.h"
#include "pagecheck/FindingText.h"
#include "pagecheck/PageAddresses.h"
#include "pagecheck/PageScanner.h"
#include "text/Utf8.h"

#include <algorithm>
#include <optional>

namespace adpage::check {

void scanPage(std::string_view page, const PageFacts& facts, Findings& findings)
{
    const std::vector<std::size_t> cuts = pageCuts(page);
    if (!cuts.empty())
        scanPageInParts(page, facts, findings, cuts);
    else
        scanPageOnOneThread(page, facts, findings);
}

void scanPageOnOneThread(std::string_view page, const PageFacts& facts, Findings& findings)
{
    // Holds no value when the page is not UTF-8; the size rule then counts bytes.
    const std::optional<std::size_t> characters = text::utf8Characters(page);
    checkPageSize(characters.value_or(page.size()), findings);
    PageScanner scan(page, characters.has_value(), facts, findings);
    HtmlTokenizer tokenizer(page);
    scan.read(tokenizer);
    // Must follow read(): it ends the last run of text, whose contact details would otherwise be
    // lost, and judges the summary by the whole page.
    scan.finish();
}

// Picture links put where the page does not show them as pictures (say, as link targets) are
// still picture addresses.
void checkPictureAddresses(
    const std::vector<std::string>& links, std::size_t places, Findings& findings)
{
    // Links beyond the places are ignored: 5 links and 3 places check the first 3.
    const std::size_t used = std::min(links.size(), places);
    for (std::size_t i = 0; i < used; ++i) {
        std::string buffer;
        const std::string_view link = cleanAddress(links[i], buffer);
        if (schemeOf(link) != "http")
            continue;
        const std::string text = plainHttpText("The picture", link);
        // Compares the whole message, so its wording must match the scan's.
        if (!findings.has(text))
            findings.add(Finding::Kind::PlainHttp, text);
    }
}

} // namespace adpage::check
