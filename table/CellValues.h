#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace table {

// Readings of the values of a table that are not plain text. Blanks around such a value are
// ignored; letters match without regard to case.

// The value without blanks at either end.
std::string_view trimmed(std::string_view value);

// "yes"/"no", "1"/"0", "true"/"false".
std::optional<bool> readFlag(std::string_view value);

// A count written in decimal digits only, within the bound.
std::optional<std::size_t> readNumber(std::string_view value, std::size_t bound);

// An "http://" or "https://" address.
bool isWebAddress(std::string_view value);

// A text for a one-line field: it holds no line break.
bool isOneLine(std::string_view value);

// The value in double quotes, for messages (UTF-8, from Windows-1252 bytes).
std::string quoted(std::string_view value);

} // namespace table
