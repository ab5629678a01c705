#include "html/HtmlTokenizer.h"

#include "html/CharacterReferences.h"
#include "html/ShortName.h"
#include "text/Ascii.h"
#include "text/ByteSearch.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace adpage {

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
    classes['/'] = EndsName | EndsAttrName;
    classes['>'] = EndsName | EndsAttrName | EndsUnquoted;
    classes['='] = EndsAttrName;
    return classes;
}();

bool is(char c, unsigned char what)
{
    return (ByteClasses[static_cast<unsigned char>(c)] & what) != 0;
}

// What the tree builder does with an element, by its lower-case name. HTML's rules and the
// foreign ones share the names, so one entry holds both.
enum : std::uint32_t {
    Void = 1u << 0,        // no content, never open
    RawTextEl = 1u << 1,   // style, xmp, iframe, noembed, noframes, noscript
    RcDataEl = 1u << 2,    // title, textarea
    ScriptEl = 1u << 3,    // script
    PlainTextEl = 1u << 4, // plaintext
    Special = 1u << 5,     // the standard's "special" category
    Scope = 1u << 6,       // ends the default scope
    ButtonScope = 1u << 7, // button
    ListScope = 1u << 8,   // ol, ul
    TableScope = 1u << 9,  // html, table, template
    ClosesP = 1u << 10,    // closes an open <p>
    ListItem = 1u << 11,   // li
    DescItem = 1u << 12,   // dd, dt
    Heading = 1u << 13,    // h1 to h6
    TablePart = 1u << 14,  // ignored outside a table
    Cell = 1u << 15,       // td, th
    Row = 1u << 16,        // tr
    RowGroup = 1u << 17,   // tbody, thead, tfoot
    Ignored = 1u << 18,    // html, head, body, frameset: no element of their own in a page's body
    Breakout = 1u << 19,   // a start tag that leaves <svg> and <math>
    Font = 1u << 20,       // leaves them with a color, face or size attribute
    SvgRoot = 1u << 21,
    MathRoot = 1u << 22,
    SvgHtmlPoint = 1u << 23,  // foreignObject, desc, title: hold HTML inside <svg>
    MathTextPoint = 1u << 24, // mi, mo, mn, ms, mtext: hold HTML inside <math>
    AnnotationXml = 1u << 25, // holds <svg>, or HTML with encoding="text/html"
    MathGlyph = 1u << 26,     // mglyph, malignmark: MathML inside the text points
    TableEl = 1u << 27,       // table
    LiTransparent = 1u << 28, // address, div, p: an open li is closed through them
    BreakoutEnd = 1u << 29,   // </br>, </p> leave <svg> and <math>
    // Of open elements only:
    HtmlPoint = 1u << 30, // holds HTML: the SVG ones, annotation-xml with an HTML encoding
};

constexpr std::uint32_t RawTextKinds = RawTextEl | RcDataEl | ScriptEl | PlainTextEl;

struct ElementName
{
    std::string_view name;
    std::uint32_t traits;
};

