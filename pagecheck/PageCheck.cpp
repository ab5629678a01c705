#include "pagecheck/PageCheck.h"

#include "pagecheck/ContactDetails.h"
#include "pagecheck/Findings.h"
#include "pagecheck/PageAddresses.h"
#include "pagecheck/PageScan.h"
#include "pagecheck/PlaceholderCheck.h"
#include "pagecheck/ShownText.h"
#include "pagecheck/ThreadPool.h"
#include "text/Utf8.h"

#include <array>
#include <optional>

namespace adpage {
namespace {

using Kind = Finding::Kind;
using Severity = Finding::Severity;

// Every kind of finding, described once: its name, the group of findings it belongs to, its
// severity and what it is about. docs/user-guide.md lists the same, checked by a test.
struct KindText
{
    Kind kind;
    std::string_view name;
    std::string_view group; // "template": of the template and the values; "page": of the page
    Severity severity;
    std::string_view help;
};

// In the order of the enumeration.
constexpr std::array<KindText, 19> KindTexts = {{
    {Kind::PlaceholderMissing, "placeholder-missing", "template", Severity::Warning,
        "a value whose placeholder the template lacks"},
    {Kind::PictureCount, "picture-count", "template", Severity::Warning,
        "more picture links than %picture% places"},
    {Kind::PictureEmpty, "picture-empty", "template", Severity::Note,
        "fewer picture links than %picture% places"},
    {Kind::PlaceholderTypo, "placeholder-typo", "template", Severity::Warning,
        "a word in percent signs that looks like a placeholder"},
    {Kind::TooLarge, "too-large", "page", Severity::Warning,
        "a page of more than 500,000 characters"},
    {Kind::Script, "script", "page", Severity::Warning, "a script"},
    {Kind::ScrambledButton, "scrambled-button", "page", Severity::Warning,
        "a scrambled order button (a script)"},
    {Kind::HiddenCode, "hidden-code", "page", Severity::Warning,
        "eval, unescape, fromCharCode, atob, document.write..."},
    {Kind::Form, "form", "page", Severity::Warning, "a form"},
    {Kind::Frame, "frame", "page", Severity::Warning, "a frame"},
    {Kind::Plugin, "plugin", "page", Severity::Warning, "a plug-in: <object>, <embed>, <applet>"},
    {Kind::EventAttribute, "event-attribute", "page", Severity::Warning, "onclick= and the like"},
    {Kind::JavascriptAddress, "javascript-address", "page", Severity::Warning,
        "a javascript: address"},
    {Kind::ContactDetails, "contact-details", "page", Severity::Warning,
        "an e-mail address, phone number, web address, mailto:"},
    {Kind::OffSiteLink, "off-site-link", "page", Severity::Warning,
        "a link that leaves the auction site"},
    {Kind::PlainHttp, "plain-http", "page", Severity::Warning,
        "a picture, style sheet, script or link over http://"},
    {Kind::InlinePicture, "inline-picture", "page", Severity::Note,
        "a picture written in as a data: address"},
    {Kind::MissingAlt, "missing-alt", "page", Severity::Note, "a picture without alt text"},
    {Kind::PhoneSummary, "phone-summary", "page", Severity::Note,
        "no summary for phones, or one that breaks its rules"},
}};

constexpr bool inEnumerationOrder()
{
    for (std::size_t i = 0; i < KindTexts.size(); ++i) {
        if (static_cast<std::size_t>(KindTexts[i].kind) != i)
            return false;
    }
    return KindTexts.back().kind == Kind::PhoneSummary;
}
static_assert(inEnumerationOrder());

constexpr std::array<Kind, KindTexts.size()> AllKinds = [] {
    std::array<Kind, KindTexts.size()> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = KindTexts[i].kind;
    return kinds;
}();

// What the settings tell the page scan: the auction site, from the seller's own link to other
// auctions, and the contact details each text value brings into the page.
check::PageFacts factsOf(const AdSettings& settings)
{
    check::PageFacts facts;
    facts.site = check::siteOf(settings.otherAuctionsUrl);
    for (const AdField& field : AdFields) {
        if (!isTypedText(field) || field.detail == Placeholder::Auction)
            continue;
        const std::string& value = settings.*textOf(field);
        // Keyed as the page scan finds them, in the text as a browser shows it.
        check::ShownText shown(text::utf8Characters(value).has_value());
        shown.append(value, 0, true);
        check::ContactScanner scanner(shown.text(), facts.site);
        check::ContactDetail detail;
        while (scanner.next(detail)) {
            facts.valueContacts.try_emplace(
                check::contactKey(detail.type, detail.text), placeholder(field.detail).text);
        }
    }
    return facts;
}

// The findings of the template's placeholders, added after those of the page scan: they are
// kinds of their own, which come first all the same.
std::vector<Finding> finishCheck(const check::TemplateWords& words, const AdSettings& settings,
    std::string_view page, check::Findings& findings)
{
    const std::size_t picturePlaces = check::checkPlaceholders(words, settings, page, findings);
    check::checkPictureAddresses(settings.pictureLinks, picturePlaces, findings);
    return findings.finish({}, page);
}

} // namespace

Finding::Severity Finding::severity() const
{
    return severityOf(kind);
}

std::string_view kindName(Finding::Kind kind)
{
    return KindTexts[static_cast<std::size_t>(kind)].name;
}

std::string_view kindGroup(Finding::Kind kind)
{
    return KindTexts[static_cast<std::size_t>(kind)].group;
}

std::string_view kindHelp(Finding::Kind kind)
{
    return KindTexts[static_cast<std::size_t>(kind)].help;
}

Finding::Severity severityOf(Finding::Kind kind)
{
    return KindTexts[static_cast<std::size_t>(kind)].severity;
}

std::span<const Finding::Kind> allKinds()
{
    return AllKinds;
}

std::vector<Finding> checkPage(
    std::string_view templateBytes, const AdSettings& settings, std::string_view page)
{
    std::optional<check::TemplateWords> words;
    auto readWords
        = [&] { words = check::readTemplateWords(templateBytes, settings.pictureLinks.size()); };
    check::Findings findings;
    if (page.size() < check::SplitPages) {
        readWords();
        check::scanPage(page, factsOf(settings), findings);
    } else {
        // A large page is read on every core: a free thread reads the template's words beside.
        ThreadPool::Offer reading(ThreadPool::shared(), readWords);
        check::scanPage(page, factsOf(settings), findings);
        reading.wait();
    }
    return finishCheck(*words, settings, page, findings);
}

TemplateCheck::TemplateCheck(std::string_view templateBytes, const AdSettings& settings)
    : settings_(settings)
    , words_(std::make_unique<check::TemplateWords>(
          check::readTemplateWords(templateBytes, settings.pictureLinks.size())))
{ }

TemplateCheck::TemplateCheck(TemplateCheck&&) noexcept = default;
TemplateCheck& TemplateCheck::operator=(TemplateCheck&&) noexcept = default;
TemplateCheck::~TemplateCheck() = default;

std::vector<Finding> TemplateCheck::checkPage(std::string_view page) const
{
    check::Findings findings;
    check::scanPage(page, factsOf(settings_), findings);
    return finishCheck(*words_, settings_, page, findings);
}

std::vector<Finding> checkExistingPage(std::string_view page, std::string_view auctionAddress)
{
    check::Findings findings;
    check::PageFacts facts;
    facts.site = check::siteOf(auctionAddress);
    check::scanPage(page, facts, findings);
    return findings.finish({}, page);
}

std::string findingLine(std::string_view file, const Finding& finding)
{
    // Appended piece by piece: a literal joined to a temporary string ("" + to_string) inserts at
    // the temporary's front, which GCC's optimiser misreads as an overlapping copy (-Wrestrict).
    std::string line(file);
    if (finding.pageLine > 0) {
        line += ':';
        line += std::to_string(finding.pageLine);
    }
    line += ": ";
    line += kindName(finding.kind);
    line += ": ";
    line += finding.text;
    if (finding.templateLine > 0) {
        line += " (template line ";
        line += std::to_string(finding.templateLine);
        line += ')';
    }
    return line;
}

} // namespace adpage
