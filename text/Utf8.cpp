/*
 * Checks, counts and produces UTF-8. The streaming validator and the whole-text counter take their
 * rules for a sequence from the same lead-byte lookup, so they accept the same sequences. The
 * validator keeps its place between calls, while the counter needs the full text and gives up at
 * the first error. The UTF-16 decoder joins surrogate pairs and writes each character through the
 * encoder.
 */
#include "text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace text {

void Utf8Validator::invalid()
{
    // Only the first failure is kept; an offset of 0 still counts as set, because the optional is
    // tested and not its value.
    if (!firstInvalid_)
        firstInvalid_ = start_;
    pending_ = 0;
    lower_ = 0x80;
    upper_ = 0xBF;
}

void Utf8Validator::feed(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if (pending_ > 0) {
        // The bounds are narrow only for the second byte, then widen again: after 0xE0 they are
        // 0xA0 to 0xBF, so 0xE0 0x80 fails as overlong.
        if (b >= lower_ && b <= upper_) {
            ++fed_;
            lower_ = 0x80;
            upper_ = 0xBF;
            if (--pending_ == 0)
                multiByte_ = true;
            return;
        }
        invalid(); // the sequence is cut short; this byte may start the next one
    }
    // Must follow the invalid() above, which still reports the start of the broken sequence.
    start_ = fed_++;
    const Utf8Lead rules = utf8Lead(b);
    if (rules.length == 0) {
        invalid();
        return;
    }
    pending_ = rules.length - 1;
    lower_ = rules.lowest;
    upper_ = rules.highest;
}

std::optional<std::size_t> utf8Characters(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t characters = 0;
    constexpr std::uint64_t Highs = 0x8080808080808080ull;
    for (std::size_t p = 0; p < size;) {
        // ASCII 32 bytes at a time, then 8.
        if (p + 32 <= size) {
            std::uint64_t words[4];
            std::memcpy(words, bytes + p, 32);
            // One high bit in any of the 32 bytes survives the OR and sends the block to the
            // narrower steps below.
            if (((words[0] | words[1] | words[2] | words[3]) & Highs) == 0) {
                characters += 32;
                p += 32;
                continue;
            }
        }
        if (p + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, bytes + p, 8);
            if ((word & Highs) == 0) {
                characters += 8;
                p += 8;
                continue;
            }
        }
        const Utf8Lead rules = utf8Lead(bytes[p]);
        const auto length = static_cast<std::size_t>(rules.length);
        // The length is checked first, so the loop below cannot read past the end.
        if (length == 0 || p + length > size)
            return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            const unsigned char next = bytes[p + i];
            if (next < (i == 1 ? rules.lowest : 0x80) || next > (i == 1 ? rules.highest : 0xBF))
                return std::nullopt;
        }
        ++characters;
        p += length;
    }
    return characters;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+2014 becomes 0xE2 0x80 0x94.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    constexpr char32_t Replacement = 0xFFFD;
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = unitAt(i);
        if (unit < 0xD800 || unit > 0xDFFF) {
            appendUtf8(out, unit);
        } else if (unit <= 0xDBFF && i + 3 < bytes.size() && unitAt(i + 2) >= 0xDC00
            && unitAt(i + 2) <= 0xDFFF) {
            // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
            i += 2;
        } else {
            // Only this unit is consumed, so the one after it is still decoded on its own.
            appendUtf8(out, Replacement);
        }
    }
    if (i < bytes.size())
        appendUtf8(out, Replacement);
    return out;
}

} // namespace text
