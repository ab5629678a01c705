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
    std::string_view text; // as the template writes it: "%name%"
    std::string_view what; // what the page gets in its place, with its verb

    // Between the percent signs: "name".
    constexpr std::string_view word() const { return text.substr(1, text.size() - 2); }
};

inline constexpr auto Placeholders = std::to_array<PlaceholderText>({
    {"%name%", "the name of the item is"},
    {"%description%", "the description is"},
    {"%shipping%", "the shipping details are"},
    {"%condition%", "the condition is"},
    {"%email%", "the e-mail address is"},
    {"%picture%", "the picture links are"},
    {"%auction%", "the address of other auctions is"},
    {"%body%", "the body tag with the colours and the background image is"},
    {"%image%", "the image to show is"},
});
static_assert(Placeholders.size() == std::size_t(Placeholder::Image) + 1);

constexpr const PlaceholderText& placeholder(Placeholder which)
{
    return Placeholders[std::size_t(which)];
}

} // namespace adpage
