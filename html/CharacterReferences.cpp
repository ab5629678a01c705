#include "html/CharacterReferences.h"

#include "text/Ascii.h"
#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace adpage {
namespace {

struct NamedReference
{
    std::string_view name; // with its ";" where the standard lists it so
    std::string_view characters;
};

constexpr NamedReference NamedReferences[] = {
#include "html/NamedCharacterReferences.inc"
};

bool isAlphanumeric(char c)
{
    return text::isAlnum(c);
}

int hexValue(char c)
{
    if (text::isDigit(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// What the standard gives for the numbers 128 to 159: the Windows-1252 characters of those
// bytes, where Windows-1252 has one.
constexpr std::array<char16_t, 32> C1Replacements
    = {0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
        0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};

// "&#..." at `at`: the offset behind it, or `at` when no digit follows.
std::size_t decodeNumber(std::string_view raw, std::size_t at, std::string& out)
{
    std::size_t p = at + 2;
    const bool hex = p < raw.size() && (raw[p] == 'x' || raw[p] == 'X');
    if (hex)
        ++p;
    const std::size_t digitsStart = p;
    constexpr char32_t TooLarge = 0x110000;
    char32_t value = 0;
    while (p < raw.size() && (hex ? text::isHexDigit(raw[p]) : text::isDigit(raw[p]))) {
        // Past U+10FFFF the number only has to stay too large.
        if (value < TooLarge)
            value = value * (hex ? 16 : 10) + static_cast<char32_t>(hexValue(raw[p]));
        ++p;
    }
    if (p == digitsStart)
        return at;
    if (p < raw.size() && raw[p] == ';')
        ++p;
    if (value == 0 || value >= TooLarge || (value >= 0xD800 && value <= 0xDFFF))
        value = 0xFFFD;
    else if (value >= 0x80 && value <= 0x9F)
        value = C1Replacements[value - 0x80];
    appendUtf8(value, out);
    return p;
}

// "&name" at `at`: the longest name of the table that the text begins with.
std::size_t decodeName(
    std::string_view raw, std::size_t at, ReferenceContext context, std::string& out)
{
    const NamedReference* first = std::begin(NamedReferences);
    const NamedReference* last = std::end(NamedReferences);
    const NamedReference* best = nullptr;
    // The names in [first, last) all begin with the length - 1 bytes read so far; they are
    // sorted, so those that go on with the next byte are a range of them.
    for (std::size_t length = 1; at + length < raw.size(); ++length) {
        const char c = raw[at + length];
        if (!isAlphanumeric(c) && c != ';')
            break;
        const std::size_t index = length - 1;
        auto byteAt = [index](const NamedReference& r) {
            return index < r.name.size()
                ? static_cast<int>(static_cast<unsigned char>(r.name[index]))
                : -1;
        };
        const int wanted = static_cast<unsigned char>(c);
        first = std::partition_point(
            first, last, [&](const NamedReference& r) { return byteAt(r) < wanted; });
        last = std::partition_point(
            first, last, [&](const NamedReference& r) { return byteAt(r) == wanted; });
        if (first == last)
            break;
        if (first->name.size() == length)
            best = first; // the shortest of the range is the name read so far, if it is one
        if (c == ';')
            break;
    }
    if (!best)
        return at;
    const std::size_t end = at + 1 + best->name.size();
    if (context == ReferenceContext::Attribute && best->name.back() != ';' && end < raw.size()
        && (raw[end] == '=' || isAlphanumeric(raw[end])))
        return at;
    out.append(best->characters);
    return end;
}

} // namespace

void appendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t decodeReferenceAt(
    std::string_view raw, std::size_t at, ReferenceContext context, std::string& out)
{
    if (at + 1 >= raw.size())
        return at;
    if (raw[at + 1] == '#')
        return decodeNumber(raw, at, out);
    return decodeName(raw, at, context, out);
}

std::string_view decodeReferences(
    std::string_view raw, ReferenceContext context, std::string& buffer)
{
    if (raw.empty())
        return raw;
    const char* data = raw.data();
    // Only an "&" before "#" or a letter or digit may start a reference: "genuine & boxed" is
    // taken as it is, without a copy.
    const void* amp = std::memchr(data, '&', raw.size());
    for (;;) {
        if (!amp)
            return raw;
        const std::size_t at = static_cast<const char*>(amp) - data;
        if (at + 1 < raw.size() && (data[at + 1] == '#' || isAlphanumeric(data[at + 1])))
            break;
        amp = std::memchr(data + at + 1, '&', raw.size() - at - 1);
    }
    buffer.clear();
    // A reference is never much longer than what it stands for ("&nGt;" gives six bytes).
    buffer.reserve(raw.size() + raw.size() / 4 + 8);
    std::string characters;
    std::size_t copied = 0; // raw before this is in the buffer
    for (std::size_t at = static_cast<const char*>(amp) - data; at < raw.size();) {
        const char next = at + 1 < raw.size() ? data[at + 1] : ' ';
        std::size_t end = at;
        if (next == '#' || isAlphanumeric(next)) {
            characters.clear();
            end = decodeReferenceAt(raw, at, context, characters);
        }
        if (end != at) {
            buffer.append(data + copied, at - copied);
            buffer.append(characters);
            copied = end;
        } else {
            end = at + 1;
        }
        amp = end < raw.size() ? std::memchr(data + end, '&', raw.size() - end) : nullptr;
        at = amp ? static_cast<const char*>(amp) - data : raw.size();
    }
    buffer.append(data + copied, raw.size() - copied);
    return buffer;
}

std::size_t DecodedPositions::rawOffset(std::size_t position)
{
    while (rawPos_ < raw_.size()) {
        if (raw_[rawPos_] != '&') {
            // A run of plain bytes: one decoded byte each.
            const void* amp = std::memchr(raw_.data() + rawPos_, '&', raw_.size() - rawPos_);
            const std::size_t until
                = amp ? static_cast<const char*>(amp) - raw_.data() : raw_.size();
            if (position < decodedPos_ + (until - rawPos_))
                return rawPos_ + (position - decodedPos_);
            decodedPos_ += until - rawPos_;
            rawPos_ = until;
            continue;
        }
        scratch_.clear();
        std::size_t end = decodeReferenceAt(raw_, rawPos_, context_, scratch_);
        std::size_t produced = scratch_.size();
        if (end == rawPos_) {
            end = rawPos_ + 1;
            produced = 1;
        }
        if (position < decodedPos_ + produced)
            return rawPos_;
        decodedPos_ += produced;
        rawPos_ = end;
    }
    return raw_.size();
}

} // namespace adpage
