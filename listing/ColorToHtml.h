#pragma once

#include <cstdint>
#include <string>

namespace adpage {

// The colour text of a swatch colour: "#" and the red, green and blue bytes as two upper-case
// hexadecimal digits each, always seven characters. Red is in bits 0-7, green in bits 8-15 and
// blue in bits 16-23 of the value; the top byte is ignored.
std::string ColorToHtml(std::uint32_t color);

} // namespace adpage
