#include "listing/AdField.h"

#include "listing/AdSettings.h"
#include "listing/TemplateFill.h"
#include "table/CellValues.h"

namespace adpage {
namespace {

std::string setLine(std::string& target, std::string_view value)
{
    if (!table::isOneLine(value))
        return "a line break in a one-line field";
    target.assign(value);
    return {};
}

std::string setColour(std::string& target, std::string_view value)
{
    const std::string_view colour = table::trimmed(value);
    bool good = colour.size() == 7 && colour[0] == '#';
    std::string upper = "#";
    for (std::size_t i = 1; good && i < colour.size(); ++i) {
        const char c = colour[i];
        if (c >= 'a' && c <= 'f')
            upper += char(c - 'a' + 'A');
        else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))
            upper += c;
        else
            good = false;
    }
    if (!good)
        return '"' + std::string(value) + "\" is no colour: write #RRGGBB in hexadecimal digits";
    target = upper;
    return {};
}

void addLinks(std::vector<std::string>& links, std::string_view value)
{
    std::size_t start = 0;
    while (start <= value.size()) {
        std::size_t end = value.find_first_of("|\r\n", start);
        if (end == std::string_view::npos)
            end = value.size();
        const std::string_view link = table::trimmed(value.substr(start, end - start));
        if (!link.empty())
            links.emplace_back(link);
        start = end + 1;
    }
}

} // namespace

std::string setField(
    const AdField& field, AdSettings& settings, std::string_view value, ValueSource source)
{
    switch (field.kind) {
    case AdField::Kind::Line:
        return setLine(settings.*field.text, value);
    case AdField::Kind::Lines:
        // Every line break, CR LF, CR or LF, becomes CR LF.
        settings.*field.text = normalizeLineBreaks(value);
        return {};
    case AdField::Kind::Links:
        if (source == ValueSource::Option)
            (settings.*field.links).emplace_back(value);
        else
            addLinks(settings.*field.links, value);
        return {};
    case AdField::Kind::Colour:
        return setColour(settings.*field.text, value);
    case AdField::Kind::SwitchedLine:
        settings.*field.switch_ = true;
        return setLine(settings.*field.text, value);
    }
    return {};
}

bool isFilled(const AdField& field, const AdSettings& settings)
{
    switch (field.kind) {
    case AdField::Kind::Links:
        return !(settings.*field.links).empty();
    case AdField::Kind::SwitchedLine:
        return settings.*field.switch_;
    default:
        return !(settings.*field.text).empty();
    }
}

std::string optionName(const AdField& field)
{
    std::string option;
    for (const char c : field.name) {
        if (c >= 'A' && c <= 'Z') {
            if (!option.empty())
                option += '-';
            option += char(c - 'A' + 'a');
        } else {
            option += c;
        }
    }
    return option;
}

std::string_view valueWords(const AdField& field)
{
    switch (field.kind) {
    case AdField::Kind::Links:
    case AdField::Kind::SwitchedLine:
        return "URL";
    case AdField::Kind::Colour:
        return "#RRGGBB";
    default:
        return "text";
    }
}

} // namespace adpage
