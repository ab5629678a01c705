/*
 * Writes the low three bytes of a colour in hexadecimal, lowest byte first, so 0x0000FF gives
 * "#FF0000".
 */
#include "listing/ColorToHtml.h"

namespace adpage {

std::string ColorToHtml(std::uint32_t color)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift : {0, 8, 16}) {
        const unsigned byte = (color >> shift) & 0xFFu;
        text += digits[byte >> 4];
        text += digits[byte & 0xFu];
    }
    return text;
}

} // namespace adpage
