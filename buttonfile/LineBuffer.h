#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace buttonfile {

// The lines of a button file, held the way a multi-line text control holds them: Save collects
// its lines here and writes them out, Load fills it from a file's bytes and reads the lines back.
class LineBuffer
{
public:
    // A line is read back as at most this many characters; the buffer itself keeps it whole.
    static constexpr std::size_t MaxLineLength = 4096;

    LineBuffer() = default;

    // Splits the bytes into lines at every CR LF, every lone CR and every lone LF, so CR CR and
    // LF CR each end two lines. The text ends at the first NUL byte. A last line without a line
    // end is still a line, while a line end at the very end starts no new line: "a\r\n" is the
    // one line "a", "a\r\n\r\n" is "a" and "", and no bytes at all are no lines.
    static LineBuffer fromBytes(std::string_view bytes);

    // Every line followed by CR LF; no bytes for an empty buffer.
    std::string toBytes() const;

    void clear() { lines_.clear(); }
    void append(std::string_view line) { lines_.emplace_back(line); }
    std::size_t lineCount() const { return lines_.size(); }
    // Keeps the first `count` lines.
    void truncate(std::size_t count)
    {
        if (count < lines_.size())
            lines_.resize(count);
    }

    // Line `number`, counted from 1, cut to its first MaxLineLength characters. A number beyond
    // the last line (or 0) gives the empty text.
    std::string_view line(std::size_t number) const;

private:
    std::vector<std::string> lines_;
};

} // namespace buttonfile
