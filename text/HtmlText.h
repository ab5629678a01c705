#pragma once

#include <string>
#include <string_view>

namespace text {

// A value shown as text on a page: "&", "<", ">" and the double quote written as HTML entities,
// so that it can stand between tags and in a quoted attribute.
std::string htmlText(std::string_view text);

// Windows-1252 markup made to mean the same in a page of any encoding: every character beyond
// ASCII becomes a numeric character reference ("&#8212;"), which a browser reads back as that
// character in an attribute value and between tags alike. Markup meant for a UTF-8 page would
// otherwise carry bytes that are not UTF-8 ("\x97" for the em dash).
std::string asciiMarkup(std::string_view windows1252);

} // namespace text
