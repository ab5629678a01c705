#pragma once

#include "listing/AdSettings.h"
#include "listing/PageEncoding.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace adpage {

namespace check {
struct TemplateWords;
}

// Something the seller should know about a page. The check only advises: the page is built and
// written whatever it finds.
struct Finding
{
    // What a finding is about. Each kind is described once, in the table of kinds in
    // PageCheck.cpp: its stable lower-case name (kindName) for scripts that read the command
    // lines' findings, its group (kindGroup), its severity (severityOf: always a warning or always
    // a note) and its help (kindHelp). The kinds of the template and the values come first.
    enum class Kind {
        PlaceholderMissing,
        PictureCount,
        PictureEmpty,
        PlaceholderTypo,
        TemplateEncoding,
        UnreadableEncoding,
        TooLarge,
        Script,
        ScrambledButton,
        HiddenCode,
        Form,
        Frame,
        Plugin,
        EventAttribute,
        JavascriptAddress,
        ContactDetails,
        OffSiteLink,
        PlainHttp,
        InlinePicture,
        MissingAlt,
        PhoneSummary,
    };
    enum class Severity {
        Warning, // something the seller filled in or wrote is lost, broken or refused
        Note,    // worth a look, but may be what the seller wants
    };

    Kind kind = Kind::PlaceholderMissing;
    std::string text; // for a person, in the page's bytes
    // Where it applies, counted from 1; 0 where there is no such line. A line break is CR LF, a
    // lone CR or a lone LF, as the filler reads them.
    std::size_t templateLine = 0;
    std::size_t pageLine = 0;

    Severity severity() const;

    friend bool operator==(const Finding&, const Finding&) = default;
};

// "placeholder-missing", "script", "plain-http", ...
std::string_view kindName(Finding::Kind kind);

// "template" for the kinds of the template and the values, "page" for those of the page.
std::string_view kindGroup(Finding::Kind kind);

// What findings of the kind are about, in a few words for --help: "a link that leaves the auction
// site".
std::string_view kindHelp(Finding::Kind kind);

Finding::Severity severityOf(Finding::Kind kind);

// Every kind, in the order of the enumeration.
std::span<const Finding::Kind> allKinds();

// Checks a page that fillTemplate made of `templateBytes` and `settings`, and gives what the
// seller should know: first the findings of the template and the values (placeholders the
// template lacks, picture places, look-alikes of placeholders with the placeholder meant), then
// what checkExistingPage finds in the page, where the links to the auction site are those to the
// site of the seller's "%auction%" address and contact details that a value brought in name its
// placeholder ("(from %email%)"). Findings of the same text are given once, with the number of
// times and the first line. Placeholders are counted as the template writes them.
std::vector<Finding> checkPage(
    std::string_view templateBytes, const AdSettings& settings, std::string_view page);

// checkPage in two steps, for a page filled over its template's own bytes: what the check needs of
// the template is taken from it first, and the page is checked once it is made. Findings are those
// of checkPage(templateBytes, settings, page).
class TemplateCheck
{
public:
    TemplateCheck(std::string_view templateBytes, const AdSettings& settings);
    TemplateCheck(TemplateCheck&&) noexcept;
    TemplateCheck& operator=(TemplateCheck&&) noexcept;
    ~TemplateCheck();

    std::vector<Finding> checkPage(std::string_view page) const;

private:
    AdSettings settings_;
    std::unique_ptr<check::TemplateWords> words_;
    std::optional<PageEncoding> unfillable_; // the template's, when the filler cannot write it
};

// Checks a page as it stands (one a seller wrote by hand or took from the auction site's editor)
// against what auction sites publish about item descriptions: the findings of the kinds of the
// group "page", in the order of the kinds. A page with a UTF-16 byte-order mark is read decoded,
// and its findings quote it in UTF-8 (see findingsEncoding); a page in an encoding browsers show
// as one replacement character gives that finding alone. Links to `auctionAddress`'s site stay on
// the site; when it is empty, every absolute link leaves it. The page is read as a browser reads
// it: character references decoded, addresses without the tabs and line breaks a browser drops,
// comments, raw text and <svg> and <math> as the HTML standard reads them. Reading takes time
// linear in the page's size and memory that does not grow with what the page holds.
std::vector<Finding> checkExistingPage(std::string_view page, std::string_view auctionAddress = {});

// The encoding of the findings' texts of a page in `pageEncoding`: the page's own, but UTF-8 for a
// UTF-16 page, which the check reads decoded.
PageEncoding findingsEncoding(const PageEncoding& pageEncoding);

// The finding as the command lines print it: "FILE:LINE: KIND: TEXT", without ":LINE" when it has
// no page line, and with "(template line N)" after the text when it has a template line.
std::string findingLine(std::string_view file, const Finding& finding);

} // namespace adpage
