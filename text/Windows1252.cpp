#include "text/Windows1252.h"

#include "text/Utf8.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace text {
namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1. The five
// bytes without a character of their own stand for the control character of the same value.
constexpr std::array<char32_t, 32> HighControls
    = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

int windows1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

char32_t windows1252Char(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char32_t(byte);
}

namespace {

// In words a seller reads: the code page's name says nothing to most.
constexpr std::string_view CannotHoldWords
    = "cannot go into a button, which holds only Western European letters and signs: leave it "
      "out or write it in words";

std::string describe(char32_t c)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    std::string text = "the character \"";
    appendUtf8(text, c);
    return text + "\" (" + code + ") " + std::string(CannotHoldWords);
}

} // namespace

Converted utf8ToWindows1252(std::string_view utf8)
{
    Converted result;
    result.text.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            result.text += char(b);
            ++i;
            continue;
        }
        // Decode one sequence; the validator checks it on its own, so no rule is repeated here.
        const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        Utf8Validator check;
        check.feed(utf8.substr(i, length));
        if (i + length > utf8.size() || !check.finish()) {
            result.text += '?';
            if (result.problem.empty())
                result.problem = "the text is not valid UTF-8";
            ++i;
            continue;
        }
        char32_t c = length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        const int byte = windows1252Byte(c);
        if (byte < 0) {
            result.text += '?';
            if (result.problem.empty())
                result.problem = describe(c);
        } else {
            result.text += char(byte);
        }
    }
    return result;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        appendUtf8(out, windows1252Char(b));
    }
    return out;
}

} // namespace text
