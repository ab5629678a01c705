#include "adpage/HtmlTokenizer.h"

#include <array>
#include <cstring>

namespace adpage {

namespace {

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

// Elements whose content is text up to their own end tag. "plaintext" has no end tag at all: the
// rest of the page is its text.
constexpr std::array<std::string_view, 9> RawTextElements
    = {"script", "style", "title", "textarea", "xmp", "iframe", "noembed", "noframes", "plaintext"};

} // namespace

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool equalsIgnoringCase(std::string_view text, std::string_view lower)
{
    return text.size() == lower.size() && startsWithIgnoringCase(text, lower);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view lower)
{
    if (text.size() < lower.size())
        return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (lowerAscii(text[i]) != lower[i])
            return false;
    }
    return true;
}

bool HtmlTokenizer::next(HtmlToken& token)
{
    token.attributes.clear();
    token.name = {};
    token.text = {};
    const char* data = html_.data();
    const std::size_t size = html_.size();
    // Each turn either gives a token or moves on by at least one byte.
    for (;;) {
        if (pos_ >= size)
            return false;
        token.offset = pos_;
        if (!rawTextEnd_.empty()) {
            if (readRawText(token))
                return true;
            continue;
        }
        if (data[pos_] != '<') {
            const void* lt = std::memchr(data + pos_, '<', size - pos_);
            const std::size_t end = lt ? static_cast<const char*>(lt) - data : size;
            const std::size_t start = pos_;
            pos_ = end;
            if (!withText_)
                continue;
            token.kind = HtmlToken::Kind::Text;
            token.text = html_.substr(start, end - start);
            return true;
        }

        const char after = pos_ + 1 < size ? data[pos_ + 1] : '\0';
        if (isLetter(after)) {
            readTag(token, false);
        } else if (after == '/' && pos_ + 2 < size && isLetter(data[pos_ + 2])) {
            readTag(token, true);
        } else if (after == '!' || after == '?' || after == '/') {
            readComment(token);
        } else {
            // A "<" that starts nothing is text.
            ++pos_;
            if (!withText_)
                continue;
            token.kind = HtmlToken::Kind::Text;
            token.text = html_.substr(pos_ - 1, 1);
        }
        return true;
    }
}

void HtmlTokenizer::readTag(HtmlToken& token, bool endTag)
{
    const char* data = html_.data();
    const std::size_t size = html_.size();
    token.kind = endTag ? HtmlToken::Kind::EndTag : HtmlToken::Kind::StartTag;
    std::size_t p = pos_ + (endTag ? 2 : 1);
    const std::size_t nameStart = p;
    while (p < size && !is(data[p], EndsName))
        ++p;
    token.name = html_.substr(nameStart, p - nameStart);

    // Attributes up to the closing ">" (or the end of the page); every turn takes at least one
    // byte. An end tag's attributes are read the same way and dropped.
    for (;;) {
        while (p < size && (is(data[p], Space) || data[p] == '/'))
            ++p;
        if (p >= size)
            break;
        if (data[p] == '>') {
            ++p;
            break;
        }
        const std::size_t attrStart = p++; // a name may begin with "=", as browsers take it
        while (p < size && !is(data[p], EndsAttrName))
            ++p;
        HtmlAttribute attribute{html_.substr(attrStart, p - attrStart), {}};
        std::size_t q = p;
        while (q < size && is(data[q], Space))
            ++q;
        if (q < size && data[q] == '=') {
            p = q + 1;
            while (p < size && is(data[p], Space))
                ++p;
            if (p < size && (data[p] == '"' || data[p] == '\'')) {
                const char quote = data[p++];
                const void* close = std::memchr(data + p, quote, size - p);
                const std::size_t end = close ? static_cast<const char*>(close) - data : size;
                attribute.value = html_.substr(p, end - p);
                p = close ? end + 1 : size;
            } else {
                const std::size_t valueStart = p;
                while (p < size && !is(data[p], EndsUnquoted))
                    ++p;
                attribute.value = html_.substr(valueStart, p - valueStart);
            }
        }
        if (!endTag)
            token.attributes.push_back(attribute);
    }
    pos_ = p;

    if (!endTag) {
        for (const std::string_view element : RawTextElements) {
            if (equalsIgnoringCase(token.name, element)) {
                rawTextEnd_ = element;
                break;
            }
        }
    }
}

void HtmlTokenizer::readComment(HtmlToken& token)
{
    token.kind = HtmlToken::Kind::Comment;
    const std::string_view rest = html_.substr(pos_);
    std::size_t start;
    std::size_t end;
    std::size_t closeLength;
    if (rest.substr(0, 4) == "<!--") {
        // "<!-->" and "<!--->" are empty comments, as browsers read them.
        start = 4;
        if (rest.substr(4, 1) == ">" || rest.substr(4, 2) == "->") {
            end = 4;
            closeLength = rest.substr(4, 1) == ">" ? 1 : 2;
        } else {
            end = rest.find("-->", 4);
            closeLength = 3;
        }
    } else {
        start = rest[1] == '?' ? 1 : 2; // "<?" keeps its "?", as browsers read it
        end = rest.find('>', start);
        closeLength = 1;
    }
    if (end == std::string_view::npos) {
        end = rest.size();
        closeLength = 0;
    }
    token.text = rest.substr(start, end - start);
    pos_ += end + closeLength;
}

bool HtmlTokenizer::readRawText(HtmlToken& token)
{
    const char* data = html_.data();
    const std::size_t size = html_.size();
    const std::string_view element = rawTextEnd_;
    std::size_t end = size;
    if (element != "plaintext") {
        // The first "</element" followed by a space, "/", ">" or the end of the page.
        for (std::size_t p = pos_; p < size;) {
            const void* lt = std::memchr(data + p, '<', size - p);
            if (!lt)
                break;
            const std::size_t at = static_cast<const char*>(lt) - data;
            const std::string_view candidate = html_.substr(at);
            const std::size_t after = 2 + element.size();
            if (candidate.size() >= after && candidate[1] == '/'
                && startsWithIgnoringCase(candidate.substr(2), element)
                && (candidate.size() == after || is(candidate[after], EndsName))) {
                end = at;
                break;
            }
            p = at + 1;
        }
    }
    rawTextEnd_ = {};
    if (end == pos_) // an empty element: no text, its end tag comes next
        return false;
    token.kind = HtmlToken::Kind::Text;
    token.text = html_.substr(pos_, end - pos_);
    pos_ = end;
    return true;
}

} // namespace adpage