constexpr ElementName ElementNames[] = {
    {"address", Special | ClosesP | LiTransparent},
    {"annotation-xml", AnnotationXml},
    {"applet", Special | Scope},
    {"area", Special | Void},
    {"article", Special | ClosesP},
    {"aside", Special | ClosesP},
    {"b", Breakout},
    {"base", Special | Void},
    {"basefont", Special | Void},
    {"bgsound", Special | Void},
    {"big", Breakout},
    {"blockquote", Special | ClosesP | Breakout},
    {"body", Special | Ignored | Breakout},
    {"br", Special | Void | Breakout | BreakoutEnd},
    {"button", Special | ButtonScope},
    {"caption", Special | Scope | TablePart},
    {"center", Special | ClosesP | Breakout},
    {"code", Breakout},
    {"col", Special | Void | TablePart},
    {"colgroup", Special | TablePart},
    {"dd", Special | DescItem | Breakout},
    {"desc", SvgHtmlPoint},
    {"details", Special | ClosesP},
    {"dialog", ClosesP},
    {"dir", Special | ClosesP},
    {"div", Special | ClosesP | Breakout | LiTransparent},
    {"dl", Special | ClosesP | Breakout},
    {"dt", Special | DescItem | Breakout},
    {"em", Breakout},
    {"embed", Special | Void | Breakout},
    {"fieldset", Special | ClosesP},
    {"figcaption", Special | ClosesP},
    {"figure", Special | ClosesP},
    {"font", Font},
    {"footer", Special | ClosesP},
    {"foreignobject", SvgHtmlPoint},
    {"form", Special | ClosesP},
    {"frame", Special | Void},
    {"frameset", Special | Ignored},
    {"h1", Special | ClosesP | Heading | Breakout},
    {"h2", Special | ClosesP | Heading | Breakout},
    {"h3", Special | ClosesP | Heading | Breakout},
    {"h4", Special | ClosesP | Heading | Breakout},
    {"h5", Special | ClosesP | Heading | Breakout},
    {"h6", Special | ClosesP | Heading | Breakout},
    {"head", Special | Ignored | Breakout},
    {"header", Special | ClosesP},
    {"hgroup", Special | ClosesP},
    {"hr", Special | Void | ClosesP | Breakout},
    {"html", Special | Ignored | Scope | TableScope},
    {"i", Breakout},
    {"iframe", Special | RawTextEl},
    {"image", Void}, // an <img> in HTML
    {"img", Special | Void | Breakout},
    {"input", Special | Void},
    {"keygen", Void},
    {"li", Special | ListItem | Breakout},
    {"link", Special | Void},
    {"listing", Special | ClosesP | Breakout},
    {"main", Special | ClosesP},
    {"malignmark", MathGlyph},
    {"marquee", Special | Scope},
    {"math", MathRoot},
    {"menu", Special | ClosesP | Breakout},
    {"meta", Special | Void | Breakout},
    {"mglyph", MathGlyph},
    {"mi", MathTextPoint},
    {"mn", MathTextPoint},
    {"mo", MathTextPoint},
    {"ms", MathTextPoint},
    {"mtext", MathTextPoint},
    {"nav", Special | ClosesP},
    {"nobr", Breakout},
    {"noembed", Special | RawTextEl},
    {"noframes", Special | RawTextEl},
    {"noscript", Special | RawTextEl}, // as a browser with scripting on reads it
    {"object", Special | Scope},
    {"ol", Special | ClosesP | ListScope | Breakout},
    {"p", Special | ClosesP | Breakout | LiTransparent | BreakoutEnd},
    {"param", Special | Void},
    {"plaintext", Special | ClosesP | PlainTextEl},
    {"pre", Special | ClosesP | Breakout},
    {"ruby", Breakout},
    {"s", Breakout},
    {"script", Special | ScriptEl},
    {"search", Special | ClosesP},
    {"section", Special | ClosesP},
    {"small", Breakout},
    {"source", Special | Void},
    {"span", Breakout},
    {"strike", Breakout},
    {"strong", Breakout},
    {"style", Special | RawTextEl},
    {"sub", Breakout},
    {"summary", Special | ClosesP},
    {"sup", Breakout},
    {"svg", SvgRoot},
    {"table", Special | ClosesP | Scope | TableScope | TableEl | Breakout},
    {"tbody", Special | TablePart | RowGroup},
    {"td", Special | Scope | TablePart | Cell},
    {"template", Special | Scope | TableScope},
    {"textarea", Special | RcDataEl},
    {"tfoot", Special | TablePart | RowGroup},
    {"th", Special | Scope | TablePart | Cell},
    {"thead", Special | TablePart | RowGroup},
    {"title", Special | RcDataEl | SvgHtmlPoint},
    {"tr", Special | TablePart | Row},
    {"track", Special | Void},
    {"tt", Breakout},
    {"u", Breakout},
    {"ul", Special | ClosesP | ListScope | Breakout},
    {"var", Breakout},
    {"wbr", Special | Void},
    {"xmp", Special | ClosesP | RawTextEl},
};

constexpr bool sortedByName()
{
    for (std::size_t i = 1; i < std::size(ElementNames); ++i) {
        if (!(ElementNames[i - 1].name < ElementNames[i].name))
            return false;
    }
    return true;
}
static_assert(sortedByName());

