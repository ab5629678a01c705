#include "text/FileNames.h"

#include "text/Ascii.h"

#include <algorithm>

namespace text {

std::string fileNamePart(std::string_view name)
{
    constexpr std::size_t MaxLength = 40;
    std::string part;
    for (const char c : name) {
        if (part.size() >= MaxLength)
            break;
        if (isAlnum(c))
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

} // namespace text
