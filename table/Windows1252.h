#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace table {

// Checks UTF-8 piece by piece, so that a file can be checked while it streams past: a sequence
// may be split across pieces. Overlong forms, surrogates and values beyond U+10FFFF are invalid.
class Utf8Validator
{
public:
    void feed(std::string_view bytes);
    // True when every byte fed so far was valid UTF-8 and no sequence is left unfinished.
    bool finish() const { return valid_ && pending_ == 0; }

private:
    bool valid_ = true;
    int pending_ = 0; // continuation bytes still expected
    unsigned char lower_ = 0x80;
    unsigned char upper_ = 0xBF;
};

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

} // namespace table