// A tag name in lower case as the open elements remember it: packed, or for a name longer than
// any known one a hash of it (with size 0, so that it differs from every packed name). `end` is
// the end of the page the name is in.
ShortName keyOf(std::string_view name, const char* end)
{
    ShortName key = name.data() + ShortName::Longest <= end ? ShortName::ofReadable(name)
                                                            : ShortName::of(name);
    if (key.size == 0) {
        key.low = text::hashIgnoringCase(name);
        key.high = name.size();
    }
    return key;
}

struct KnownElement
{
    ShortName name;
    const ElementName* entry = nullptr;
};

constexpr NameTable KnownElements([] {
    std::array<KnownElement, std::size(ElementNames)> known{};
    for (std::size_t i = 0; i < known.size(); ++i)
        known[i] = {ShortName::of(ElementNames[i].name), &ElementNames[i]};
    return known;
}());

// The table's entry for the name; an entry without traits for any other name.
const ElementName& lookUp(const ShortName& name)
{
    static constexpr ElementName Unknown{};
    const KnownElement* found = KnownElements.find(name);
    return found ? *found->entry : Unknown;
}

constexpr ShortName NameP = ShortName::of("p");
constexpr ShortName NameLi = ShortName::of("li");
constexpr ShortName NameDd = ShortName::of("dd");
constexpr ShortName NameDt = ShortName::of("dt");
constexpr ShortName NameButton = ShortName::of("button");

// How far down the open elements one end tag looks: an end tag in a page whose open elements go
// deeper than this is judged by the innermost ones, so that no page can make every tag walk the
// whole stack.
constexpr std::size_t LongestWalk = 64;

bool isEndTagDelimiter(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/' || c == '>';
}

// Whether `html` at `at` holds "<" or "</" (as `prefix` says), the lower-case `name` in any case,
// and a space, "/" or ">" after it.
bool tagAt(std::string_view html, std::size_t at, std::string_view prefix, std::string_view name)
{
    const std::size_t after = at + prefix.size() + name.size();
    return after < html.size() && html.compare(at, prefix.size(), prefix) == 0
        && text::startsWithIgnoringCase(html.substr(at + prefix.size()), name)
        && isEndTagDelimiter(html[after]);
}

} // namespace

bool HtmlTokenizer::next(HtmlToken& token)
{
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
            if (readRawText(token))
                return true;
            continue;
        }
        if (!startsMarkup(pos_)) {
            // Text up to the next "<" that starts markup: a stray "<" is text, as browsers take it.
            const std::size_t start = pos_;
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
        if (readComment(token)) // "<!", "<?"
            return true;
    }
}

bool HtmlTokenizer::stoppedAtFreshStart() const
{
    if (pos_ != stop_ || inTag_ || content_ != Content::Data || overflow_ > 0)
        return false;
    return std::none_of(open_.begin(), open_.begin() + static_cast<std::ptrdiff_t>(depth_),
        [](const OpenElement& element) { return element.ns != HtmlNamespace::Html; });
}

// Whether the "<" at `at` starts a tag, a comment or the like; any other "<" is text.
bool HtmlTokenizer::startsMarkup(std::size_t at) const
{
    if (html_[at] != '<' || at + 1 >= html_.size())
        return false;
    const char after = html_[at + 1];
    return text::isAlpha(after) || after == '!' || after == '?'
        || (after == '/' && at + 2 < html_.size());
}

