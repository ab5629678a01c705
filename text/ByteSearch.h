#pragma once

// The byte searches that run over whole pages (the tokenizer's next "<", the check's line numbers
// and its sifting of texts). Each has a plain loop and, where the processor has SSE2, one that
// looks at sixteen bytes at a time; both give the same answers. A build with QUORVIN_PLAIN_CODE
// uses the plain loops everywhere, so that CI runs every test through them too. The plain
// functions are always compiled (namespace text::plain), and tests compare the two.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) && !defined(QUORVIN_PLAIN_CODE)
#define QUORVIN_BYTE_SEARCH_SSE2 1
#include <emmintrin.h>
#endif

namespace text {

// What a text holds that may make it a contact detail or hold a character reference.
struct TextFacts
{
    std::size_t digits = 0; // how many ASCII digits
    // A byte that may go with an address or a number written in another form: a "." or an "@",
    // an opening bracket ("joe [at] shopmail"), the first byte of a full-width form (0xEF) or of
    // Arabic-Indic digits (0xD9, 0xDB) in UTF-8.
    bool marked = false;
    bool reference = false; // an "&" followed by "#", a letter or a digit
};

// What TextFacts::marked looks for.
constexpr bool isMark(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return c == '.' || c == '@' || c == '(' || c == '[' || c == '{' || b == 0xD9 || b == 0xDB
        || b == 0xEF;
}

namespace plain {

inline const char* findByte(const char* from, const char* end, char c)
{
    const void* hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return hit ? static_cast<const char*>(hit) : end;
}

// Whether the CR at `cr` ends a line: no LF follows it before `textEnd`.
inline bool crEndsLine(const char* cr, const char* textEnd)
{
    return cr + 1 == textEnd || cr[1] != '\n';
}

inline std::size_t countLineEnds(const char* from, const char* to, const char* textEnd)
{
    std::size_t lines = 0;
    for (const char* p = from; p < to; ++p)
        lines += *p == '\n' || (*p == '\r' && crEndsLine(p, textEnd));
    return lines;
}

inline bool startsReference(char c)
{
    return c == '#' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

inline TextFacts textFacts(std::string_view text)
{
    TextFacts facts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        facts.digits += c >= '0' && c <= '9';
        facts.marked = facts.marked || isMark(c);
        facts.reference
            = facts.reference || (c == '&' && i + 1 < text.size() && startsReference(text[i + 1]));
    }
    return facts;
}

} // namespace plain

// The first `c` in [from, end), or `end`. For bytes that a page holds every few dozen bytes (the
// "<" of tags, the "%" of placeholders), where a call of memchr costs more than its search.
inline const char* findByte(const char* from, const char* end, char c)
{
#if defined(QUORVIN_BYTE_SEARCH_SSE2)
    const __m128i wanted = _mm_set1_epi8(c);
    for (; end - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
        if (hits != 0)
            return from + std::countr_zero(hits);
    }
#endif
    return plain::findByte(from, end, c);
}

// The line ends in [from, to) of a text that ends at `textEnd`: every LF, and every CR that no LF
// follows.
inline std::size_t countLineEnds(const char* from, const char* to, const char* textEnd)
{
    std::size_t lines = 0;
#if defined(QUORVIN_BYTE_SEARCH_SSE2)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; to - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        lines += static_cast<std::size_t>(
            std::popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)))));
        for (auto crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)));
             crs != 0; crs &= crs - 1)
            lines += plain::crEndsLine(from + std::countr_zero(crs), textEnd);
    }
#endif
    return lines + plain::countLineEnds(from, to, textEnd);
}

// The digits, marks and possible references of a text. Bytes up to `readableEnd` may be read
// (the text's buffer goes on): then the end of the text takes no turns of its own.
inline TextFacts textFacts(std::string_view text, const char* readableEnd = nullptr)
{
#if defined(QUORVIN_BYTE_SEARCH_SSE2)
    const char* p = text.data();
    const char* const end = p + text.size();
    TextFacts facts;
    const __m128i belowDigits = _mm_set1_epi8('0' - 1);
    const __m128i aboveDigits = _mm_set1_epi8('9' + 1);
    const __m128i dot = _mm_set1_epi8('.');
    const __m128i at = _mm_set1_epi8('@');
    const __m128i parenthesis = _mm_set1_epi8('(');
    const __m128i brace = _mm_set1_epi8('{'); // "[" too, with 0x20 set
    const __m128i fullWidth = _mm_set1_epi8(static_cast<char>(0xEF));
    const __m128i arabic = _mm_set1_epi8(static_cast<char>(0xDB)); // 0xD9 too, with 0x02 set
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i lanes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    __m128i digitSums = _mm_setzero_si128(); // two sums of the digits' ones
    unsigned marks = 0;
    while (p < end && (end - p >= 16 || (readableEnd && readableEnd - p >= 16))) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const std::ptrdiff_t left = end - p;
        const __m128i keep = left >= 16
            ? _mm_set1_epi8(-1)
            : _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(left)), lanes);
        // Bytes from 0x80 on compare as negative: no digits.
        const __m128i digits = _mm_and_si128(
            _mm_and_si128(_mm_cmpgt_epi8(x, belowDigits), _mm_cmplt_epi8(x, aboveDigits)), keep);
        digitSums = _mm_add_epi64(
            digitSums, _mm_sad_epu8(_mm_and_si128(digits, _mm_set1_epi8(1)), _mm_setzero_si128()));
        const __m128i signs
            = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, dot), _mm_cmpeq_epi8(x, at)),
                _mm_or_si128(_mm_cmpeq_epi8(x, parenthesis),
                    _mm_cmpeq_epi8(_mm_or_si128(x, _mm_set1_epi8(0x20)), brace)));
        const __m128i leads = _mm_or_si128(_mm_cmpeq_epi8(x, fullWidth),
            _mm_cmpeq_epi8(_mm_or_si128(x, _mm_set1_epi8(0x02)), arabic));
        marks |= static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_or_si128(signs, leads), keep)));
        for (auto ampersands = static_cast<unsigned>(
                 _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, amp), keep)));
             ampersands != 0 && !facts.reference; ampersands &= ampersands - 1) {
            const char* found = p + std::countr_zero(ampersands);
            facts.reference = found + 1 < end && plain::startsReference(found[1]);
        }
        p += std::min<std::ptrdiff_t>(16, left);
    }
    facts.digits = static_cast<std::size_t>(_mm_cvtsi128_si64(digitSums))
        + static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(digitSums, digitSums)));
    facts.marked = marks != 0;
    // The tail: an "&" just before it may start a reference with the tail's first byte.
    const TextFacts tail = plain::textFacts({p, static_cast<std::size_t>(end - p)});
    facts.digits += tail.digits;
    facts.marked = facts.marked || tail.marked;
    facts.reference = facts.reference || tail.reference;
    return facts;
#else
    (void)readableEnd;
    return plain::textFacts(text);
#endif
}

} // namespace text
