#pragma once

#include "listing/Placeholders.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adpage {

struct AdSettings;

// One value of a page's settings, described once for everything that reads or writes it: the
// table column and the command option that give it, the --help lists, the page check.
struct AdField
{
    enum class Kind {
        Line,        // one line of text
        Lines,       // text whose line breaks become CR LF, as the window's description box has
        Links,       // a list of addresses; a table cell holds them separated by "|" or line breaks
        Colour,      // "#RRGGBB"
        SwitchedLine // one line that also ticks its check box, as ticking it in the window does
    };

    // The column of a table ("BackgroundImage"); the command option is the same name in lower
    // case with "-" between its words ("--background-image").
    std::string_view name;
    Kind kind;
    // The member that holds the value: `text` for every kind but Links, which uses `links`.
    std::string AdSettings::*text = nullptr;
    std::vector<std::string> AdSettings::*links = nullptr;
    // SwitchedLine: the check box that a value ticks.
    bool AdSettings::*switch_ = nullptr;
    // The placeholder whose text the value makes, if any.
    std::optional<Placeholder> fills;
    // One line for a person: what the value is.
    std::string_view help;
    // Whether the value is the seller's own, kept for the next start, or belongs to one item.
    enum class Belongs { Item, Seller } belongs = Belongs::Item;
};

// The lines of the field table, one for each kind.
constexpr AdField oneLine(std::string_view name, std::string AdSettings::*text, Placeholder fills,
    std::string_view help, AdField::Belongs belongs = AdField::Belongs::Item)
{
    return {name, AdField::Kind::Line, text, nullptr, nullptr, fills, help, belongs};
}
constexpr AdField multiLine(std::string_view name, std::string AdSettings::*text, Placeholder fills,
    std::string_view help, AdField::Belongs belongs = AdField::Belongs::Item)
{
    return {name, AdField::Kind::Lines, text, nullptr, nullptr, fills, help, belongs};
}
constexpr AdField linkList(std::string_view name, std::vector<std::string> AdSettings::*links,
    Placeholder fills, std::string_view help, AdField::Belongs belongs = AdField::Belongs::Item)
{
    return {name, AdField::Kind::Links, nullptr, links, nullptr, fills, help, belongs};
}
constexpr AdField switchedLine(std::string_view name, std::string AdSettings::*text,
    bool AdSettings::*switchedOn, Placeholder fills, std::string_view help,
    AdField::Belongs belongs = AdField::Belongs::Item)
{
    return {name, AdField::Kind::SwitchedLine, text, nullptr, switchedOn, fills, help, belongs};
}
// A colour goes into the body tag.
constexpr AdField colour(std::string_view name, std::string AdSettings::*text,
    std::string_view help, AdField::Belongs belongs = AdField::Belongs::Item)
{
    return {name, AdField::Kind::Colour, text, nullptr, nullptr, Placeholder::Body, help, belongs};
}

// Where a value comes from: a table's cell, or one command option.
enum class ValueSource { Cell, Option };

// Sets the field from a value as written. Texts are taken exactly; a one-line kind refuses a line
// break. A cell of picture links holds several, separated by "|" or line breaks (blanks around a
// link and empty links are dropped); an option gives one link as it is, and is given once for
// each. A colour is "#RRGGBB" in hexadecimal digits of either case, kept in upper case as the
// colour dialog writes it. The empty text when the value was taken, else why not.
std::string setField(
    const AdField& field, AdSettings& settings, std::string_view value, ValueSource source);

// Whether the settings give the field a value that puts something on the page: a text that is
// not empty, a link, a ticked check box.
bool isFilled(const AdField& field, const AdSettings& settings);

// The command option's name, without its dashes: "background-image".
std::string optionName(const AdField& field);

// What to write for the field in --help: "text", "URL", "#RRGGBB".
std::string_view valueWords(const AdField& field);

} // namespace adpage
