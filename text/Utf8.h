#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The rules of a UTF-8 sequence by its first byte: how many bytes it has (0 for a byte that cannot
// start one), and the range of its second byte, which rules out overlong forms, surrogates and
// values beyond U+10FFFF. The bytes after the second are from 0x80 to 0xBF.
struct Utf8Lead
{
    int length = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
};

constexpr Utf8Lead utf8Lead(unsigned char lead)
{
    if (lead < 0x80)
        return {1};
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    if (lead >= 0xE0 && lead <= 0xEF)
        return {3, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80),
            static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
    if (lead >= 0xF0 && lead <= 0xF4)
        return {4, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80),
            static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
    return {};
}

// The number of characters of a text, or nothing when it is not valid UTF-8. Runs of ASCII, most
// of a page, are counted several bytes at a time.
std::optional<std::size_t> utf8Characters(std::string_view text);

// Checks UTF-8 piece by piece, so that a file can be checked while it streams past: a sequence
// may be split across pieces. Overlong forms, surrogates and values beyond U+10FFFF are invalid.
// After an invalid sequence the check goes on with the next byte that may start one, so that it
// also tells whether the text holds valid multi-byte sequences beside invalid ones.
class Utf8Validator
{
public:
    void feed(std::string_view bytes)
    {
        for (const char byte : bytes)
            feed(byte);
    }
    void feed(char byte);

    // True when every byte fed so far was valid UTF-8 and no sequence is left unfinished.
    bool finish() const { return !firstInvalid_ && pending_ == 0; }
    // True when the next byte starts a sequence (no sequence is half fed).
    bool betweenSequences() const { return pending_ == 0; }
    // Where the first invalid sequence starts, counted in bytes from the first byte fed; a
    // sequence left unfinished at the end is not counted until finish() says so.
    std::optional<std::size_t> firstInvalid() const { return firstInvalid_; }
    // True once a valid sequence of two bytes or more was fed.
    bool sawMultiByte() const { return multiByte_; }

private:
    void invalid();

    int pending_ = 0; // continuation bytes still expected
    unsigned char lower_ = 0x80;
    unsigned char upper_ = 0xBF;
    std::size_t fed_ = 0;
    std::size_t start_ = 0; // where the sequence being fed started
    std::optional<std::size_t> firstInvalid_;
    bool multiByte_ = false;
};

// Appends the UTF-8 bytes of a character (below U+110000).
void appendUtf8(std::string& out, char32_t c);

// UTF-16 bytes (without their byte-order mark) as UTF-8, as a browser decodes them: a surrogate
// without its partner and an odd byte at the end become U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

} // namespace text
