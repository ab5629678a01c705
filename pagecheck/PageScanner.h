#pragma once

// The reader behind scanPage: one pass over the tokens of a page (or of one part of it), with what
// the listing rules need to remember on the way. Its members are defined in PageScanner.cpp (the
// text, the summary for phones, scripts) and TagRules.cpp (start tags and their attributes).

#include "html/HtmlTokenizer.h"
#include "pagecheck/ContactDetails.h"
#include "pagecheck/FindingText.h"
#include "pagecheck/Findings.h"
#include "pagecheck/PageScan.h"
#include "pagecheck/RecentFindings.h"
#include "pagecheck/ScanNames.h"
#include "pagecheck/ShownText.h"
#include "pagecheck/TextCount.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adpage::check {

// The size rule: a UTF-8 page counts its characters, any other its bytes.
void checkPageSize(std::size_t characters, Findings& findings);

class PageScanner
{
public:
    using Kind = Finding::Kind;

    PageScanner(std::string_view page, bool utf8, const PageFacts& facts, Findings& findings)
        : page_(page)
        , facts_(facts)
        , findings_(&findings)
        , utf8_(utf8)
        , shown_(utf8)
    { }

    // Looks at the tokens up to the end of the page or the tokenizer's stop.
    void read(HtmlTokenizer& tokenizer);

    // At the end of the page: what the whole page tells.
    void finish();

    // Whether, between two tokens, the scan knows nothing that a scan starting there would need:
    // no script or style sheet waiting for its content, no summary block open, no run of text
    // that the next text may go on.
    bool atFreshStart() const
    {
        return !pendingScript_ && !pendingStyle_ && !blockOpen_ && !summaryOpen_ && run_.empty();
    }

    // Whether the scan has read an element in <svg> or <math>.
    bool sawForeignContent() const { return foreignContent_; }

    // For a part of the page read as if the page began there: at the first element in <svg> or
    // <math> the part cannot be taken as it is, and reading on is in vain.
    void stopAtForeignContent() { stopsAtForeignContent_ = true; }

    // From now on the findings go into `findings`, into which those found so far were taken.
    void writeInto(Findings& findings);

    // Takes over from the scan of the page before this one's start (`earlier`, which stood there
    // atFreshStart) what it learnt of the page's text and of the summary for phones.
    void continueFrom(const PageScanner& earlier);

private:
    std::size_t offsetOf(std::string_view inPage) const
    {
        return static_cast<std::size_t>(inPage.data() - page_.data());
    }

    void add(Kind kind, std::string_view text, std::size_t offset)
    {
        findings_->add(kind, text, npos, offset);
    }

    // A finding whose text is made of parts: made in one buffer, so that a finding seen again
    // costs no memory.
    template<class... Parts> std::size_t say(Kind kind, std::size_t offset, const Parts&... parts)
    {
        message_.clear();
        (append(message_, parts), ...);
        return findings_->add(kind, message_, npos, offset);
    }

    // say(), unless `recent` holds the same what and detail: then the finding counts again.
    template<class... Parts>
    void sayOnce(RecentFindings& recent, std::string_view what, std::string_view detail, Kind kind,
        std::size_t offset, const Parts&... parts)
    {
        const std::size_t number = recent.find(what, detail);
        if (number != npos) {
            findings_->again(number);
            return;
        }
        recent.remember(what, detail, say(kind, offset, parts...));
    }

    void addScript(std::string_view content);

    void checkHiddenCode(std::string_view code, std::string_view where, std::size_t offset);

    // A start tag as the listing rules see it, and what its attributes tell together.
    struct Tag
    {
        const HtmlToken& token;
        Element element = Element::Other;
        bool breaksText = false;
        bool html = true;
        bool picture = false;                  // <img>, <input> (of type image), <image>
        bool svgPicture = false;               // <image>, <feImage>, <use> in SVG
        bool anchor = false;                   // <a>, <area>
        bool link = false;                     // <link>
        std::string_view what = "The address"; // what the tag's addresses load
        bool hasAlt = false;
        std::size_t linkOffset = npos; // of a <link>'s address
        bool vocab = false;            // the summary block's attributes
        bool product = false;
        bool description = false;
        bool refresh = false;      // <meta http-equiv=refresh>
        bool animatesHref = false; // an SVG animation of an href
        std::size_t contentOffset = npos;
        std::size_t animationOffset = npos;
    };