bool HtmlTokenizer::readAttributeAt(std::size_t& p, HtmlAttribute& attribute)
{
    const char* data = html_.data();
    const std::size_t size = html_.size();
    // Slashes between attributes are skipped; one right before ">" closes the tag on itself.
    bool slash = false;
    for (;;) {
        while (p < size && (is(data[p], Space) || data[p] == '/')) {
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
    const std::size_t nameStart = p++; // a name may begin with "=", as browsers take it
    while (p < size && !is(data[p], EndsAttrName))
        ++p;
    attribute.name = html_.substr(nameStart, p - nameStart);
    attribute.value = {};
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
            p = end < size ? end + 1 : size;
        } else {
            const std::size_t valueStart = p;
            while (p < size && !is(data[p], EndsUnquoted))
                ++p;
            attribute.value = html_.substr(valueStart, p - valueStart);
        }
    }
    return true;
}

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
        std::string buffer;
        const std::string_view encoding
            = decodeReferences(attribute.value, ReferenceContext::Attribute, buffer);
        htmlEncoding_ = text::equalsIgnoringCase(encoding, "text/html")
            || text::equalsIgnoringCase(encoding, "application/xhtml+xml");
    }
    return true;
}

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
            selfClosing_ = false;
        }
        if (leaves) {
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
        tagNs_ = open_[depth_ - 1].ns;
    }
    token.ns = tagNs_;
}

