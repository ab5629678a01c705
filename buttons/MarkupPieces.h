#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace buttons::detail {

// Joins the pieces of a markup with nothing between them, in one allocation.
inline std::string joinPieces(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string markup;
    markup.reserve(size);
    for (std::string_view piece : pieces)
        markup += piece;
    return markup;
}

// The image submit input that every order button ends its visible part with; the address goes
// between these two texts.
inline constexpr std::string_view ImageInputStart = "<input type=\"image\" src=\"";
inline constexpr std::string_view ImageInputEnd
    = "\" border=\"0\" name=\"submit\" alt=\"Make payments with quorvin - it's fast, free and "
      "secure!\">";

// The closing text of a hidden input that carries a field.
inline constexpr std::string_view ValueEnd = "\">";

inline constexpr std::string_view backgroundInput(bool black)
{
    return black ? "<input type=\"hidden\" name=\"cs\" value=\"1\">"
                 : "<input type=\"hidden\" name=\"cs\" value=\"0\">";
}

} // namespace buttons::detail
