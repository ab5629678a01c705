/*
 * Converts between a file's bytes and numbered lines, tolerating mixed line ends on input and
 * writing only CR LF.
 */
#include "buttonfile/LineBuffer.h"

#include <algorithm>

namespace buttonfile {

LineBuffer LineBuffer::fromBytes(std::string_view bytes)
{
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);

    LineBuffer buffer;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // With no line end left the search gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
        buffer.lines_.emplace_back(bytes.substr(at, end - at));
        if (end == bytes.size())
            break;
        // One line end: CR LF, or else a lone CR or a lone LF.
        const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        // In "a\r\nb" end is 1 and at becomes 3; stepping by 1 would add an empty line.
        at = end + (crLf ? 2 : 1);
    }
    return buffer;
}

std::string LineBuffer::toBytes() const
{
    std::string bytes;
    for (const std::string& line : lines_) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

std::string_view LineBuffer::line(std::size_t number) const
{
    if (number == 0 || number > lines_.size())
        return {};
    // The view points into lines_, so the buffer must outlive it.
    return std::string_view(lines_[number - 1]).substr(0, MaxLineLength);
}

} // namespace buttonfile
