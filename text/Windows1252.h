#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// A text converted to Windows-1252, and what could not be converted.
struct Converted
{
    std::string text;    // every character that Windows-1252 cannot hold is "?"
    std::string problem; // empty, or why the text is not exact (names the first such character)
};

// Converts UTF-8 to Windows-1252. Invalid UTF-8 is a problem too (its bytes become "?").
Converted utf8ToWindows1252(std::string_view utf8);

// Converts Windows-1252 to UTF-8 (for messages on a terminal). Every byte has a character.
std::string windows1252ToUtf8(std::string_view bytes);

// The character of one Windows-1252 byte, and the byte of a character (-1 when the code page has
// none). The five bytes without a character of their own stand for the control of the same value.
char32_t windows1252Char(unsigned char byte);
int windows1252Byte(char32_t c);

} // namespace text
