#pragma once

#include "buttons/AttributeValue.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace buttons::detail {

// One piece of a markup: fixed text, taken as it stands, or a value that goes between the
// quotes of an attribute and is escaped there.
struct Piece
{
    constexpr Piece(std::string_view fixed)
        : text(fixed)
    { }
    constexpr Piece(const char* fixed)
        : text(fixed)
    { }
    Piece(const std::string& fixed)
        : text(fixed)
    { }

    std::string_view text;
    bool isValue = false;
};

// A value for between an attribute's quotes.
inline Piece value(std::string_view text)
{
    Piece piece(text);
    piece.isValue = true;
    return piece;
}

// Joins the pieces of a markup with nothing between them, in one allocation.
inline std::string joinPieces(std::initializer_list<Piece> pieces)
{
    std::size_t size = 0;
    for (const Piece& piece : pieces)
        size += piece.isValue ? escapedAttributeSize(piece.text) : piece.text.size();
    std::string markup;
    markup.reserve(size);
    for (const Piece& piece : pieces) {
        if (piece.isValue)
            appendAttributeValue(markup, piece.text);
        else
            markup += piece.text;
    }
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

// The hidden input that names the button's currency, there only when the page has one: a button
// without it is charged in the service's default currency, and its markup stays as it always was.
struct CurrencyInput
{
    explicit CurrencyInput(std::string_view code)
        : start(code.empty() ? "" : "<input type=\"hidden\" name=\"currency_code\" value=\"")
        , code(code)
        , end(code.empty() ? "" : ValueEnd)
    { }

    std::string_view start;
    std::string_view code;
    std::string_view end;
};

inline constexpr std::string_view backgroundInput(bool black)
{
    return black ? "<input type=\"hidden\" name=\"cs\" value=\"1\">"
                 : "<input type=\"hidden\" name=\"cs\" value=\"0\">";
}

} // namespace buttons::detail
