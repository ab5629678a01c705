#include "pagecheck/StyleContent.h"

#include "text/Ascii.h"
#include "text/Utf8.h"

#include <string>

namespace adpage::check {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isNameByte(char c)
{
    return text::isAlpha(c) || text::isDigit(c) || c == '-' || c == '_'
        || static_cast<unsigned char>(c) >= 0x80;
}

bool isHex(char c)
{
    return text::isDigit(c) || (text::toLower(c) >= 'a' && text::toLower(c) <= 'f');
}

// Behind a comment that starts at `p`, or `p` when none does.
std::size_t afterComment(std::string_view css, std::size_t p)
{
    if (p + 1 >= css.size() || css[p] != '/' || css[p + 1] != '*')
        return p;
    const std::size_t end = css.find("*/", p + 2);
    return end == npos ? css.size() : end + 2;
}

std::size_t afterBlanksAndComments(std::string_view css, std::size_t p)
{
    for (;;) {
        while (p < css.size() && text::isWhitespace(css[p]))
            ++p;
        const std::size_t after = afterComment(css, p);
        if (after == p)
            return p;
        p = after;
    }
}

// Reads the string whose quote is at `p`, appending it with its escapes decoded to `out` when
// given; gives the offset behind it. A string ends at its quote, at a line break or at the end.
std::size_t readString(std::string_view css, std::size_t p, std::string* out)
{
    const char quote = css[p++];
    while (p < css.size() && css[p] != quote && css[p] != '\n') {
        if (css[p] != '\\') {
            if (out)
                *out += css[p];
            ++p;
            continue;
        }
        ++p;
        if (p == css.size())
            break;
        if (css[p] == '\n') { // a line continued
            ++p;
            continue;
        }
        if (!isHex(css[p])) {
            if (out)
                *out += css[p];
            ++p;
            continue;
        }
        char32_t c = 0;
        for (int digits = 0; digits < 6 && p < css.size() && isHex(css[p]); ++digits, ++p) {
            const char d = text::toLower(css[p]);
            c = c * 16 + static_cast<char32_t>(text::isDigit(d) ? d - '0' : d - 'a' + 10);
        }
        if (p < css.size() && text::isWhitespace(css[p]))
            ++p;
        if (c == 0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
        if (out)
            text::appendUtf8(*out, c);
    }
    return p < css.size() && css[p] == quote ? p + 1 : p;
}

} // namespace

void forEachContentText(std::string_view css,
    const std::function<void(std::string_view text, std::size_t offset)>& text)
{
    std::string joined;
    for (std::size_t p = 0; p < css.size();) {
        const char c = css[p];
        if (c == '/') {
            const std::size_t after = afterComment(css, p);
            p = after == p ? p + 1 : after;
            continue;
        }
        if (c == '"' || c == '\'') {
            p = readString(css, p, nullptr);
            continue;
        }
        if (!text::startsWithIgnoringCase(css.substr(p), "content")
            || (p > 0 && isNameByte(css[p - 1]))) {
            ++p;
            continue;
        }
        p = afterBlanksAndComments(css, p + 7);
        if (p == css.size() || css[p] != ':')
            continue;
        // The value up to its end: its strings, and the words and functions between them.
        joined.clear();
        std::size_t first = npos;
        for (p = afterBlanksAndComments(css, p + 1);
             p < css.size() && css[p] != ';' && css[p] != '}' && css[p] != '!';
             p = afterBlanksAndComments(css, p)) {
            if (css[p] == '"' || css[p] == '\'') {
                if (first == npos)
                    first = p;
                p = readString(css, p, &joined);
            } else if (css[p] == '(') {
                // A function's arguments (url(), attr(), counter()) are not shown as written.
                for (++p; p < css.size() && css[p] != ')';) {
                    if (css[p] == '"' || css[p] == '\'')
                        p = readString(css, p, nullptr);
                    else
                        ++p;
                }
                if (p < css.size())
                    ++p;
            } else {
                ++p;
            }
        }
        if (first != npos && !joined.empty())
            text(joined, first);
    }
}

} // namespace adpage::check
