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

bool equalsIgnoringCase(std::string_view a, std::string_view b);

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

// The name made safe for a file name: ASCII letters and digits stay, every run of anything else
// becomes one "-", no "-" at either end, at most 40 characters; "item" when nothing is left.
std::string fileNamePart(std::string_view name);

// "NNN-<name>": the record's number (from 1), with at least three digits and as many as the
// largest number needs, so that the files sort in table order.
std::string fileStem(std::size_t number, std::size_t count, std::string_view name);

// A value shown as text on an index page: "&", "<", ">" and the double quote written as HTML
// entities, so that it can stand between tags and in a quoted attribute.
std::string htmlText(std::string_view text);

} // namespace table
