#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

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
    // Where the sequence being fed started, for one that finish() finds unfinished.
    std::size_t sequenceStart() const { return start_; }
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

} // namespace text
