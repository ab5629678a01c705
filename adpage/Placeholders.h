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

} // namespace adpage
