#pragma once

// Text as a browser shows it to a reader, for the search for contact details: a run of text that
// the browser shows as one (inline tags and comments do not end it) made of the page's pieces,
// with its references decoded, every space-like character a blank and runs of blanks one,
// invisible characters (soft hyphens, zero-width spaces) left out, and the other forms of digits,
// dashes and signs (full-width, Arabic-Indic, en dashes, non-breaking hyphens) as their ASCII
// forms. Each byte of it can be traced back to where it stands in the page.

#include "html/CharacterReferences.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace adpage::check {

// The character a reader takes `c` for: ' ' for a space, 0 for one that shows nothing, the ASCII
// digit, dash or sign of another form of one; else `c`.
char32_t shownAs(char32_t c);

class ShownText
{
public:
    // `utf8`: whether the page's own bytes are UTF-8 (else Windows-1252).
    explicit ShownText(bool utf8)
        : utf8_(utf8)
    { }

    void clear()
    {
        text_.clear();
        anchors_.clear();
        blank_ = true;
    }

    // Appends the page's bytes `raw`, which stand at `offset`, with their references decoded as
    // `context` decodes them unless `asWritten`.
    void append(std::string_view raw, std::size_t offset, bool asWritten,
        ReferenceContext context = ReferenceContext::Text);

    // Appends text in UTF-8 that is not the page's bytes as they stand (decoded from a style
    // sheet's escapes): all of it is placed at `offset`.
    void appendDecoded(std::string_view text, std::size_t offset);

    std::string_view text() const { return text_; }

    // Where in the page the byte at `position` of the text comes from.
    std::size_t pageOffset(std::size_t position) const;

private:
    // Puts `c` (a character, or with `byte` a byte left as it is) from the page's `offset`; with
    // `placed`, what follows until the next anchor comes from that offset too.
    void put(char32_t c, std::size_t offset, bool byte = false, bool placed = false);
    void appendUtf8(std::string_view text, std::size_t offset, bool placed);
    // Appends the span of `raw` from `i` on that shows as it is written; gives its end.
    std::size_t appendPlain(
        std::string_view raw, std::size_t i, std::size_t offset, bool asWritten);

    // From `at` in the text on, byte k comes from `page` + k (or from `page` when `placed`).
    struct Anchor
    {
        std::size_t at;
        std::size_t page;
        bool placed;
    };

    bool utf8_;
    std::string text_;
    std::vector<Anchor> anchors_;
    bool blank_ = true; // the text ends in a blank, or is empty: blanks are left out
    std::string scratch_;
};

} // namespace adpage::check
