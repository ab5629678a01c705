#pragma once

#include "fields/FieldTable.h"
#include "listing/Placeholders.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace adpage {

struct AdSettings;

// The kinds of value of the ad, each with the members that hold it.
struct OneLine // one line of text
{
    std::string AdSettings::*text;
};
struct MultiLine // text whose line breaks become CR LF, as the window's description box has
{
    std::string AdSettings::*text;
};
struct LinkList // a list of addresses; a table cell holds them separated by "|" or line breaks
{
    std::vector<std::string> AdSettings::*links;
};
struct Colour // "#RRGGBB", or empty until a colour is chosen
{
    std::string AdSettings::*text;
};
struct SwitchedLine // one line that also ticks its check box, as ticking it in the window does
{
    std::string AdSettings::*text;
    bool AdSettings::*on;
};
using AdValue = std::variant<OneLine, MultiLine, LinkList, Colour, SwitchedLine>;

// One value of a page's settings, described once for everything that reads or writes it: the
// table column and the command option that give it (the option is the name in lower case with
// "-" between its words, "--background-image"), the --help lists, the window's controls, the
// remembered settings, and the placeholder whose text it makes for the filler and the page
// check.
using AdField = fields::Field<AdSettings, AdValue, Placeholder>;

// Where a value comes from: a table's cell, or one command option.
enum class ValueSource { Cell, Option };

// Sets the field from a value as written. Texts are taken exactly; a one-line kind refuses a line
// break. A cell of picture links holds several, separated by "|" or line breaks (blanks around a
// link and empty links are dropped); an option gives one link as it is, and is given once for
// each. A colour is "#RRGGBB" in hexadecimal digits of either case, kept in upper case as the
// colour dialog writes it. The empty text when the value was taken, else why not, with the
// settings as they were.
std::string setField(
    const AdField& field, AdSettings& settings, std::string_view value, ValueSource source);

// Whether the settings give the field a value that puts something on the page: a text that is
// not empty, a link, a ticked check box.
bool isFilled(const AdField& field, const AdSettings& settings);

// Whether the field is typed text (one line or several), as opposed to links, a colour or a line
// that ticks a box.
bool isTypedText(const AdField& field);

// Whether the field takes several values, one command option each.
bool isList(const AdField& field);

// The member that holds the field's text; null for a list of links.
std::string AdSettings::*textOf(const AdField& field);
// The member that holds the field's links; null for any other kind.
std::vector<std::string> AdSettings::*linksOf(const AdField& field);

// The command option's name, without its dashes: "background-image".
std::string optionName(const AdField& field);

// What to write for the field in --help: "text", "URL", "#RRGGBB".
std::string_view valueWords(const AdField& field);

} // namespace adpage
