#pragma once

// Internal to the button files: the two ways of walking a page's fields in the order of its field
// table, one line a field. LayoutWriter turns each value into its line (Save), LayoutReader sets
// each value from its line (Load), so Save and Load cannot disagree about the lines.

#include "buttonfile/LineBuffer.h"
#include "buttons/Background.h"
#include "buttons/ImageCatalogue.h"
#include "buttons/ImageChoice.h"
#include "buttons/PeriodUnit.h"

#include <string>
#include <string_view>

namespace buttonfile {

class LayoutWriter
{
public:
    LayoutWriter(LineBuffer& buffer, buttons::ImageCatalogue catalogue)
        : buffer_(buffer)
        , catalogue_(catalogue)
    { }

    // A value is one line of the file. A line break that reached it all the same (CR LF, CR or
    // LF) is written as one blank, so that it cannot shift the lines after it.
    void operator()(const std::string& value)
    {
        if (value.find_first_of("\r\n") == std::string::npos) {
            buffer_.append(value);
            return;
        }
        std::string line;
        line.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
                continue; // CR LF is one line break: its LF becomes the blank
            line += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
        }
        buffer_.append(line);
    }
    void operator()(bool value) { buffer_.append(value ? "1" : "0"); }
    void operator()(buttons::Background value)
    {
        buffer_.append(value == buttons::Background::White ? "1" : "2");
    }
    void operator()(buttons::PeriodUnit value) { buffer_.append(std::to_string(position(value))); }
    // The code of the selected choice: its place in the catalogue, counted from 1. A record always
    // holds one of its page's choices; should it not, the line is left empty, which Load reads
    // as "keep the current choice", so the lines after it stay in place.
    void operator()(const buttons::ImageChoice& value)
    {
        const auto at = buttons::indexOf(catalogue_, value);
        buffer_.append(at ? std::to_string(*at + 1) : std::string());
    }

private:
    LineBuffer& buffer_;
    buttons::ImageCatalogue catalogue_;
};

class LayoutReader
{
public:
    // Reading starts at `firstLine`: 2 after a header line, else 1.
    LayoutReader(const LineBuffer& buffer, std::size_t firstLine, buttons::ImageCatalogue catalogue)
        : buffer_(buffer)
        , next_(firstLine)
        , catalogue_(catalogue)
    { }

    void operator()(std::string& value) { value = nextLine(); }
    void operator()(bool& value) { value = nextLine() == "1"; }
    void operator()(buttons::Background& value)
    {
        value = nextLine() == "1" ? buttons::Background::White : buttons::Background::Black;
    }
    void operator()(buttons::PeriodUnit& value);
    // A line that equals no code of the catalogue leaves the choice as it was.
    void operator()(buttons::ImageChoice& value);

private:
    std::string_view nextLine() { return buffer_.line(next_++); }

    const LineBuffer& buffer_;
    std::size_t next_;
    buttons::ImageCatalogue catalogue_;
};

} // namespace buttonfile
