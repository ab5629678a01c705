#pragma once

// Internal to the button files: the two ways of walking a page's layout. Each page describes its
// layout once, as a function template that hands every field in line order to an Io object;
// LayoutWriter turns the fields into lines (Save), LayoutReader sets them from lines (Load).
// So Save and Load cannot disagree about the order of the lines.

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
    explicit LayoutWriter(LineBuffer& buffer)
        : buffer_(buffer)
    { }

    void header(std::string_view header) { buffer_.append(header); }
    // A value is one line of the file. A line break that reached it all the same (CR LF, CR or
    // LF) is written as one blank, so that it cannot shift the lines after it.
    void text(const std::string& value)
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
    void flag(bool value) { buffer_.append(value ? "1" : "0"); }
    void background(buttons::Background value)
    {
        buffer_.append(value == buttons::Background::White ? "1" : "2");
    }
    void unit(buttons::PeriodUnit value) { buffer_.append(std::to_string(position(value))); }
    // The code of the selected choice: its place in the catalogue, counted from 1. A record always
    // holds one of its page's choices; should it not, the line is left empty, which Load reads
    // as "keep the current choice", so the lines after it stay in place.
    void image(buttons::ImageCatalogue catalogue, const buttons::ImageChoice& value)
    {
        const auto at = buttons::indexOf(catalogue, value);
        buffer_.append(at ? std::to_string(*at + 1) : std::string());
    }

private:
    LineBuffer& buffer_;
};

class LayoutReader
{
public:
    // Reading starts at `firstLine`: 2 after a header line, else 1.
    LayoutReader(const LineBuffer& buffer, std::size_t firstLine)
        : buffer_(buffer)
        , next_(firstLine)
    { }

    void text(std::string& value) { value = nextLine(); }
    void flag(bool& value) { value = nextLine() == "1"; }
    void background(buttons::Background& value)
    {
        value = nextLine() == "1" ? buttons::Background::White : buttons::Background::Black;
    }
    void unit(buttons::PeriodUnit& value);
    // A line that equals no code of the catalogue leaves the choice as it was.
    void image(buttons::ImageCatalogue catalogue, buttons::ImageChoice& value);

private:
    std::string_view nextLine() { return buffer_.line(next_++); }

    const LineBuffer& buffer_;
    std::size_t next_;
};

} // namespace buttonfile