    // The rules of a start tag, in the order a browser meets its parts (TagRules.cpp).
    void startTag(HtmlTokenizer& tokenizer, const HtmlToken& token);
    static Tag tagOf(const HtmlToken& token);
    void activeContent(Tag& tag);
    void summaryElement(const Tag& tag);
    void tagAttribute(Tag& tag, const HtmlAttribute& attribute);
    void addressAttribute(
        Tag& tag, Attribute known, std::string_view value, std::size_t offset, bool asWritten);
    void otherAttribute(Tag& tag, Attribute known, std::string_view value);
    void inputAttribute(Attribute known, std::string_view raw, std::string_view value);
    void tagEnd(const Tag& tag);

    void endTag(const HtmlToken& token);

    void text(const HtmlToken& token);

    // `known`: what factsOf gave for the whole text, when the counter had stopped counting.
    void textPart(std::string_view raw, std::size_t offset, bool asWritten,
        const std::optional<TextFacts>& known);

    // The run of text that a browser shows as one: pieces of the page up to the next element that
    // ends it (breaksText). Its contact details are looked for when it ends.
    void runPiece(std::string_view raw, std::size_t offset, bool asWritten, const TextFacts& facts);
    void endRun();

    // The contact details of shown_, also into `kept` (their offsets from `keptFrom`) when given.
    void shownContacts(std::vector<RecentTexts::Detail>* kept = nullptr, std::size_t keptFrom = 0);

    // What a browser shows besides the page's text: an <input>'s value, a style sheet's content.
    void shownValue(std::string_view raw);
    void styleContent(std::string_view css, std::size_t offset);

    void contact(ContactDetail::Type type, std::string_view detail, std::size_t offset);

    // Whether a value as written may be a javascript: address once its references are decoded.
    static bool mayBeJavascript(std::string_view value);

    void checkJavascript(std::string_view value, std::size_t tagOffset);

    // An address the browser loads with the page.
    void fetched(std::string_view what, std::string_view value, std::size_t offset, bool picture);

    // An address a link goes to; `what` names what leads there ("The link").
    void linked(std::string_view value, std::size_t offset, std::string_view what = "The link");
    // Where a <meta http-equiv=refresh> sends the browser, and the addresses an SVG animation
    // gives an href.
    void redirect(const Tag& tag);
    void animatedLinks(const Tag& tag);

    // `offset` is where in the page `css` starts, or npos when css is not the page's own bytes
    // (references decoded): then every address is placed at `fallback`.
    void checkStyle(std::string_view css, std::size_t offset, std::size_t fallback = npos);

    void checkSummary();

    std::string_view page_;
    const PageFacts& facts_;
    Findings* findings_;
    bool utf8_ = false;

    std::string decoded_; // an attribute value or text with its references decoded

    struct RunPiece
    {
        std::size_t offset;
        std::size_t size;
        bool asWritten;
    };
    std::vector<RunPiece> run_;
    std::size_t runBytes_ = 0;
    ShortName lastEndTag_; // and whether it ends a run of text
    bool lastEndTagBreaks_ = false;
    std::size_t runDigits_ = 0;
    bool runMarked_ = false;
    ShownText shown_;
    std::string message_; // the text of the finding being made
    RecentFindings recentAlt_;
    RecentFindings recentContact_;
    RecentFindings recentHttp_;
    RecentTexts recentTexts_;
    std::string cleaned_;
    SeenNames seen_;
    std::string pictureAddress_; // of the start tag being read
    std::string linkAddress_;
    std::string rel_;
    std::string content_;         // of a <meta>
    std::string animation_;       // an SVG animation's values, ";" between them
    std::string_view inputValue_; // of the <input> being read, as written; empty for none
    bool inputShowsValue_ = true; // not a hidden field, a check box or the like

    bool foreignContent_ = false;
    bool stopsAtForeignContent_ = false;
    bool pendingScript_ = false; // the next token is the script's content
    std::size_t scriptOffset_ = 0;
    bool pendingStyle_ = false; // the next token is the style sheet

    TextCounter counted_{true}; // the page's text, as far as it matters
    bool blockOpen_ = false;
    std::size_t blockDivs_ = 0; // the summary block's div and those open inside it
    bool summaryFound_ = false;
    bool summaryOpen_ = false;
    std::size_t summarySpans_ = 0;
    std::size_t summaryOffset_ = 0;
    TextCounter summary_{false};
    std::string summaryBadTag_;
    std::size_t summaryBadOffset_ = 0;
};

} // namespace adpage::check
