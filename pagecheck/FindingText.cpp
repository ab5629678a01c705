/*
 * Words the pieces of a finding: lower-cased names, grouped numbers, and page text cut short with
 * its control bytes replaced.
 */
#include "pagecheck/FindingText.h"

#include "text/Ascii.h"

#include <algorithm>

namespace adpage::check {

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), text::toLower);
    return out;
}

void append(std::string& out, std::string_view text)
{
    out += text;
}

void append(std::string& out, Shortened shortened)
{
    constexpr std::size_t Longest = 80;
    const std::string_view text = shortened.text;
    const std::size_t start = out.size();
    // Three bytes are given up for the dots, so 81 bytes come out as 77 plus "..." and 80 stay
    // whole.
    out += text.substr(0, text.size() <= Longest ? Longest : Longest - 3);
    for (std::size_t i = start; i < out.size(); ++i) {
        if (static_cast<unsigned char>(out[i]) < ' ' || out[i] == '\x7F')
            out[i] = '?';
    }
    if (text.size() > Longest)
        out += "...";
}

std::string shortened(std::string_view text)
{
    std::string out;
    append(out, Shortened{text});
    return out;
}

std::string withThousands(std::size_t number)
{
    std::string digits = std::to_string(number);
    // Going from the right keeps the places still to come in position: 1234567 gets a comma at 4,
    // then at 1.
    for (std::size_t i = digits.size(); i > 3; i -= 3)
        digits.insert(i - 3, 1, ',');
    return digits;
}

std::string plainHttpText(std::string_view what, std::string_view address)
{
    return std::string(what) + " " + shortened(address)
        + " uses plain http://: auction sites want https://";
}

} // namespace adpage::check
