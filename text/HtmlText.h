#pragma once

#include <string>
#include <string_view>

namespace text {

// A value shown as text on a page: "&", "<", ">" and the double quote written as HTML entities,
// so that it can stand between tags and in a quoted attribute.
std::string htmlText(std::string_view text);

} // namespace text
