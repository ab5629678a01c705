#pragma once

// Counting the characters of a page's text as a reader counts them, and learning on the way
// whether a text may hold a contact detail.

#include "text/ByteSearch.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace adpage::check {

using text::TextFacts;

// What auction sites publish: the most characters of text that phones show in full.
inline constexpr std::size_t MostSummaryCharacters = 800;

namespace detail {

enum : unsigned char {
    Blank = 1,
    Continuation = 2, // of a UTF-8 sequence
    Digit = 4,
    Mark = 8,
};

inline constexpr std::array<unsigned char, 256> TextClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (const unsigned char c : {' ', '\t', '\n', '\r', '\f'})
        classes[c] = Blank;
    for (unsigned c = 0x80; c < 0xC0; ++c)
        classes[c] = Continuation;
    for (unsigned char c = '0'; c <= '9'; ++c)
        classes[c] = Digit;
    for (unsigned c = 0; c < 256; ++c) {
        if (text::isMark(static_cast<char>(c)))
            classes[c] = Mark;
    }
    return classes;
}();

} // namespace detail

// The characters of the text as a reader counts them: a run of blanks between words is one, a
// character of several UTF-8 bytes one (in a page that is UTF-8).
class TextCounter
{
public:
    // A capped counter counts exactly up to MostSummaryCharacters + 1, then stops counting.
    explicit TextCounter(bool capped)
        : capped_(capped)
    { }

    TextFacts add(std::string_view text, bool utf8)
    {
        // Past the most that counts, only what may hold contact details is looked for, in loops
        // the compiler makes fast.
        if (capped_ && count_ > MostSummaryCharacters)
            return text::textFacts(text);
        std::size_t digits = 0;
        unsigned marks = 0;
        std::size_t count = count_;
        bool blank = blank_;
        const unsigned char skipped = utf8 ? detail::Continuation : 0;
        for (const char c : text) {
            const unsigned char kind = detail::TextClasses[static_cast<unsigned char>(c)];
            if (kind & detail::Blank) {
                blank = count > 0; // blanks at the start and the end are not shown
                leadingBlank_ = leadingBlank_ || count == 0;
                continue;
            }
            digits += (kind & detail::Digit) >> 2;
            marks |= kind;
            if (!(kind & skipped)) {
                count += blank ? 2 : 1;
                blank = false;
            }
        }
        count_ = count;
        blank_ = blank;
        return {digits, (marks & detail::Mark) != 0, false};
    }
    std::size_t count() const { return count_; }

    // Whether a capped counter has stopped counting.
    bool full() const { return capped_ && count_ > MostSummaryCharacters; }

    // Adds the count of the text that follows this one, counted on its own: a run of blanks where
    // the two meet is one character, as it would have been counted here.
    void join(const TextCounter& later)
    {
        if (count_ > 0 && later.count_ > 0 && (blank_ || later.leadingBlank_))
            ++count_;
        if (count_ == 0)
            leadingBlank_ = leadingBlank_ || later.leadingBlank_;
        count_ += later.count_;
        blank_ = later.count_ > 0 ? later.blank_ : blank_ || (count_ > 0 && later.leadingBlank_);
    }

private:
    bool capped_;
    std::size_t count_ = 0;
    bool blank_ = false;        // a run of blanks before the next character
    bool leadingBlank_ = false; // blanks came before the first character
};

} // namespace adpage::check
