#include "pagecheck/PageScanner.h"

#include "html/CharacterReferences.h"
#include "pagecheck/HiddenCode.h"
#include "pagecheck/StyleContent.h"
#include "text/Ascii.h"
#include "text/ByteSearch.h"

#include <vector>

namespace adpage::check {
namespace {

// What auction sites publish: the most characters of a description, markup included.
constexpr std::size_t MostPageCharacters = 500'000;

// The most of a page's text read at once.
constexpr std::size_t LongestTextPart = 1 << 20;

// The most pieces of a run of text (`<b>1</b><b>2</b>`...) kept before it is read.
constexpr std::size_t MostRunPieces = 1 << 14;

// Whether a tag at `at` ends the run of text, as a tokenizer standing there would read it.
bool tagBreaksText(std::string_view page, std::size_t at)
{
    const std::size_t name = at + 1 < page.size() && page[at + 1] == '/' ? at + 2 : at + 1;
    if (name >= page.size() || page[at] != '<' || !text::isAlpha(page[name]))
        return false;
    std::size_t end = name;
    while (end < page.size() && end - name <= ShortName::Longest && !text::isWhitespace(page[end])
        && page[end] != '/' && page[end] != '>')
        ++end;
    return breaksText(ShortName::of(page.substr(name, end - name)));
}

} // namespace

void checkPageSize(std::size_t characters, Findings& findings)
{
    if (characters > MostPageCharacters) {
        findings.add(Finding::Kind::TooLarge,
            "The page has " + withThousands(characters)
                + " characters: auction sites take at most 500,000, markup included");
    }
}

void PageScanner::read(HtmlTokenizer& tokenizer)
{
    HtmlToken token;
    while (tokenizer.next(token)) {
        const bool isText
            = token.kind == HtmlToken::Kind::Text || token.kind == HtmlToken::Kind::RawText;
        if (pendingScript_) {
            pendingScript_ = false;
            addScript(isText ? token.text : std::string_view());
            if (isText)
                continue;
        }
        if (pendingStyle_) {
            pendingStyle_ = false;
            if (isText) {
                checkStyle(token.text, token.offset);
                styleContent(token.text, token.offset);
                continue;
            }
        }
        switch (token.kind) {
        case HtmlToken::Kind::StartTag:
            startTag(tokenizer, token);
            if (foreignContent_ && stopsAtForeignContent_)
                return;
            break;
        case HtmlToken::Kind::EndTag:
            endTag(token);
            break;
        case HtmlToken::Kind::Text:
            text(token);
            break;
        case HtmlToken::Kind::RawText:
            if (token.name == "xmp" || token.name == "plaintext")
                text(token); // shown as it is written
            break;
        case HtmlToken::Kind::Comment:
            break;
        }
    }
    // Stopped where a part of the page begins: when the part opens with a tag that ends the run of
    // text, the run ends here, as one reading ends it there.
    if (tokenizer.stoppedAtFreshStart() && tagBreaksText(page_, tokenizer.position()))
        endRun();
}

void PageScanner::finish()
{
    endRun();
    if (pendingScript_)
        addScript({});
    checkSummary();
}

void PageScanner::writeInto(Findings& findings)
{
    findings_ = &findings;
    // They remember findings by their number in the findings left.
    recentAlt_ = {};
    recentContact_ = {};
    recentHttp_ = {};
}

void PageScanner::continueFrom(const PageScanner& earlier)
{
    TextCounter counted = earlier.counted_;
    counted.join(counted_);
    counted_ = counted;
    if (earlier.summaryFound_) {
        // A summary block found here was a second one, which phones do not look at.
        summaryFound_ = true;
        summaryOffset_ = earlier.summaryOffset_;
        summary_ = earlier.summary_;
        summaryBadTag_ = earlier.summaryBadTag_;
        summaryBadOffset_ = earlier.summaryBadOffset_;
        blockOpen_ = false;
        summaryOpen_ = false;
    }
}

void PageScanner::addScript(std::string_view content)
{
    if (isScrambledButton(content)) {
        add(Kind::ScrambledButton,
            "A scrambled order button: it is a script, and auction sites remove scripts",
            scriptOffset_);
    } else {
        add(Kind::Script, "A script (<script>): auction sites remove scripts", scriptOffset_);
    }
    checkHiddenCode(content, "a script", scriptOffset_);
}

void PageScanner::checkHiddenCode(std::string_view code, std::string_view where, std::size_t offset)
{
    const std::string names = hiddenConstructs(code);
    if (!names.empty()) {
        add(Kind::HiddenCode,
            "Code that hides what it does (" + names + ") in " + std::string(where)
                + ": auction sites refuse it, whatever it does",
            offset);
    }
}

void PageScanner::endTag(const HtmlToken& token)
{
    if (!run_.empty()) {
        // A page closes the same few elements over and over (</td>, </span>).
        if (token.key != lastEndTag_) {
            lastEndTag_ = token.key;
            lastEndTagBreaks_ = breaksText(token.key);
        }
        if (lastEndTagBreaks_)
            endRun();
    }
    if (summaryOpen_ && elementOf(token.key) == Element::Span && --summarySpans_ == 0)
        summaryOpen_ = false;
    if (blockOpen_ && elementOf(token.key) == Element::Div && --blockDivs_ == 0)
        blockOpen_ = false;
}

void PageScanner::text(const HtmlToken& token)
{
    if (!token.name.empty() && token.name == "title")
        return; // not part of what buyers read
    // Once the text that counts is counted, the facts of a text without references are all the
    // run needs of it.
    std::optional<TextFacts> known;
    if (counted_.full() && !summaryOpen_ && token.text.size() <= LongestTextPart)
        known = text::textFacts(token.text, page_.data() + page_.size());
    // A long text is read a part at a time, so that its decoded copy stays small: cut where
    // no contact detail and no reference can go on, at a line break, else at a blank, else
    // before an "&".
    const std::string_view raw = token.text;
    for (std::size_t from = 0; from < raw.size();) {
        std::size_t to = raw.size();
        if (to - from > LongestTextPart) {
            to = from + LongestTextPart;
            const std::size_t least = to - LongestTextPart / 4;
            const std::string_view end = raw.substr(least, to - least);
            std::size_t cut = end.rfind('\n');
            if (cut == npos)
                cut = end.find_last_of(" \t\r\f");
            if (cut != npos)
                to = least + cut + 1;
            else if ((cut = end.rfind('&')) != npos && cut > 0)
                to = least + cut;
        }
        textPart(raw.substr(from, to - from), token.offset + from,
            token.kind == HtmlToken::Kind::RawText, known);
        from = to;
    }
}

void PageScanner::textPart(
    std::string_view raw, std::size_t offset, bool asWritten, const std::optional<TextFacts>& known)
{
    if (known && !known->reference) {
        runPiece(raw, offset, asWritten, *known);
        return;
    }
    const std::string_view text
        = asWritten ? raw : decodeReferences(raw, ReferenceContext::Text, decoded_);
    const TextFacts facts = counted_.add(text, utf8_);
    if (summaryOpen_)
        summary_.add(text, utf8_);
    runPiece(raw, offset, asWritten, facts);
}

void PageScanner::runPiece(
    std::string_view raw, std::size_t offset, bool asWritten, const TextFacts& facts)
{
    // Blanks at the start of a run show nothing: a run that holds only them is none.
    if (run_.empty()) {
        std::size_t blanks = 0;
        while (blanks < raw.size() && text::isWhitespace(raw[blanks]))
            ++blanks;
        raw.remove_prefix(blanks);
        offset += blanks;
        if (raw.empty())
            return;
    }
    if (runBytes_ + raw.size() > LongestTextPart || run_.size() == MostRunPieces)
        endRun();
    run_.push_back({offset, raw.size(), asWritten});
    runBytes_ += raw.size();
    runDigits_ += facts.digits;
    runMarked_ = runMarked_ || facts.marked;
}

void PageScanner::endRun()
{
    if (run_.empty())
        return;
    // Most runs hold neither a mark of an address nor seven digits: no contact detail.
    if (runMarked_ || runDigits_ >= 7) {
        // A template repeats its values: a short text read a moment ago gives the same details.
        const RunPiece first = run_.front();
        const std::string_view raw = page_.substr(first.offset, first.size);
        std::vector<RecentTexts::Detail>* kept = nullptr;
        if (run_.size() == 1 && raw.size() <= RecentTexts::Longest) {
            if (const auto* found = recentTexts_.find(raw, first.asWritten)) {
                for (const RecentTexts::Detail& detail : *found)
                    contact(detail.type, detail.text, first.offset + detail.rawOffset);
                run_.clear();
                runBytes_ = runDigits_ = 0;
                runMarked_ = false;
                return;
            }
            kept = &recentTexts_.remember(raw, first.asWritten);
        }
        shown_.clear();
        for (const RunPiece& piece : run_)
            shown_.append(page_.substr(piece.offset, piece.size), piece.offset, piece.asWritten);
        shownContacts(kept, first.offset);
    }
    run_.clear();
    runBytes_ = runDigits_ = 0;
    runMarked_ = false;
}

void PageScanner::shownContacts(std::vector<RecentTexts::Detail>* kept, std::size_t keptFrom)
{
    const std::string_view text = shown_.text();
    const TextFacts facts = text::textFacts(text);
    const bool words = facts.marked;
    const bool phones = facts.digits >= 7;
    if (!words && !phones)
        return;
    ContactScanner scanner(text, facts_.site, words, phones);
    ContactDetail detail;
    while (scanner.next(detail)) {
        const std::size_t offset = shown_.pageOffset(detail.offset);
        if (kept)
            kept->push_back({detail.type, std::string(detail.text), offset - keptFrom});
        contact(detail.type, detail.text, offset);
    }
}

void PageScanner::shownValue(std::string_view raw)
{
    shown_.clear();
    shown_.append(raw, offsetOf(raw), false, ReferenceContext::Attribute);
    shownContacts();
}

void PageScanner::styleContent(std::string_view css, std::size_t offset)
{
    forEachContentText(css, [&](std::string_view text, std::size_t at) {
        shown_.clear();
        shown_.appendDecoded(text, offset + at);
        shownContacts();
    });
}

void PageScanner::contact(ContactDetail::Type type, std::string_view detail, std::size_t offset)
{
    const std::string_view what = type == ContactDetail::Type::Email ? "The e-mail address "
        : type == ContactDetail::Type::Phone                         ? "The phone number "
                                                                     : "The web address ";
    std::size_t number = recentContact_.find(what, detail);
    if (number != npos) {
        findings_->again(number);
        return;
    }
    const auto from = facts_.valueContacts.empty()
        ? facts_.valueContacts.end()
        : facts_.valueContacts.find(contactKey(type, detail));
    if (from != facts_.valueContacts.end()) {
        number = say(Kind::ContactDetails, offset, what, Shortened{detail}, " (from ", from->second,
            "): auction sites do not allow contact details in a listing");
    } else {
        number = say(Kind::ContactDetails, offset, what, Shortened{detail},
            ": auction sites do not allow contact details in a listing");
    }
    recentContact_.remember(what, detail, number);
}

void PageScanner::checkSummary()
{
    if (summaryFound_) {
        if (summary_.count() > MostSummaryCharacters) {
            add(Kind::PhoneSummary,
                "The summary for phones has " + withThousands(summary_.count())
                    + " characters: phones show at most 800",
                summaryOffset_);
        }
        if (!summaryBadTag_.empty()) {
            add(Kind::PhoneSummary,
                "The summary for phones holds " + summaryBadTag_
                    + ": only <ul>, <ol>, <li> and <br> belong in it",
                summaryBadOffset_);
        }
    } else if (counted_.count() > MostSummaryCharacters) {
        findings_->add(Kind::PhoneSummary,
            "The page has more than 800 characters of text and no summary for phones: they "
            "show buyers a "
            "short automatic summary (about 250 characters) instead. A <div "
            "vocab=\"https://schema.org/\" typeof=\"Product\"> holding a <span "
            "property=\"description\"> of at most 800 characters is shown in its "
            "place");
    }
}

} // namespace adpage::check
