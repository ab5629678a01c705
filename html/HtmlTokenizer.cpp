/*
 * Cuts a page into tokens, one per call of next(), which looks at the bytes at pos_ and hands over
 * to the reader for a start tag, end tag, comment or raw text. Those readers leave pos_ behind
 * what they read, except for a start tag: its attributes are read later through tagPos_, and the
 * following next() first calls finishStartTag to move pos_ and to open the element or switch
 * content_. content_ decides whether the bytes that follow are markup or the raw content of an
 * element such as script. The stack in open_ supplies the namespace of new elements.
 */
#include "html/HtmlTokenizer.h"

#include "html/CharacterReferences.h"
#include "html/ElementTraits.h"
#include "html/ShortName.h"
#include "text/Ascii.h"
#include "text/ByteSearch.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace adpage {

using namespace element;

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Which bytes end which part of a tag, looked up in one table: tags are most of a page's work.
enum : unsigned char {
    Space = 1,        // between attributes
    EndsName = 2,     // of a tag or attribute: a space, "/" or ">"
    EndsAttrName = 4, // also "="
    EndsUnquoted = 8, // an unquoted value: a space or ">"
};

constexpr std::array<unsigned char, 256> ByteClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (const unsigned char c : {' ', '\t', '\n', '\r', '\f'})
        classes[c] = Space | EndsName | EndsAttrName | EndsUnquoted;
    // "/" does not end an unquoted value, so href=/a/b> gives the value "/a/b".
    classes['/'] = EndsName | EndsAttrName;
    classes['>'] = EndsName | EndsAttrName | EndsUnquoted;
    classes['='] = EndsAttrName;
    return classes;
}();

bool is(char c, unsigned char what)
{
    // char may be signed: without the cast a byte from 0x80 up would give an index outside the
    // table.
    return (ByteClasses[static_cast<unsigned char>(c)] & what) != 0;
}

bool isEndTagDelimiter(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/' || c == '>';
}

// Whether `html` at `at` holds "<" or "</" (as `prefix` says), the lower-case `name` in any case,
// and a space, "/" or ">" after it.
bool tagAt(std::string_view html, std::size_t at, std::string_view prefix, std::string_view name)
{
    // The delimiter itself must lie in the page, so "</script" as the very last bytes is no match.
    // Testing this first also keeps the offsets in the compare and substr calls within range.
    const std::size_t after = at + prefix.size() + name.size();
    return after < html.size() && html.compare(at, prefix.size(), prefix) == 0
        && text::startsWithIgnoringCase(html.substr(at + prefix.size()), name)
        && isEndTagDelimiter(html[after]);
}

} // namespace

bool HtmlTokenizer::next(HtmlToken& token)
{
    // pos_ still stands at the "<" of the last start tag; without this step the same tag would be
    // read again.
    if (inTag_)
        finishStartTag();
    token.name = {};
    token.key = {};
    token.text = {};
    token.ns = HtmlNamespace::Html;
    const char* data = html_.data();
    const std::size_t size = html_.size();
    // Each turn either gives a token or moves on by at least one byte.
    for (;;) {
        if (pos_ >= size || pos_ >= stop_)
            return false;
        token.offset = pos_;
        if (content_ != Content::Data) {
            // False means the element was empty: pos_ has not moved, but content_ is back to Data,
            // so the next turn reads the end tag.
            if (readRawText(token))
                return true;
            continue;
        }
        if (!startsMarkup(pos_)) {
            // Text up to the next "<" that starts markup: a stray "<" is text, as browsers take it.
            const std::size_t start = pos_;
            // The byte at start is already known to be text, even if it is a "<", so the search
            // begins behind it. In "a < b<i>" the "<" at 2 is passed over and the one at 5 ends
            // the text "a < b".
            pos_ = start + 1;
            for (;;) {
                pos_ = static_cast<std::size_t>(
                    text::findByte(data + pos_, data + size, '<') - data);
                if (pos_ == size || startsMarkup(pos_))
                    break;
                ++pos_;
            }
            if (!withText_)
                continue;
            token.kind = HtmlToken::Kind::Text;
            token.text = html_.substr(start, pos_ - start);
            return true;
        }

        const char after = data[pos_ + 1];
        if (text::isAlpha(after)) {
            readStartTag(token);
            return true;
        }
        if (after == '/' && pos_ + 2 < size) {
            if (text::isAlpha(data[pos_ + 2])) {
                readEndTag(token);
                return true;
            }
            if (data[pos_ + 2] == '>') { // "</>" is nothing at all
                pos_ += 3;
                continue;
            }
            if (readComment(token))
                return true;
            continue;
        }
        // False comes only from an empty CDATA section, which gives no token; pos_ is behind it by
        // then.
        if (readComment(token)) // "<!", "<?"
            return true;
    }
}

