#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace buttons {

// Turns an order button's markup into a self-decoding script: the page source shows only
// hexadecimal digits mixed with filler characters, and a browser running the script writes the
// markup, wrapped in a span that suppresses the context menu and dragging, into the page.
//
// The program owns one scrambler for its whole run. Its generator is seeded once with Seed and
// never again, so successive scramblings continue one sequence of fillers, and the first
// scrambling of a run is the same in every run, on every compiler and standard library.
class CodeScrambler
{
public:
    // The generator's seed: fixed, never taken from the clock.
    static constexpr std::uint32_t Seed = 0x51A7C0DEu;

    // Ten fillers, drawn with equal chance. The decoder finds them by position, so they may be
    // anything that can stand inside a double-quoted script string: no double quote, no
    // backslash, no control character, and no "<" (which could start "</script>").
    static constexpr std::string_view Fillers = "kQ!xZ?mJ*w";

    CodeScrambler();

    // The script for the markup. The 27 Windows-1252 letters at bytes 0x80..0x9F (the euro
    // sign, typographic quotes and dashes, ...) are first written as numeric character
    // references ("&#8364;" for the euro sign), so that the browser shows and posts the same
    // letters as for the plain markup; the script is 3 * n + 831 characters long, with n the
    // length after that step. Bytes are taken as unsigned 8-bit values: a byte of 128 or more is
    // encoded as its own two digits.
    std::string scramble(std::string_view markup);

    // The markup with each of those 27 bytes written as its numeric character reference; every
    // other byte unchanged.
    static std::string withLetterReferences(std::string_view markup);

private:
    // Fillers are drawn nine at a time (see refillFillers) and kept in a batch; what a call
    // leaves of it is used by the next call, so the sequence goes on across calls.
    static constexpr std::size_t BatchSize = 9 * 64;

    void refillFillers();
    char* encode(std::string_view bytes, char* out);

    std::mt19937 generator;
    std::array<char, BatchSize> batch{};
    std::size_t batchUsed = BatchSize;
};

} // namespace buttons
