/*
 * Reads flags, numbers and addresses from cell text for the table readers. What cannot be read
 * comes back as an empty optional or false, and the caller words the message.
 */
#include "table/CellValues.h"

#include "text/Ascii.h"
#include "text/Windows1252.h"

#include <algorithm>

namespace table {
namespace { } // namespace

// Removes spaces and tabs only, not line breaks. The result is a view into the caller's text and
// must not outlive it.
std::string_view trimmed(std::string_view value)
{
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    return value;
}

std::optional<bool> readFlag(std::string_view value)
{
    value = trimmed(value);
    for (const std::string_view yes : {"yes", "1", "true"}) {
        if (text::equalsIgnoringCase(value, yes))
            return true;
    }
    for (const std::string_view no : {"no", "0", "false"}) {
        if (text::equalsIgnoringCase(value, no))
            return false;
    }
    return std::nullopt;
}

std::optional<std::size_t> readNumber(std::string_view value, std::size_t bound)
{
    value = trimmed(value);
    if (value.empty())
        return std::nullopt;
    std::size_t number = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + std::size_t(c - '0');
        // Checked after each digit, so a small bound stops a long number well before it could
        // overflow. With a bound of 12, "0012" gives 12 and "130" stops at 13.
        if (number > bound)
            return std::nullopt;
    }
    return number;
}

bool isWebAddress(std::string_view value)
{
    return text::startsWithIgnoringCase(value, "http://")
        || text::startsWithIgnoringCase(value, "https://");
}

bool isOneLine(std::string_view value)
{
    return value.find_first_of("\r\n") == std::string_view::npos;
}

std::string quoted(std::string_view value)
{
    return '"' + text::windows1252ToUtf8(value) + '"';
}

} // namespace table