bool HtmlTokenizer::stoppedAtFreshStart() const
{
    // A last token that ran across the stop leaves pos_ beyond it, which is no fresh start. With
    // overflow_ above 0 some open elements have no recorded namespace, so the answer must be
    // false.
    if (pos_ != stop_ || inTag_ || content_ != Content::Data || overflow_ > 0)
        return false;
    return std::none_of(open_.begin(), open_.begin() + static_cast<std::ptrdiff_t>(depth_),
        [](const OpenElement& element) { return element.ns != HtmlNamespace::Html; });
}

// Whether the "<" at `at` starts a tag, a comment or the like; any other "<" is text.
bool HtmlTokenizer::startsMarkup(std::size_t at) const
{
    // A "<" as the page's last byte is text, and so is a closing "</" with nothing behind it.
    // Callers rely on this check when they read the byte after the "<".
    if (html_[at] != '<' || at + 1 >= html_.size())
        return false;
    const char after = html_[at + 1];
    return text::isAlpha(after) || after == '!' || after == '?'
        || (after == '/' && at + 2 < html_.size());
}

// Reads one attribute from p on and moves p behind it. On false, p is behind the ">" or at the end
// of the page. The position is the caller's, so this serves real reading, looking ahead and end
// tags alike, but it also writes selfClosing_, which the latter two have to reset.
bool HtmlTokenizer::readAttributeAt(std::size_t& p, HtmlAttribute& attribute)
{
    const char* data = html_.data();
    const std::size_t size = html_.size();
    // Slashes between attributes are skipped; one right before ">" closes the tag on itself.
    bool slash = false;
    for (;;) {
        while (p < size && (is(data[p], Space) || data[p] == '/')) {
            // Only the last byte skipped counts: "<g/>" closes itself, "<g / >" does not.
            slash = data[p] == '/';
            ++p;
        }
        if (p >= size)
            return false;
        if (data[p] == '>') {
            ++p;
            selfClosing_ = slash;
            return false;
        }
        break;
    }
    // Taking the first byte unseen makes every name at least one byte long, so a loop over the
    // attributes moves on each time.
    const std::size_t nameStart = p++; // a name may begin with "=", as browsers take it
    while (p < size && !is(data[p], EndsAttrName))
        ++p;
    attribute.name = html_.substr(nameStart, p - nameStart);
    attribute.value = {};
    // A second position looks past the spaces for "=", and p follows only if there is one. In "a
    // b=1" the attribute a ends with an empty value and p stays right behind it.
    std::size_t q = p;
    while (q < size && is(data[q], Space))
        ++q;
    if (q < size && data[q] == '=') {
        p = q + 1;
        while (p < size && is(data[p], Space))
            ++p;
        if (p < size && (data[p] == '"' || data[p] == '\'')) {
            const char quote = data[p++];
            const auto end
                = static_cast<std::size_t>(text::findByte(data + p, data + size, quote) - data);
            attribute.value = html_.substr(p, end - p);
            // Without a closing quote the value takes the rest of the page, and the next call
            // finds nothing more.
            p = end < size ? end + 1 : size;
        } else {
            // The value may be empty, as in "a=>". A "/" belongs to it, so "a=x/>" gives "x/" and
            // the tag does not close itself.
            const std::size_t valueStart = p;
            while (p < size && !is(data[p], EndsUnquoted))
                ++p;
            attribute.value = html_.substr(valueStart, p - valueStart);
        }
    }
    return true;
}

