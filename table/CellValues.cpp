#include "table/CellValues.h"

#include "table/Windows1252.h"

#include <algorithm>

namespace table {
namespace {

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool startsWithIgnoringCase(std::string_view value, std::string_view prefix)
{
    return value.size() >= prefix.size()
        && equalsIgnoringCase(value.substr(0, prefix.size()), prefix);
}

} // namespace

std::string_view trimmed(std::string_view value)
{
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    return value;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return lower(x) == lower(y);
    });
}

std::optional<bool> readFlag(std::string_view value)
{
    value = trimmed(value);
    for (const std::string_view yes : {"yes", "1", "true"}) {
        if (equalsIgnoringCase(value, yes))
            return true;
    }
    for (const std::string_view no : {"no", "0", "false"}) {
        if (equalsIgnoringCase(value, no))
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
        if (number > bound)
            return std::nullopt;
    }
    return number;
}

bool isWebAddress(std::string_view value)
{
    return startsWithIgnoringCase(value, "http://") || startsWithIgnoringCase(value, "https://");
}

bool isOneLine(std::string_view value)
{
    return value.find_first_of("\r\n") == std::string_view::npos;
}

std::string quoted(std::string_view value)
{
    return '"' + windows1252ToUtf8(value) + '"';
}

std::string fileNamePart(std::string_view name)
{
    constexpr std::size_t MaxLength = 40;
    std::string part;
    for (const char c : name) {
        if (part.size() >= MaxLength)
            break;
        if (isAsciiAlnum(c))
            part += c;
        else if (!part.empty() && part.back() != '-')
            part += '-';
    }
    while (!part.empty() && part.back() == '-')
        part.pop_back();
    return part.empty() ? std::string("item") : part;
}

std::string fileStem(std::size_t number, std::size_t count, std::string_view name)
{
    std::string digits = std::to_string(number);
    const std::size_t width = std::max<std::size_t>(3, std::to_string(count).size());
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits + '-' + fileNamePart(name);
}

std::string htmlText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace table
