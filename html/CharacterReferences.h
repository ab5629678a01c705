#pragma once

#include "text/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace adpage {

// Where a character reference stands: an attribute value leaves a named reference without its
// ";" alone when a letter, digit or "=" follows it ("&copy=1" in a link stays as it is).
enum class ReferenceContext { Text, Attribute };

// Character references ("&amp;", "&#106;", "&#x6A;", "&colon;", "&amp" without its ";") decoded
// as the HTML standard decodes them in a page's text and attribute values: the longest name of
// the standard's table, numbers of any length (0, surrogates and numbers past U+10FFFF give
// U+FFFD, 128 to 159 the Windows-1252 characters of those bytes). What a reference stands for is
// written in UTF-8; every other byte stays as it is.

// Decodes the reference at `raw[at]` (an "&"): appends what it stands for to `out` and gives the
// offset behind it. Gives `at` and appends nothing when no reference starts there.
std::size_t decodeReferenceAt(
    std::string_view raw, std::size_t at, ReferenceContext context, std::string& out);

// The text with its references decoded: `raw` itself when it holds no "&", else the decoded text
// in `buffer` (replaced).
std::string_view decodeReferences(
    std::string_view raw, ReferenceContext context, std::string& buffer);

// Finds in `raw` the byte from which a decoded position comes, for positions given in rising
// order: it decodes once from the start, however many positions are asked for.
class DecodedPositions
{
public:
    DecodedPositions(std::string_view raw, ReferenceContext context)
        : raw_(raw)
        , context_(context)
    { }

    // The offset in `raw` of the reference or byte that gave the decoded text's byte `position`.
    std::size_t rawOffset(std::size_t position);

private:
    std::string_view raw_;
    ReferenceContext context_;
    std::size_t rawPos_ = 0;     // the next byte of raw not yet decoded
    std::size_t decodedPos_ = 0; // the decoded length of raw before rawPos_
    std::string scratch_;
};

// The Unicode character in UTF-8, appended to `out`.
void appendUtf8(char32_t character, std::string& out);

} // namespace adpage
