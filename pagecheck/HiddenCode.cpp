/*
 * Looks for script text that disguises itself, and undoes percent escapes. The searches work on
 * the raw text without parsing JavaScript, so a name inside a string or a comment counts as well.
 */
#include "pagecheck/HiddenCode.h"

#include "text/Ascii.h"

#include <algorithm>

namespace adpage::check {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// Bytes of 0x80 and up count, so that a name with non-ASCII letters is not split.
bool isIdentifierByte(char c)
{
    return text::isAlpha(c) || (c >= '0' && c <= '9') || c == '_' || c == '$'
        || static_cast<unsigned char>(c) >= 0x80;
}

// Whether the code names `word` as a whole identifier ("document.write" may go on: writeln).
bool namesIdentifier(std::string_view code, std::string_view word, bool prefix)
{
    // A hit inside a longer name is passed over and the search goes on one byte later: in
    // "retrieval" the "eval" follows an "i" and does not count.
    for (std::size_t at = code.find(word); at != npos; at = code.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isIdentifierByte(code[at - 1]))
            && (prefix || end == code.size() || !isIdentifierByte(code[end])))
            return true;
    }
    return false;
}

// The length of the JavaScript escape "\xHH", "\uHHHH" or "\u{H...}" at code[at], or 0.
std::size_t escapeAt(std::string_view code, std::size_t at)
{
    if (at + 1 >= code.size() || code[at] != '\\')
        return 0;
    auto hexRun = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (from + i >= code.size() || !text::isHexDigit(code[from + i]))
                return false;
        }
        return true;
    };
    if (code[at + 1] == 'x')
        return hexRun(at + 2, 2) ? 4 : 0;
    if (code[at + 1] != 'u')
        return 0;
    if (hexRun(at + 2, 4))
        return 6;
    if (at + 2 < code.size() && code[at + 2] == '{') {
        std::size_t p = at + 3;
        // Reads at most nine digits, so a long run of digits after one backslash costs little.
        while (p < code.size() && text::isHexDigit(code[p]) && p - at < 12)
            ++p;
        if (p > at + 3 && p < code.size() && code[p] == '}')
            return p + 1 - at;
    }
    return 0;
}

// Three escapes in a row spell out code or text that the page hides.
bool holdsHexEscapes(std::string_view code)
{
    for (std::size_t at = code.find('\\'); at != npos; at = code.find('\\', at + 1)) {
        std::size_t p = at;
        int run = 0;
        // The escapes have to touch: "\x61\x62\x63" moves p by 4 three times and is a hit, while
        // with blanks between them each run ends at 1.
        while (std::size_t length = escapeAt(code, p)) {
            p += length;
            if (++run == 3)
                return true;
        }
    }
    return false;
}

} // namespace

bool isScrambledButton(std::string_view script)
{
    return script.find("c=\"74323D22223B") != npos && script.find("eval(unescape(") != npos;
}

std::string hiddenConstructs(std::string_view code)
{
    std::string names;
    auto add = [&](std::string_view name) {
        if (!names.empty())
            names += ", ";
        names += name;
    };
    // The names come out in this list's order, each at most once however often the code uses it.
    for (const std::string_view word : {"eval", "unescape", "fromCharCode", "atob"}) {
        if (namesIdentifier(code, word, false))
            add(word);
    }
    if (namesIdentifier(code, "document.write", true))
        add("document.write");
    if (holdsHexEscapes(code))
        add("hex escapes");
    return names;
}

std::string percentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits behind it stays as written, and what was decoded is not
        // read again: "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size() && text::isHexDigit(text[i + 1])
            && text::isHexDigit(text[i + 2])) {
            // Setting bit 0x20 makes A to F lower case, so "%4A" is 4 * 16 + 10 = 74, "J".
            auto value = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
            out += static_cast<char>(value(text[i + 1]) * 16 + value(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace adpage::check