// The part of nextAttribute() that is not inline. When the attributes run out, tagPos_ is behind
// the tag, where finishStartTag picks it up.
bool HtmlTokenizer::readNextAttribute(HtmlAttribute& attribute)
{
    if (!readAttributeAt(tagPos_, attribute)) {
        attributesRead_ = true;
        return false;
    }
    // annotation-xml holds HTML when its (first) encoding says so.
    if ((tagTraits_ & AnnotationXml) && !encodingSeen_
        && text::equalsIgnoringCase(attribute.name, "encoding")) {
        encodingSeen_ = true;
        // The buffer has to live as long as the view below, which points into it when the value
        // held a reference.
        std::string buffer;
        const std::string_view encoding
            = decodeReferences(attribute.value, ReferenceContext::Attribute, buffer);
        htmlEncoding_ = text::equalsIgnoringCase(encoding, "text/html")
            || text::equalsIgnoringCase(encoding, "application/xhtml+xml");
    }
    return true;
}

// Sets up everything the attribute calls and finishStartTag need and settles the namespace, which
// the caller gets with the token. pos_ stays at the "<" until the tag is finished.
void HtmlTokenizer::readStartTag(HtmlToken& token)
{
    const char* data = html_.data();
    const std::size_t size = html_.size();
    std::size_t p = pos_ + 1;
    while (p < size && !is(data[p], EndsName))
        ++p;
    token.kind = HtmlToken::Kind::StartTag;
    token.name = html_.substr(pos_ + 1, p - pos_ - 1);

    const ShortName name = keyOf(token.name, html_.data() + html_.size());
    token.key = name;
    const ElementName& known = lookUp(name);
    const std::uint32_t traits = known.traits;
    inTag_ = true;
    attributesRead_ = false;
    tagOpens_ = true;
    tagPos_ = p;
    selfClosing_ = false;
    tagName_ = name;
    // A view into the constant table, empty for an unknown name. It serves later as the lower-case
    // name to look for at the end of raw text.
    tagKnownName_ = known.name;
    tagTraits_ = traits;
    encodingSeen_ = false;
    htmlEncoding_ = false;

    tagHtmlRules_ = !foreignRules(traits);
    if (!tagHtmlRules_) {
        bool leaves = (traits & Breakout) != 0;
        if (traits & Font) {
            // <font> leaves <svg> only with one of these attributes: look ahead for them.
            std::size_t ahead = p;
            HtmlAttribute attribute;
            while (!leaves && readAttributeAt(ahead, attribute)) {
                leaves = text::equalsIgnoringCase(attribute.name, "color")
                    || text::equalsIgnoringCase(attribute.name, "face")
                    || text::equalsIgnoringCase(attribute.name, "size");
            }
            // The look ahead may have met "/>". The attributes are read once more from tagPos_,
            // and that reading sets the flag.
            selfClosing_ = false;
        }
        if (leaves) {
            // The foreign elements have to go before htmlStartTag runs below, so that it works on
            // the stack the new element will really stand in.
            popUntilHtmlOrIntegrationPoint();
            tagHtmlRules_ = true;
        }
    }
    if (tagHtmlRules_) {
        tagNs_ = (traits & SvgRoot) ? HtmlNamespace::Svg
            : (traits & MathRoot)   ? HtmlNamespace::MathMl
                                    : HtmlNamespace::Html;
        if (tagNs_ == HtmlNamespace::Html)
            htmlStartTag(name, traits);
    } else {
        // An element under foreign rules takes the namespace of the innermost open one: <g> in
        // <svg> becomes Svg. This needs depth_ above 0.
        tagNs_ = open_[depth_ - 1].ns;
    }
    token.ns = tagNs_;
}

void HtmlTokenizer::finishStartTag()
{
    HtmlAttribute attribute;
    // Reading the attributes the caller left is what finds the tag's end, and it also settles
    // selfClosing_ and htmlEncoding_, both used below.
    while (nextAttribute(attribute)) { }
    inTag_ = false;
    pos_ = tagPos_;
    const std::uint32_t traits = tagTraits_;
    if (tagNs_ != HtmlNamespace::Html) {
        // "/>" counts only for foreign elements: <svg/> opens nothing, while <div/> opens a div
        // like <div>.
        if (selfClosing_)
            return;
        // The table's bits mostly describe HTML elements, so a foreign one starts from none and
        // gets only those of the places that hold HTML. A <title> in <svg> thus becomes an
        // HtmlPoint, and its content is read as markup.
        std::uint32_t own = 0;
        if (tagNs_ == HtmlNamespace::Svg && (traits & SvgHtmlPoint))
            own = Special | Scope | HtmlPoint;
        else if (tagNs_ == HtmlNamespace::MathMl && (traits & MathTextPoint))
            own = Special | Scope | MathTextPoint;
        else if (tagNs_ == HtmlNamespace::MathMl && (traits & AnnotationXml))
            own = Special | Scope | AnnotationXml | (htmlEncoding_ ? std::uint32_t(HtmlPoint) : 0u);
        push(tagName_, own, tagNs_);
        return;
    }
    // Such an element is not pushed: its content is read next as one piece, and readEndTag knows
    // its end tag by rawTextElement_.
    if (traits & RawTextKinds) {
        content_ = (traits & ScriptEl) ? Content::Script
            : (traits & RcDataEl)      ? Content::RcData
            : (traits & PlainTextEl)   ? Content::PlainText
                                       : Content::RawText;
        rawTextName_ = tagKnownName_;
        return;
    }
    if ((traits & (Void | Ignored)) || !tagOpens_)
        return;
    // The masked traits have a meaning only inside <svg> and <math>. A <desc> among HTML elements
    // is pushed with traits 0.
    push(tagName_, traits & ~(SvgHtmlPoint | MathTextPoint | AnnotationXml), HtmlNamespace::Html);
}

