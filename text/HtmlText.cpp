/*
 * Both functions make one pass over the bytes and differ in what they replace: one escapes markup
 * characters, the other keeps markup and rewrites only non-ASCII bytes.
 */
#include "text/HtmlText.h"

#include "text/Windows1252.h"

#include <cstdint>

namespace text {

std::string htmlText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        // Escaped for double-quoted attribute values; an apostrophe passes unchanged.
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string asciiMarkup(std::string_view windows1252)
{
    std::string out;
    out.reserve(windows1252.size());
    for (const char c : windows1252) {
        // Where char is signed, 0x97 would otherwise be negative and pass as ASCII.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
            continue;
        }
        out += "&#";
        // Decimal code point: 0x97 is U+2014, so 8212.
        out += std::to_string(static_cast<std::uint32_t>(windows1252Char(byte)));
        out += ';';
    }
    return out;
}

} // namespace text
