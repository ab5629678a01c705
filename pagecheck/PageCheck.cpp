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
constexpr std::array<KindText, 21> KindTexts = {{
    {Kind::PlaceholderMissing, "placeholder-missing", "template", Severity::Warning,
        "a value whose placeholder the template lacks"},
    {Kind::PictureCount, "picture-count", "template", Severity::Warning,
        "more picture links than %picture% places"},
    {Kind::PictureEmpty, "picture-empty", "template", Severity::Note,
        "fewer picture links than %picture% places"},
    {Kind::PlaceholderTypo, "placeholder-typo", "template", Severity::Warning,
        "a word in percent signs that looks like a placeholder"},
    {Kind::TemplateEncoding, "template-encoding", "template", Severity::Warning,
        "a template in an encoding pages cannot be filled in"},
    {Kind::UnreadableEncoding, "unreadable-encoding", "page", Severity::Warning,
        "a page in an encoding browsers show as one replacement character"},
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

// The page as browsers read it: a UTF-16 page decoded into UTF-8, any other page as it is (its
// markup is ASCII in every encoding the check reads). Nothing for a page browsers do not read.
std::optional<std::string_view> readablePage(
    std::string_view page, std::string& decoded, check::Findings& findings)
{
    const std::optional<PageEncoding> declared = declaredEncoding(page);
    if (!declared)
        return page;
    switch (declared->kind) {
    case PageEncoding::Kind::Utf16LE:
    case PageEncoding::Kind::Utf16BE:
        decoded = text::utf16ToUtf8(page.substr(2), declared->kind == PageEncoding::Kind::Utf16BE);
        return std::string_view(decoded);
    case PageEncoding::Kind::Replacement:
        findings.add(Kind::UnreadableEncoding,
            "The page says it is in " + encodingName(*declared)
                + ", which browsers show as one replacement character: save it as UTF-8");
        return std::nullopt;
    case PageEncoding::Kind::Utf8:
    case PageEncoding::Kind::Windows1252:
    case PageEncoding::Kind::OtherAscii:
        break;
    }
    return page;
}

// Scans the page as browsers read it, and gives it as read, for the findings' lines.
std::string_view scanReadablePage(std::string_view page, std::string& decoded,
    const check::PageFacts& facts, check::Findings& findings)
{
    const std::optional<std::string_view> readable = readablePage(page, decoded, findings);
    if (!readable)
        return {};
    check::scanPage(*readable, facts, findings);
    return *readable;
}

// The template's encoding when the filler cannot write it.
std::optional<PageEncoding> unfillableEncoding(std::string_view templateBytes)
{
    std::optional<PageEncoding> declared = declaredEncoding(templateBytes);
    if (declared && canFill(*declared))
        declared.reset();
    return declared;
}

// The findings of the template's placeholders, added after those of the page scan: they are
// kinds of their own, which come first all the same. A template the filler cannot write has none
// of its values in the page: that one finding says why.
std::vector<Finding> finishCheck(const check::TemplateWords& words, const AdSettings& settings,
    const std::optional<PageEncoding>& unfillable, std::string_view page, check::Findings& findings)
{
    if (unfillable) {
        findings.add(Kind::TemplateEncoding,
            "The template is in " + encodingName(*unfillable)
                + ", which pages cannot be filled in: nothing was filled in; save the template "
                  "as UTF-8");
    } else {
        const std::size_t picturePlaces = check::checkPlaceholders(words, settings, page, findings);
        check::checkPictureAddresses(settings.pictureLinks, picturePlaces, findings);
    }
    return findings.finish({}, page);
}

// What the page scan knows of a page filled from a template: nothing of the values when the
// filler left the template as it is.
check::PageFacts factsOf(const AdSettings& settings, const std::optional<PageEncoding>& unfillable)
{
    check::PageFacts facts = factsOf(settings);
    if (unfillable)
        facts.valueContacts.clear();
    return facts;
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
    const std::optional<PageEncoding> unfillable = unfillableEncoding(templateBytes);
    const check::PageFacts facts = factsOf(settings, unfillable);
    check::Findings findings;
    std::string decoded;
    std::string_view read;
    if (page.size() < check::SplitPages) {
        readWords();
        read = scanReadablePage(page, decoded, facts, findings);
    } else {
        // A large page is read on every core: a free thread reads the template's words beside.
        ThreadPool::Offer reading(ThreadPool::shared(), readWords);
        read = scanReadablePage(page, decoded, facts, findings);
        reading.wait();
    }
    return finishCheck(*words, settings, unfillable, read, findings);
}

TemplateCheck::TemplateCheck(std::string_view templateBytes, const AdSettings& settings)
    : settings_(settings)
    , words_(std::make_unique<check::TemplateWords>(
          check::readTemplateWords(templateBytes, settings.pictureLinks.size())))
    , unfillable_(unfillableEncoding(templateBytes))
{ }

TemplateCheck::TemplateCheck(TemplateCheck&&) noexcept = default;
TemplateCheck& TemplateCheck::operator=(TemplateCheck&&) noexcept = default;
TemplateCheck::~TemplateCheck() = default;

std::vector<Finding> TemplateCheck::checkPage(std::string_view page) const
{
    check::Findings findings;
    std::string decoded;
    const std::string_view read
        = scanReadablePage(page, decoded, factsOf(settings_, unfillable_), findings);
    return finishCheck(*words_, settings_, unfillable_, read, findings);
}

std::vector<Finding> checkExistingPage(std::string_view page, std::string_view auctionAddress)
{
    check::Findings findings;
    check::PageFacts facts;
    facts.site = check::siteOf(auctionAddress);
    std::string decoded;
    const std::string_view read = scanReadablePage(page, decoded, facts, findings);
    return findings.finish({}, read);
}

PageEncoding findingsEncoding(const PageEncoding& pageEncoding)
{
    if (pageEncoding.kind == PageEncoding::Kind::Utf16LE
        || pageEncoding.kind == PageEncoding::Kind::Utf16BE)
        return {PageEncoding::Kind::Utf8, {}};
    return pageEncoding;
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