void HtmlTokenizer::readEndTag(HtmlToken& token)
{
    const char* data = html_.data();
    const std::size_t size = html_.size();
    std::size_t p = pos_ + 2;
    while (p < size && !is(data[p], EndsName))
        ++p;
    token.kind = HtmlToken::Kind::EndTag;
    token.name = html_.substr(pos_ + 2, p - pos_ - 2);
    // An end tag's attributes are read to find its end, and dropped; most end tags have none.
    if (p < size && data[p] == '>') {
        ++p;
    } else {
        HtmlAttribute attribute;
        while (readAttributeAt(p, attribute)) { }
    }
    pos_ = p;
    // Reading an end tag like "</p/>" may have set the flag, which belongs to start tags.
    selfClosing_ = false;
    const ShortName name = keyOf(token.name, html_.data() + html_.size());
    token.key = name;

    if (!rawTextElement_.empty()) {
        // The end tag of the raw text just read: its element was never opened here.
        rawTextElement_ = {};
        return;
    }
    if (depth_ == 0 && overflow_ == 0)
        return; // no element open to close
    const std::uint32_t traits = lookUp(name).traits;
    // The innermost open element decides which rules close elements, whatever the end tag's own
    // name is.
    if (depth_ > 0 && open_[depth_ - 1].ns != HtmlNamespace::Html)
        foreignEndTag(name, traits);
    else
        htmlEndTag(name, traits);
}

// Offsets here count from pos_. startsMarkup has made sure of at least two bytes, so rest[1]
// exists and start is not past the end.
bool HtmlTokenizer::readComment(HtmlToken& token)
{
    token.kind = HtmlToken::Kind::Comment;
    const std::string_view rest = html_.substr(pos_);
    std::size_t start;
    std::size_t end = npos;
    std::size_t closeLength = 0;
    if (rest.substr(0, 4) == "<!--") {
        // "<!-->" and "<!--->" are empty comments; a comment ends at "-->" or "--!>".
        start = 4;
        if (rest.substr(4, 1) == ">" || rest.substr(4, 2) == "->") {
            end = 4;
            closeLength = rest.substr(4, 1) == ">" ? 1 : 2;
        } else {
            // The search moves on by one byte, not two, so that dashes may overlap: in "<!--a--->"
            // the "--" at 5 is followed by "-", the one at 6 by ">", and the text is "a-".
            for (std::size_t p = 4; (p = rest.find("--", p)) != npos; ++p) {
                if (rest.substr(p + 2, 1) == ">") {
                    end = p;
                    closeLength = 3;
                    break;
                }
                if (rest.substr(p + 2, 2) == "!>") {
                    end = p;
                    closeLength = 4;
                    break;
                }
            }
        }
    } else if (rest.substr(0, 9) == "<![CDATA[" && adjustedNodeIsForeign()) {
        return readCdata(token);
    } else {
        start = rest[1] == '?' ? 1 : 2; // "<?" keeps its "?", as browsers read it
        end = rest.find('>', start);
        closeLength = 1;
    }
    // An unclosed comment takes the rest of the page, and there is no delimiter to step over.
    if (end == npos) {
        end = rest.size();
        closeLength = 0;
    }
    token.text = rest.substr(start, end - start);
    pos_ += end + closeLength;
    return true;
}

