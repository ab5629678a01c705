// Feeds arbitrary template bytes and values to the template filler and checks the page it gives,
// and checks the template bytes themselves as a page that exists (tessaly check), read at once and
// in parts from its first start tags as a large page is read. None may crash or stop ending; every
// finding has a text, at most one finding of a kind in MostPerKind + 1 says "... and N more", and
// every line a finding names must be in its text. Wherever the literal filling (search from the
// first character after every replacement) ends without a value forming its own placeholder, the
// pages must be equal; the readings in parts must give the findings of one.

#include "listing/PageEncoding.h"
#include "listing/TemplateFill.h"
#include "pagecheck/PageAddresses.h"
#include "pagecheck/PageCheck.h"
#include "pagecheck/PageScan.h"
#include "pagecheck/detail/PageParts.h"
#include "tests/support/LiteralFill.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The most bytes the page can have. A value holding later placeholders, which hold yet later
// ones, multiplies the text pass by pass; that is right, not a fault, but an input that asks for
// gigabytes would only stop the run. Each pass at most multiplies the text by its value's length
// over its placeholder's, as its replacements do not overlap; the links are used once each.
double mostPageSize(const std::string& templateBytes, const adpage::AdSettings& s)
{
    double size = 2.0 * static_cast<double>(templateBytes.size()); // every byte a line break
    auto pass = [&size](std::size_t placeholderLength, std::size_t valueLength) {
        size *= std::max(1.0, static_cast<double>(valueLength) / placeholderLength);
    };
    pass(6, s.itemName.size());
    pass(13, s.description.size());
    pass(10, s.shippingInfo.size());
    pass(11, s.condition.size());
    pass(7, s.contactEmail.size());
    for (const std::string& link : s.pictureLinks)
        size += static_cast<double>(link.size());
    pass(9, s.otherAuctionsUrl.size());
    pass(6, adpage::bodyTag(s).size());
    pass(7, adpage::imageTag(s).size());
    return size;
}

// The number of lines of the text: CR LF, a lone CR and a lone LF each end one.
std::size_t lineCount(std::string_view text)
{
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A filling that stops ending shows up as a slow input: unless told otherwise, report any
    // input that takes more than ten seconds instead of libFuzzer's twenty minutes.
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "-timeout=", 9) == 0)
            return 0;
    }
    static std::string timeout = "-timeout=10";
    static char** extended = new char*[*argc + 2];
    for (int i = 0; i < *argc; ++i)
        extended[i] = (*argv)[i];
    extended[*argc] = timeout.data();
    extended[*argc + 1] = nullptr;
    ++*argc;
    *argv = extended;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    adpage::AdSettings settings;
    // Flags and the number of links come from the end of the input, texts from its start.
    settings.showImage = input.ConsumeBool();
    settings.useBackgroundImage = input.ConsumeBool();
    const int links = input.ConsumeIntegralInRange(0, 4);
    settings.itemName = input.ConsumeRandomLengthString();
    settings.description = input.ConsumeRandomLengthString();
    settings.shippingInfo = input.ConsumeRandomLengthString();
    settings.condition = input.ConsumeRandomLengthString();
    settings.contactEmail = input.ConsumeRandomLengthString();
    settings.backgroundImage = input.ConsumeRandomLengthString();
    for (int i = 0; i < links; ++i)
        settings.pictureLinks.push_back(input.ConsumeRandomLengthString());
    settings.otherAuctionsUrl = input.ConsumeRandomLengthString();
    settings.imageUrl = input.ConsumeRandomLengthString();
    settings.backgroundColor = input.ConsumeRandomLengthString();
    settings.textColor = input.ConsumeRandomLengthString();
    settings.linkColor = input.ConsumeRandomLengthString();
    const std::string templateBytes = input.ConsumeRemainingBytesAsString();

    // The values as they go into the page: in the template's encoding, with references for what
    // it lacks.
    const adpage::PageValues values = adpage::pageValues(templateBytes, settings);
    const double mostSize = mostPageSize(templateBytes, values.settings);
    if (mostSize > 64e6)
        return 0;
    const std::string page = adpage::fillPage(templateBytes, values);
    if (page != adpage::fillTemplate(templateBytes, settings))
        std::abort();

    const std::vector<adpage::Finding> findings
        = adpage::checkPage(templateBytes, values.settings, page);

    // Made over the template's own bytes, as the fill command makes it, the page is the same, and
    // so are the findings of the check that took what it needs of the template first.
    std::string inPlace = templateBytes;
    const adpage::TemplateCheck templateCheck(inPlace, values.settings);
    adpage::fillPageInPlace(inPlace, values);
    if (inPlace != page || templateCheck.checkPage(inPlace) != findings)
        std::abort();
    const std::size_t templateLines = lineCount(templateBytes);
    const std::size_t pageLines = lineCount(page);
    for (const adpage::Finding& finding : findings) {
        if (finding.text.empty() || finding.templateLine > templateLines
            || finding.pageLine > pageLines)
            std::abort();
    }

    // The template's bytes as a page that exists, with the seller's address of other auctions as
    // the auction site: its findings name lines of its own, never of a template.
    const std::vector<adpage::Finding> existing
        = adpage::checkExistingPage(templateBytes, settings.otherAuctionsUrl);
    std::size_t kinds[32] = {};
    for (const adpage::Finding& finding : existing) {
        if (finding.text.empty() || finding.templateLine != 0 || finding.pageLine > templateLines
            || adpage::kindName(finding.kind).empty()
            || ++kinds[static_cast<std::size_t>(finding.kind)] > 21)
            std::abort();
    }

    // Read in parts, as a large page is, the page gives the findings of one reading.
    adpage::check::PageFacts facts;
    facts.site = adpage::check::siteOf(settings.otherAuctionsUrl);
    adpage::check::Findings whole;
    adpage::check::scanPageOnOneThread(templateBytes, facts, whole);
    const std::vector<adpage::Finding> wholeFindings = whole.finish({}, templateBytes);
    std::vector<std::size_t> cuts;
    for (std::size_t at = templateBytes.find('<'); at != std::string::npos && cuts.size() < 8;
         at = templateBytes.find('<', at + 1)) {
        if (at + 1 < templateBytes.size()
            && std::isalpha(static_cast<unsigned char>(templateBytes[at + 1])) != 0)
            cuts.push_back(at);
    }
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        // Each start tag on its own, then all of them at once.
        const std::vector<std::size_t> some
            = i < cuts.size() ? std::vector<std::size_t>{cuts[i]} : cuts;
        adpage::check::Findings parts;
        adpage::check::scanPageInParts(templateBytes, facts, parts, some);
        if (parts.finish({}, templateBytes) != wholeFindings)
            std::abort();
    }

    // A template in an encoding the filler cannot write is the page as it stands: the literal
    // filling, which knows no encodings, does not apply to it.
    if (!adpage::canFill(adpage::pageEncoding(templateBytes))) {
        if (page != templateBytes)
            std::abort();
        return 0;
    }

    // The literal filling takes time in the square of the page; compare where that is quick.
    if (mostSize > 256e3)
        return 0;
    const auto literal = adpage::literal::literalFill(templateBytes, values.settings,
        {.maxReplacements = 2000, .stopWhenValueFormsPlaceholder = true});
    if (literal.ended && !literal.valueFormedItsPlaceholder && literal.page != page)
        std::abort();
    return 0;
}
