#pragma once

// What the tree builder knows of each element by its lower-case name: the rules of the HTML
// standard that decide which elements are open, in which namespace, and how the tokenizer reads
// what follows a start tag. HTML's rules and the foreign ones share the names, so one entry holds
// both.

#include "html/ShortName.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace adpage::element {

enum Trait : std::uint32_t {
    Void = 1u << 0,        // no content, never open
    RawTextEl = 1u << 1,   // style, xmp, iframe, noembed, noframes, noscript
    RcDataEl = 1u << 2,    // title, textarea
    ScriptEl = 1u << 3,    // script
    PlainTextEl = 1u << 4, // plaintext
    Special = 1u << 5,     // the standard's "special" category
    Scope = 1u << 6,       // ends the default scope
    ButtonScope = 1u << 7, // button
    ListScope = 1u << 8,   // ol, ul
    TableScope = 1u << 9,  // html, table, template
    ClosesP = 1u << 10,    // closes an open <p>
    ListItem = 1u << 11,   // li
    DescItem = 1u << 12,   // dd, dt
    Heading = 1u << 13,    // h1 to h6
    TablePart = 1u << 14,  // ignored outside a table
    Cell = 1u << 15,       // td, th
    Row = 1u << 16,        // tr
    RowGroup = 1u << 17,   // tbody, thead, tfoot
    Ignored = 1u << 18,    // html, head, body, frameset: no element of their own in a page's body
    Breakout = 1u << 19,   // a start tag that leaves <svg> and <math>
    Font = 1u << 20,       // leaves them with a color, face or size attribute
    SvgRoot = 1u << 21,
    MathRoot = 1u << 22,
    SvgHtmlPoint = 1u << 23,  // foreignObject, desc, title: hold HTML inside <svg>
    MathTextPoint = 1u << 24, // mi, mo, mn, ms, mtext: hold HTML inside <math>
    AnnotationXml = 1u << 25, // holds <svg>, or HTML with encoding="text/html"
    MathGlyph = 1u << 26,     // mglyph, malignmark: MathML inside the text points
    TableEl = 1u << 27,       // table
    LiTransparent = 1u << 28, // address, div, p: an open li is closed through them
    BreakoutEnd = 1u << 29,   // </br>, </p> leave <svg> and <math>
    // Of open elements only:
    HtmlPoint = 1u << 30, // holds HTML: the SVG ones, annotation-xml with an HTML encoding
};

inline constexpr std::uint32_t RawTextKinds = RawTextEl | RcDataEl | ScriptEl | PlainTextEl;

struct ElementName
{
    std::string_view name;
    std::uint32_t traits;
};

// The table's entry for the name; an entry without traits for any other name.
const ElementName& lookUp(const ShortName& name);

// A tag name in lower case as the open elements remember it: packed, or for a name longer than
// any known one a hash of it (with size 0, so that it differs from every packed name). `end` is
// the end of the page the name is in.
ShortName keyOf(std::string_view name, const char* end);

inline constexpr ShortName NameP = ShortName::of("p");
inline constexpr ShortName NameLi = ShortName::of("li");
inline constexpr ShortName NameDd = ShortName::of("dd");
inline constexpr ShortName NameDt = ShortName::of("dt");
inline constexpr ShortName NameButton = ShortName::of("button");

// How far down the open elements one end tag looks: an end tag in a page whose open elements go
// deeper than this is judged by the innermost ones, so that no page can make every tag walk the
// whole stack.
inline constexpr std::size_t LongestWalk = 64;

} // namespace adpage::element