bool HtmlTokenizer::readCdata(HtmlToken& token)
{
    const std::size_t start = pos_ + 9;
    std::size_t end = html_.find("]]>", start);
    const std::size_t next = end == npos ? html_.size() : end + 3;
    if (end == npos)
        end = html_.size();
    // Set before the test for an empty section, so that next() goes on behind the section even
    // when it gets no token.
    pos_ = next;
    if (end == start)
        return false;
    token.kind = HtmlToken::Kind::RawText;
    token.text = html_.substr(start, end - start);
    return true;
}

// The first "</name" followed by a space, "/" or ">" from `from` on, or the end of the page.
std::size_t HtmlTokenizer::rawTextEnd(std::size_t from) const
{
    const char* data = html_.data();
    const std::size_t size = html_.size();
    for (std::size_t p = from; p < size;) {
        const void* lt = std::memchr(data + p, '<', size - p);
        if (!lt)
            break;
        const std::size_t at = static_cast<const char*>(lt) - data;
        // A longer name does not match: "</styles>" leaves the content of a <style> running.
        if (tagAt(html_, at, "</", rawTextName_))
            return at;
        p = at + 1;
    }
    return size;
}

// Where a script's content ends. A script may hide "</script>" from the page inside "<!--" and
// a nested "<script>" (the standard's escaped states): that one does not end it.
std::size_t HtmlTokenizer::scriptEnd(std::size_t from) const
{
    // Escaped is inside "<!--", where "</script>" still ends the script. DoubleEscaped follows a
    // "<script>" in there, and its "</script>" only leads back to Escaped. So in
    // "<!--<script></script></script>" the end is at 21, the second end tag.
    enum class State { Normal, Escaped, DoubleEscaped };
    const char* data = html_.data();
    const std::size_t size = html_.size();
    State state = State::Normal;
    std::size_t dashes = 0; // in the escaped states: the "-" right before
    for (std::size_t p = from; p < size;) {
        if (state == State::Normal) {
            const void* lt = std::memchr(data + p, '<', size - p);
            if (!lt)
                return size;
            p = static_cast<const char*>(lt) - data;
            if (tagAt(html_, p, "</", "script"))
                return p;
            if (html_.compare(p, 4, "<!--") == 0) {
                state = State::Escaped;
                // The dashes of "<!--" count towards "-->", so "<!-->" goes straight back to
                // Normal.
                dashes = 2;
                p += 4;
            } else {
                ++p;
            }
            continue;
        }
        const char c = data[p];
        if (c == '-') {
            ++dashes;
            ++p;
            continue;
        }
        // More than two dashes do as well, and from DoubleEscaped this leads to Normal too, not to
        // Escaped.
        if (c == '>' && dashes >= 2) {
            state = State::Normal;
            dashes = 0;
            ++p;
            continue;
        }
        dashes = 0;
        if (c == '<') {
            if (state == State::Escaped) {
                if (tagAt(html_, p, "</", "script"))
                    return p;
                if (tagAt(html_, p, "<", "script")) {
                    state = State::DoubleEscaped;
                    // Steps over "<script" only; the delimiter is looked at in the next turn. The
                    // 8 below does the same for "</script".
                    p += 7;
                    continue;
                }
            } else if (tagAt(html_, p, "</", "script")) {
                state = State::Escaped;
                p += 8;
                continue;
            }
        }
        ++p;
    }
    return size;
}

// Gives the whole content as one token and leaves pos_ at the end tag. Plaintext has no end tag
// and runs to the end of the page.
bool HtmlTokenizer::readRawText(HtmlToken& token)
{
    const std::size_t end = content_ == Content::PlainText ? html_.size()
        : content_ == Content::Script                      ? scriptEnd(pos_)
                                                           : rawTextEnd(pos_);
    const bool decoded = content_ == Content::RcData;
    content_ = Content::Data;
    // Tells readEndTag that the next end tag belongs to this content and must not close an open
    // element.
    rawTextElement_ = rawTextName_;
    if (end == pos_) // an empty element: no text, its end tag comes next
        return false;
    token.kind = decoded ? HtmlToken::Kind::Text : HtmlToken::Kind::RawText;
    token.name = rawTextName_;
    token.text = html_.substr(pos_, end - pos_);
    pos_ = end;
    // With the page used up no end tag can follow, so the mark is taken back.
    if (end == html_.size())
        rawTextElement_ = {};
    return true;
}

} // namespace adpage
