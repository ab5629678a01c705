#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace adpage {

// The nine placeholders a template may hold, in the order the filler replaces them.
enum class Placeholder {
    Name,
    Description,
    Shipping,
    Condition,
    Email,
    Picture,
    Auction,
    Body,
    Image
};

struct PlaceholderText
{
    std::string_view text;    // as the template writes it: "%name%"
    std::string_view what;    // what the page gets in its place, with its verb
    std::string_view becomes; // for a person writing a template: what takes its place

    // Between the percent signs: "name".
    constexpr std::string_view word() const { return text.substr(1, text.size() - 2); }
};

inline constexpr auto Placeholders = std::to_array<PlaceholderText>({
    {"%name%", "the name of the item is", "the item's name"},
    {"%description%", "the description is", "the item's description, line breaks kept"},
    {"%shipping%", "the shipping details are", "the shipping details"},
    {"%condition%", "the condition is", "the item's condition"},
    {"%email%", "the e-mail address is", "your e-mail address"},
    {"%picture%", "the picture links are", "the next picture link in list order, or nothing"},
    {"%auction%", "the address of other auctions is", "the address of your other auctions"},
    {"%body%", "the body tag with the colours and the background image is",
        "the <body> tag with the colours and background picture"},
    {"%image%", "the image to show is", "the <img> tag of the image to show, or nothing"},
});
static_assert(Placeholders.size() == std::size_t(Placeholder::Image) + 1);

constexpr const PlaceholderText& placeholder(Placeholder which)
{
    return Placeholders[std::size_t(which)];
}

constexpr bool firstLettersDiffer()
{
    for (std::size_t a = 0; a < Placeholders.size(); ++a) {
        for (std::size_t b = a + 1; b < Placeholders.size(); ++b) {
            if (Placeholders[a].word()[0] == Placeholders[b].word()[0])
                return false;
        }
    }
    return true;
}
static_assert(firstLettersDiffer(), "placeholderAt tells the placeholders by their first letter");

// The placeholder whose word and closing percent sign `rest` (the text after a percent sign)
// begins with, as an index into Placeholders, or npos. The nine differ in their first letter, so
// one comparison decides.
inline std::size_t placeholderAt(std::string_view rest)
{
    static constexpr std::array<unsigned char, 256> ByFirstLetter = [] {
        std::array<unsigned char, 256> table{};
        for (std::size_t k = 0; k < Placeholders.size(); ++k)
            table[static_cast<unsigned char>(Placeholders[k].word()[0])]
                = static_cast<unsigned char>(k + 1);
        return table;
    }();
    constexpr std::size_t None = std::string_view::npos;
    if (rest.empty())
        return None;
    const std::size_t entry = ByFirstLetter[static_cast<unsigned char>(rest[0])];
    if (entry == 0)
        return None;
    const std::string_view word = Placeholders[entry - 1].word();
    const bool whole = rest.size() > word.size() && rest[word.size()] == '%'
        && rest.substr(0, word.size()) == word;
    return whole ? entry - 1 : None;
}

} // namespace adpage
