#pragma once

#include "listing/AdSettings.h"

#include <cstddef>
#include <memory>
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
    // What a finding is about. Each kind has a stable lower-case name (kindName) for scripts that
    // read the command lines' findings, and is always a warning or always a note (severityOf).
    enum class Kind {
        // The template and the values (only for a page made from a template):
        PlaceholderMissing, // a value filled in whose placeholder the template lacks
        PictureCount,       // more picture links than "%picture%" places
        PictureEmpty,       // fewer picture links than places: the rest get no address
        PlaceholderTypo,    // a word between percent signs that looks like a placeholder
        // The page:
        TooLarge,          // more characters than auction sites take
        Script,            // <script>
        ScrambledButton,   // quorvin's scrambled order button (a script)
        HiddenCode,        // code that hides what it does: eval, unescape, atob, hex escapes...
        Form,              // <form>
        Frame,             // <iframe>, <frame>, <frameset>
        Plugin,            // <object>, <embed>, <applet>
        EventAttribute,    // onclick= and the like
        JavascriptAddress, // a "javascript:" address
        ContactDetails,    // an e-mail address, phone number or web address; mailto: and tel:
        OffSiteLink,       // a link that leaves the auction site
        PlainHttp,         // an address over plain http:// that the page loads or links to
        InlinePicture,     // a picture written into the page as a data: address
        MissingAlt,        // a picture without alt text
        PhoneSummary,      // the summary that phones show of a long page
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

// What findings of the kind are about, in a few words for --help: "a link that leaves the auction
// site".
std::string_view kindHelp(Finding::Kind kind);

Finding::Severity severityOf(Finding::Kind kind);

// Every kind, in the order of the enumeration.
std::span<const Finding::Kind> allKinds();

// Checks a page that fillTemplate made of `templateBytes` and `settings`, and gives what the
// seller should know, in this order:
// - values filled in whose placeholder the template lacks; more picture links than "%picture%"
//   places (the rest are dropped) or fewer (the other places get no address);
// - words between percent signs that look like a placeholder but are not one (another case, a
//   letter missing, added, changed or two swapped, blanks inside), with the placeholder meant;
// - then what checkExistingPage finds in the page, where the links to the auction site are those
//   to the site of the seller's "%auction%" address and contact details that a value brought in
//   name its placeholder ("(from %email%)").
// Findings of the same text are given once, with the number of times and the first line.
// Placeholders are counted as the template writes them.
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
};

// Checks a page as it stands (one a seller wrote by hand or took from the auction site's editor)
// against what auction sites publish about item descriptions, and gives, in this order:
// - a page of more than 500,000 characters, markup included;
// - active content that auction sites remove or refuse: scripts (a scrambled order button is
//   named as such, code that hides its intent beside it), forms, frames, plug-ins, event
//   attributes and "javascript:" addresses;
// - contact details in the text and in link targets: e-mail addresses, phone numbers, web
//   addresses, "mailto:" and "tel:" links;
// - links that leave the auction site: every link to a host that is not `auctionAddress`'s site
//   (an address of the auction site, such as the seller's other auctions); every absolute link
//   when it is empty;
// - addresses over plain "http://" that the page loads (pictures, backgrounds, srcset, media,
//   scripts, style sheets, url() and @import in styles) or links to;
// - notes: every picture written into the page as a "data:" address, with its size; pictures
//   without alt text; a page of more than 800 characters of text without a summary block for
//   phones, or a summary block that breaks its rules.
// The page is read as a browser reads it: character references decoded, addresses without the
// tabs and line breaks a browser drops, comments, raw text and <svg> and <math> as the HTML
// standard reads them. Reading takes time linear in the page's size and memory that does not
// grow with what the page holds.
std::vector<Finding> checkExistingPage(std::string_view page, std::string_view auctionAddress = {});

// The finding as the command lines print it: "FILE:LINE: KIND: TEXT", without ":LINE" when it has
// no page line, and with "(template line N)" after the text when it has a template line.
std::string findingLine(std::string_view file, const Finding& finding);

} // namespace adpage
