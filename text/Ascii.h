#pragma once

#include <cstdint>
#include <string_view>

namespace text {

// ASCII classes and case, independent of the C locale: the bytes of HTML, CSV and button files
// are read the same way on every machine, and bytes of 0x80 and above belong to no class.

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isAlnum(char c)
{
    return isAlpha(c) || isDigit(c);
}

constexpr char toLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Space, tab, LF, FF and CR: what HTML calls ASCII whitespace.
constexpr bool isWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// The text without ASCII whitespace at either end.
constexpr std::string_view trimmedWhitespace(std::string_view text)
{
    while (!text.empty() && isWhitespace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhitespace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Equal but for the case of ASCII letters.
constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (toLower(a[i]) != toLower(b[i]))
            return false;
    }
    return true;
}

// `text` begins with `prefix` but for the case of ASCII letters.
constexpr bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// A 64-bit FNV-1a hash of the text with its ASCII letters in lower case: names that a browser
// compares without case hash alike.
constexpr std::uint64_t hashIgnoringCase(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(toLower(c))) * 1099511628211ull;
    return hash;
}

} // namespace text
