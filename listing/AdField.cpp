/*
 * Stores written values in AdSettings and answers questions about a field, mostly by the kind held
 * in the field's variant and the member pointers which that kind carries. Setting a value returns
 * the reason for refusing it, empty on success, and the checks come before the first write. Kinds
 * without a handler of their own fall to the generic `auto` one.
 */
#include "listing/AdField.h"

#include "fields/Overloaded.h"
#include "listing/AdSettings.h"
#include "listing/TemplateFill.h"
#include "table/CellValues.h"

namespace adpage {
namespace {

std::string whyNotOneLine(std::string_view value)
{
    return table::isOneLine(value) ? std::string() : "a line break in a one-line field";
}

std::string setColour(std::string& target, std::string_view value)
{
    // Blanks around the colour go before the length is tested, so " #ff8000 " is stored as
    // "#FF8000". An empty value is refused. The result is built in `upper`, and `target` is
    // written only when all six digits have passed.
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
    // CR LF counts as two separators with an empty piece between them, which is dropped below:
    // "a|b\r\nc" gives a, b and c. For the last piece `end` is the size, so `start` passes it and
    // the loop ends.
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
    return std::visit(fields::Overloaded{
                          [&](OneLine kind) {
                              std::string why = whyNotOneLine(value);
                              if (why.empty())
                                  (settings.*kind.text).assign(value);
                              return why;
                          },
                          [&](MultiLine kind) {
                              // Every line break, CR LF, CR or LF, becomes CR LF.
                              settings.*kind.text = normalizeLineBreaks(value);
                              return std::string();
                          },
                          [&](LinkList kind) {
                              // An option's address is stored whole, so a "|" inside it stays part
                              // of the link. Both branches add to the links already there.
                              if (source == ValueSource::Option)
                                  (settings.*kind.links).emplace_back(value);
                              else
                                  addLinks(settings.*kind.links, value);
                              return std::string();
                          },
                          [&](Colour kind) { return setColour(settings.*kind.text, value); },
                          [&](SwitchedLine kind) {
                              std::string why = whyNotOneLine(value);
                              if (why.empty()) {
                                  settings.*kind.on = true;
                                  (settings.*kind.text).assign(value);
                              }
                              return why;
                          },
                      },
        field.value);
}

// For a switched line the flag decides, not the text: an address whose box is off counts as not
// filled.
bool isFilled(const AdField& field, const AdSettings& settings)
{
    return std::visit(fields::Overloaded{
                          [&](LinkList kind) { return !(settings.*kind.links).empty(); },
                          [&](SwitchedLine kind) { return settings.*kind.on; },
                          [&](auto kind) { return !(settings.*kind.text).empty(); },
                      },
        field.value);
}

bool isTypedText(const AdField& field)
{
    return std::holds_alternative<OneLine>(field.value)
        || std::holds_alternative<MultiLine>(field.value);
}

bool isList(const AdField& field)
{
    return linksOf(field) != nullptr;
}

std::string AdSettings::*textOf(const AdField& field)
{
    // The null handler spells out its return type because the handlers of one visit must all
    // return the same type. The generic one needs a `text` member, so a new kind without it must
    // get its own handler here to compile.
    return std::visit(fields::Overloaded{
                          [](LinkList) -> std::string AdSettings::* { return nullptr; },
                          [](auto kind) { return kind.text; },
                      },
        field.value);
}

std::vector<std::string> AdSettings::*linksOf(const AdField& field)
{
    const LinkList* list = std::get_if<LinkList>(&field.value);
    return list ? list->links : nullptr;
}

std::string optionName(const AdField& field)
{
    std::string option;
    for (const char c : field.name) {
        if (c >= 'A' && c <= 'Z') {
            // The first capital gets no dash, later ones each get one: "BackgroundImage" gives
            // "background-image", and "ItemURL" would give "item-u-r-l".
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
    // The handlers that name a kind win over the `auto` one, which leaves it the one-line and
    // multi-line texts.
    return std::visit(fields::Overloaded{
                          [](LinkList) { return std::string_view("URL"); },
                          [](SwitchedLine) { return std::string_view("URL"); },
                          [](Colour) { return std::string_view("#RRGGBB"); },
                          [](auto) { return std::string_view("text"); },
                      },
        field.value);
}

} // namespace adpage