void HtmlTokenizer::finishStartTag()
{
    HtmlAttribute attribute;
    while (nextAttribute(attribute)) { }
    inTag_ = false;
    pos_ = tagPos_;
    const std::uint32_t traits = tagTraits_;
    if (tagNs_ != HtmlNamespace::Html) {
        if (selfClosing_)
            return;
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
    if (depth_ > 0 && open_[depth_ - 1].ns != HtmlNamespace::Html)
        foreignEndTag(name, traits);
    else
        htmlEndTag(name, traits);
}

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

bool HtmlTokenizer::readRawText(HtmlToken& token)
{
    const std::size_t end = content_ == Content::PlainText ? html_.size()
        : content_ == Content::Script                      ? scriptEnd(pos_)
                                                           : rawTextEnd(pos_);
    const bool decoded = content_ == Content::RcData;
    content_ = Content::Data;
    rawTextElement_ = rawTextName_;
    if (end == pos_) // an empty element: no text, its end tag comes next
        return false;
    token.kind = decoded ? HtmlToken::Kind::Text : HtmlToken::Kind::RawText;
    token.name = rawTextName_;
    token.text = html_.substr(pos_, end - pos_);
    pos_ = end;
    if (end == html_.size())
        rawTextElement_ = {};
    return true;
}

// The open elements: as the HTML standard's tree construction keeps them, as far as the namespace
// of a new element and the tokenizer's state depend on them.

bool HtmlTokenizer::adjustedNodeIsForeign() const
{
    return depth_ > 0 && open_[depth_ - 1].ns != HtmlNamespace::Html;
}

// Whether a start tag with these traits is read by the rules for <svg> and <math> content.
bool HtmlTokenizer::foreignRules(std::uint32_t traits) const
{
    if (!adjustedNodeIsForeign())
        return false;
    const OpenElement& node = open_[depth_ - 1];
    if ((node.traits & MathTextPoint) && !(traits & MathGlyph))
        return false;
    if ((node.traits & AnnotationXml) && (traits & SvgRoot))
        return false;
    return !(node.traits & HtmlPoint);
}

void HtmlTokenizer::push(const ShortName& name, std::uint32_t traits, HtmlNamespace ns)
{
    if (depth_ == MostRemembered) {
        ++overflow_;
        return;
    }
    open_[depth_++] = {name, traits, ns};
}

void HtmlTokenizer::popTo(std::size_t index)
{
    overflow_ = 0;
    depth_ = index;
}

void HtmlTokenizer::popUntilHtmlOrIntegrationPoint()
{
    overflow_ = 0;
    while (depth_ > 0) {
        const OpenElement& node = open_[depth_ - 1];
        if (node.ns == HtmlNamespace::Html || (node.traits & (MathTextPoint | HtmlPoint)))
            return;
        --depth_;
    }
}

// The innermost open HTML element of that name, unless an element of `boundaries` comes first;
// npos when there is none.
std::size_t HtmlTokenizer::findInScope(const ShortName& name, std::uint32_t boundaries) const
{
    for (std::size_t i = depth_, walked = 0; i > 0 && walked < LongestWalk; --i, ++walked) {
        const OpenElement& node = open_[i - 1];
        if (node.name == name && node.ns == HtmlNamespace::Html)
            return i - 1;
        if (node.traits & boundaries)
            return npos;
    }
    return npos;
}

// What a start tag read by HTML's rules does to the open elements before its own is opened.
void HtmlTokenizer::htmlStartTag(const ShortName& name, std::uint32_t traits)
{
    auto closeP = [this] {
        const std::size_t p = findInScope(NameP, Scope | ButtonScope);
        if (p != npos)
            popTo(p);
    };
    if (traits & TablePart) {
        // Outside a table these are dropped; inside, a new cell, row or row group closes the
        // one before.
        bool inTable = false;
        for (std::size_t i = depth_, walked = 0; i > 0 && walked < LongestWalk; --i, ++walked) {
            const OpenElement& node = open_[i - 1];
            if (node.ns == HtmlNamespace::Html && (node.traits & TableEl)) {
                inTable = true;
                break;
            }
            const std::uint32_t closes = (traits & Cell) ? Cell
                : (traits & Row)                         ? Cell | Row
                : (traits & RowGroup)                    ? Cell | Row | RowGroup
                                                         : 0;
            if (node.ns == HtmlNamespace::Html && (node.traits & closes)) {
                popTo(i - 1);
                inTable = true;
                break;
            }
            if (node.traits & TableScope)
                break;
        }
        tagOpens_ = inTable;
        return;
    }
    if (traits & (ListItem | DescItem)) {
        for (std::size_t i = depth_, walked = 0; i > 0 && walked < LongestWalk; --i, ++walked) {
            const OpenElement& node = open_[i - 1];
            const bool same = (traits & ListItem) ? node.name == NameLi
                                                  : node.name == NameDd || node.name == NameDt;
            if (node.ns == HtmlNamespace::Html && same) {
                popTo(i - 1);
                break;
            }
            if ((node.traits & Special) && !(node.traits & LiTransparent))
                break;
        }
        closeP();
        return;
    }
    if (traits & ClosesP)
        closeP();
    if ((traits & Heading) && depth_ > 0 && open_[depth_ - 1].ns == HtmlNamespace::Html
        && (open_[depth_ - 1].traits & Heading))
        popTo(depth_ - 1);
    if (name == NameButton) {
        const std::size_t button = findInScope(NameButton, Scope);
        if (button != npos)
            popTo(button);
    }
}

void HtmlTokenizer::htmlEndTag(const ShortName& name, std::uint32_t traits)
{
    if (traits & (RawTextKinds | Ignored | Void))
        return;
    if (overflow_ > 0) {
        --overflow_; // deeper than remembered: taken for the innermost element's end
        return;
    }
    std::size_t found = npos;
    if (traits & (TablePart | TableEl)) {
        found = findInScope(name, TableScope);
    } else if (traits & Heading) {
        for (std::size_t i = depth_, walked = 0; i > 0 && walked < LongestWalk; --i, ++walked) {
            const OpenElement& node = open_[i - 1];
            if (node.ns == HtmlNamespace::Html && (node.traits & Heading)) {
                found = i - 1;
                break;
            }
            if (node.traits & Scope)
                break;
        }
    } else if (traits & Special) {
        std::uint32_t boundaries = Scope;
        if (name == NameP)
            boundaries |= ButtonScope;
        else if (name == NameLi)
            boundaries |= ListScope;
        found = findInScope(name, boundaries);
    } else {
        // Any other end tag closes the innermost element of its name, unless a special element
        // comes first.
        found = findInScope(name, Special);
    }
    if (found != npos)
        popTo(found);
}

void HtmlTokenizer::foreignEndTag(const ShortName& name, std::uint32_t traits)
{
    if (traits & BreakoutEnd) {
        popUntilHtmlOrIntegrationPoint();
        htmlEndTag(name, traits);
        return;
    }
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    for (std::size_t i = depth_, walked = 0; i > 0 && walked < LongestWalk; --i, ++walked) {
        if (open_[i - 1].name == name) {
            popTo(i - 1);
            return;
        }
        // Below the innermost foreign elements: an HTML element, whose rules take the tag.
        if (i == 1 || open_[i - 2].ns == HtmlNamespace::Html) {
            htmlEndTag(name, traits);
            return;
        }
    }
}

} // namespace adpage
