/*
 * Writes a value for a double-quoted HTML attribute, and computes the length of that text without
 * building it.
 */
#include "buttons/AttributeValue.h"

namespace buttons {

std::size_t escapedAttributeSize(std::string_view value)
{
    std::size_t size = value.size();
    for (char ch : value) {
        if (ch == '&')
            size += 4; // "&amp;"
        else if (ch == '"')
            size += 5; // "&quot;"
    }
    return size;
}

void appendAttributeValue(std::string& out, std::string_view value)
{
    // start is the first byte not yet copied; for A&B the loop appends A and the entity, and the
    // last append adds B.
    std::size_t start = 0;
    for (std::size_t at = value.find_first_of("&\""); at != std::string_view::npos;
         at = value.find_first_of("&\"", start)) {
        out.append(value, start, at - start);
        out += value[at] == '&' ? "&amp;" : "&quot;";
        start = at + 1;
    }
    out.append(value, start);
}

} // namespace buttons
