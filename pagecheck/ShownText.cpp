#include "pagecheck/ShownText.h"

#include "text/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace adpage::check {

char32_t shownAs(char32_t c)
{
    if (c < 0x80)
        return c == '\t' || c == '\n' || c == '\r' || c == '\f' ? U' ' : c;
    // Spaces: no-break, Ogham, the typographic ones, line and paragraph separators, narrow
    // no-break, mathematical, ideographic.
    if (c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029
        || c == 0x202F || c == 0x205F || c == 0x3000)
        return U' ';
    // What shows nothing: the soft hyphen, joiners, zero-width spaces, direction marks and the
    // byte-order mark.
    if (c == 0xAD || c == 0x34F || c == 0x61C || c == 0x180E || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF)
        return 0;
    // Hyphens and dashes, the non-breaking hyphen among them, and the minus signs.
    if ((c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0xFE58 || c == 0xFE63)
        return U'-';
    if (c >= 0x660 && c <= 0x669) // Arabic-Indic digits
        return U'0' + (c - 0x660);
    if (c >= 0x6F0 && c <= 0x6F9) // Eastern Arabic-Indic digits
        return U'0' + (c - 0x6F0);
    if (c >= 0xFF01 && c <= 0xFF5E) // full-width forms of ASCII
        return c - 0xFEE0;
    if (c == 0xFE6B) // the small commercial at
        return U'@';
    return c;
}

void ShownText::put(char32_t c, std::size_t offset, bool byte, bool placed)
{
    if (!byte) {
        c = shownAs(c);
        if (c == 0)
            return;
    }
    const bool blank = !byte && c == U' ';
    if (blank && blank_)
        return;
    blank_ = blank;
    const std::size_t at = text_.size();
    if (anchors_.empty() || anchors_.back().placed != placed
        || anchors_.back().page + (placed ? 0 : at - anchors_.back().at) != offset)
        anchors_.push_back({at, offset, placed});
    if (byte || c < 0x80) {
        text_ += static_cast<char>(c);
    } else {
        text::appendUtf8(text_, c);
    }
}

void ShownText::appendUtf8(std::string_view text, std::size_t offset, bool placed)
{
    for (std::size_t i = 0; i < text.size();) {
        if (!placed) {
            if (const std::size_t plain = appendPlain(text, i, offset, true); plain != i) {
                i = plain;
                continue;
            }
        }
        const std::size_t at = placed ? offset : offset + i;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            put(lead, at, false, placed);
            ++i;
            continue;
        }
        const text::Utf8Lead rule = text::utf8Lead(lead);
        const auto length = static_cast<std::size_t>(rule.length);
        bool valid = length > 1 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = k == 1 ? next >= rule.lowest && next <= rule.highest : (next & 0xC0) == 0x80;
        }
        if (!valid) {
            put(lead, at, true, placed);
            ++i;
            continue;
        }
        char32_t c = lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        put(c, at, false, placed);
        i += length;
    }
}

std::size_t ShownText::appendPlain(
    std::string_view raw, std::size_t i, std::size_t offset, bool asWritten)
{
    // Most of a text is printable ASCII and single blanks, which show as they are: taken a span at
    // a time, eight bytes a turn where they are all such.
    std::size_t j = i;
    bool blank = blank_;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t Ones = 0x0101010101010101ull;
        constexpr std::uint64_t Low7 = Ones * 0x7F;
        // 0x80 in each byte of `x` that is zero, exactly.
        const auto zeros = [](std::uint64_t x) { return ~(((x & Low7) + Low7) | x | Low7); };
        const std::uint64_t ampersand = asWritten ? 0 : Ones * '&';
        for (; j + 8 <= raw.size(); j += 8) {
            std::uint64_t x;
            std::memcpy(&x, raw.data() + j, 8);
            const std::uint64_t spaces = zeros(x ^ (Ones * ' '));
            // Bytes beyond ASCII, controls, DEL and "&" need a closer look, and so does a blank
            // after a blank.
            const std::uint64_t closer = (x & (Ones * 0x80)) | zeros(x & (Ones * 0xE0))
                | zeros(x ^ (Ones * 0x7F)) | (asWritten ? 0 : zeros(x ^ ampersand))
                | (spaces & (spaces << 8)) | (blank ? spaces & 0x80 : 0);
            if (closer != 0)
                break;
            blank = (spaces >> 63) != 0;
        }
    }
    for (; j < raw.size(); ++j) {
        const auto b = static_cast<unsigned char>(raw[j]);
        if (b > ' ' && b < 0x7F && (b != '&' || asWritten))
            blank = false;
        else if (b == ' ' && !blank)
            blank = true;
        else
            break;
    }
    if (j == i)
        return i;
    const std::size_t at = text_.size();
    if (anchors_.empty() || anchors_.back().placed
        || anchors_.back().page + (at - anchors_.back().at) != offset + i)
        anchors_.push_back({at, offset + i, false});
    text_.append(raw.substr(i, j - i));
    blank_ = blank;
    return j;
}

void ShownText::append(
    std::string_view raw, std::size_t offset, bool asWritten, ReferenceContext context)
{
    if (utf8_ && asWritten) {
        appendUtf8(raw, offset, false);
        return;
    }
    for (std::size_t i = 0; i < raw.size();) {
        if (const std::size_t plain = appendPlain(raw, i, offset, asWritten); plain != i) {
            i = plain;
            continue;
        }
        const auto c = static_cast<unsigned char>(raw[i]);
        if (c == '&' && !asWritten) {
            scratch_.clear();
            const std::size_t after = decodeReferenceAt(raw, i, context, scratch_);
            if (after != i) {
                appendUtf8(scratch_, offset + i, true);
                i = after;
                continue;
            }
        }
        if (c < 0x80) {
            put(c, offset + i);
            ++i;
        } else if (utf8_) {
            // Up to the next reference, as UTF-8.
            const std::size_t end = asWritten ? raw.size() : std::min(raw.find('&', i), raw.size());
            appendUtf8(raw.substr(i, end - i), offset + i, false);
            i = end;
        } else if (c == 0xC2 && i + 1 < raw.size()
            && static_cast<unsigned char>(raw[i + 1]) == 0xA0) {
            put(U' ', offset + i); // a no-break space in UTF-8 all the same
            i += 2;
        } else {
            // Windows-1252: the no-break space, the soft hyphen, the en and em dashes.
            const char32_t known = c == 0xA0 ? 0xA0
                : c == 0xAD                  ? 0xAD
                : c == 0x96                  ? 0x2013
                : c == 0x97                  ? 0x2014
                                             : 0;
            put(known ? known : c, offset + i, known == 0);
            ++i;
        }
    }
}

void ShownText::appendDecoded(std::string_view text, std::size_t offset)
{
    appendUtf8(text, offset, true);
}

std::size_t ShownText::pageOffset(std::size_t position) const
{
    const auto after = std::upper_bound(anchors_.begin(), anchors_.end(), position,
        [](std::size_t p, const Anchor& anchor) { return p < anchor.at; });
    if (after == anchors_.begin())
        return 0;
    const Anchor& anchor = *(after - 1);
    return anchor.placed ? anchor.page : anchor.page + (position - anchor.at);
}

} // namespace adpage::check
