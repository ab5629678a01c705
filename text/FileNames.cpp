#include "text/FileNames.h"

#include "text/Ascii.h"
#include "text/Utf8.h"

#include <algorithm>

namespace text {
namespace {

constexpr char32_t NotACharacter = 0xFFFD;

// The character that starts at `at` and the number of its bytes; a byte that starts no valid
// sequence is NotACharacter on its own.
std::pair<char32_t, std::size_t> characterAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const Utf8Lead rule = utf8Lead(lead);
    const auto length = static_cast<std::size_t>(rule.length);
    if (length == 0 || at + length > text.size())
        return {NotACharacter, 1};
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (next < (k == 1 ? rule.lowest : 0x80) || next > (k == 1 ? rule.highest : 0xBF))
            return {NotACharacter, 1};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

// Whether the character goes the way of a blank: ASCII other than letters and digits (a file
// system or a shell cannot take all of it), controls and invisible characters, and the Latin-1
// and general punctuation that separates words. Letters, marks and digits of every script, and
// other signs, stay.
bool separates(char32_t c)
{
    if (c < 0x80)
        return !isAlnum(static_cast<char>(c));
    if (c <= 0xBF) // C1 controls, no-break space, Latin-1 punctuation and symbols
        return c != 0xAA && c != 0xB2 && c != 0xB3 && c != 0xB5 && c != 0xB9 && c != 0xBA
            && (c < 0xBC || c > 0xBE);  // ª ² ³ µ ¹ º ¼ ½ ¾ are letters and digits
    return c == 0xD7 || c == 0xF7       // × ÷
        || (c >= 0x2000 && c <= 0x206F) // spaces, dashes, quotes, direction marks
        || (c >= 0x3000 && c <= 0x3003) // ideographic space, comma and full stop
        || c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFF);
}

} // namespace

std::string fileNamePart(std::string_view utf8Name)
{
    constexpr std::size_t MaxCharacters = 40;
    std::string part;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < utf8Name.size() && characters < MaxCharacters;) {
        const auto [c, length] = characterAt(utf8Name, at);
        if (!separates(c)) {
            part.append(utf8Name.substr(at, length));
            ++characters;
        } else if (!part.empty() && part.back() != '-') {
            part += '-';
            ++characters;
        }
        at += length;
    }
    while (!part.empty() && part.back() == '-')
        part.pop_back();
    return part.empty() ? std::string("item") : part;
}

std::string fileStem(std::size_t number, std::size_t count, std::string_view utf8Name)
{
    std::string digits = std::to_string(number);
    const std::size_t width = std::max<std::size_t>(3, std::to_string(count).size());
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits + '-' + fileNamePart(utf8Name);
}

} // namespace text
