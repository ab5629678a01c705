/*
 * Answers what is known of a tag name from one constant table. keyOf turns a name in any letter
 * case into a fixed-size key, and lookUp finds the table's entry by that key, so a caller makes
 * the key once and can use it both for the lookup and to compare open elements. The table and the
 * index over it are constants, so a reference to an entry stays valid for the whole run.
 */
#include "html/ElementTraits.h"

#include "text/Ascii.h"

#include <array>
#include <iterator>

namespace adpage::element {
namespace {

// An entry holds the bits of all namespaces at once and the caller picks those that count: title
// is RcDataEl in HTML but SvgHtmlPoint inside <svg>. Names are in lower case and rising byte
// order, so a new one goes in its sorted place ("annotation-xml" before "applet"); anywhere else
// the build stops.
constexpr ElementName ElementNames[] = {
    {"address", Special | ClosesP | LiTransparent},
    {"annotation-xml", AnnotationXml},
    {"applet", Special | Scope},
    {"area", Special | Void},
    {"article", Special | ClosesP},
    {"aside", Special | ClosesP},
    {"b", Breakout},
    {"base", Special | Void},
    {"basefont", Special | Void},
    {"bgsound", Special | Void},
    {"big", Breakout},
    {"blockquote", Special | ClosesP | Breakout},
    {"body", Special | Ignored | Breakout},
    {"br", Special | Void | Breakout | BreakoutEnd},
    {"button", Special | ButtonScope},
    {"caption", Special | Scope | TablePart},
    {"center", Special | ClosesP | Breakout},
    {"code", Breakout},
    {"col", Special | Void | TablePart},
    {"colgroup", Special | TablePart},
    {"dd", Special | DescItem | Breakout},
    {"desc", SvgHtmlPoint},
    {"details", Special | ClosesP},
    {"dialog", ClosesP},
    {"dir", Special | ClosesP},
    {"div", Special | ClosesP | Breakout | LiTransparent},
    {"dl", Special | ClosesP | Breakout},
    {"dt", Special | DescItem | Breakout},
    {"em", Breakout},
    {"embed", Special | Void | Breakout},
    {"fieldset", Special | ClosesP},
    {"figcaption", Special | ClosesP},
    {"figure", Special | ClosesP},
    {"font", Font},
    {"footer", Special | ClosesP},
    {"foreignobject", SvgHtmlPoint},
    {"form", Special | ClosesP},
    {"frame", Special | Void},
    {"frameset", Special | Ignored},
    {"h1", Special | ClosesP | Heading | Breakout},
    {"h2", Special | ClosesP | Heading | Breakout},
    {"h3", Special | ClosesP | Heading | Breakout},
    {"h4", Special | ClosesP | Heading | Breakout},
    {"h5", Special | ClosesP | Heading | Breakout},
    {"h6", Special | ClosesP | Heading | Breakout},
    {"head", Special | Ignored | Breakout},
    {"header", Special | ClosesP},
    {"hgroup", Special | ClosesP},
    {"hr", Special | Void | ClosesP | Breakout},
    {"html", Special | Ignored | Scope | TableScope},
    {"i", Breakout},
    {"iframe", Special | RawTextEl},
    {"image", Void}, // an <img> in HTML
    {"img", Special | Void | Breakout},
    {"input", Special | Void},
    {"keygen", Void},
    {"li", Special | ListItem | Breakout},
    {"link", Special | Void},
    {"listing", Special | ClosesP | Breakout},
    {"main", Special | ClosesP},
    {"malignmark", MathGlyph},
    {"marquee", Special | Scope},
    {"math", MathRoot},
    {"menu", Special | ClosesP | Breakout},
    {"meta", Special | Void | Breakout},
    {"mglyph", MathGlyph},
    {"mi", MathTextPoint},
    {"mn", MathTextPoint},
    {"mo", MathTextPoint},
    {"ms", MathTextPoint},
    {"mtext", MathTextPoint},
    {"nav", Special | ClosesP},
    {"nobr", Breakout},
    {"noembed", Special | RawTextEl},
    {"noframes", Special | RawTextEl},
    {"noscript", Special | RawTextEl}, // as a browser with scripting on reads it
    {"object", Special | Scope},
    {"ol", Special | ClosesP | ListScope | Breakout},
    {"p", Special | ClosesP | Breakout | LiTransparent | BreakoutEnd},
    {"param", Special | Void},
    {"plaintext", Special | ClosesP | PlainTextEl},
    {"pre", Special | ClosesP | Breakout},
    {"ruby", Breakout},
    {"s", Breakout},
    {"script", Special | ScriptEl},
    {"search", Special | ClosesP},
    {"section", Special | ClosesP},
    {"small", Breakout},
    {"source", Special | Void},
    {"span", Breakout},
    {"strike", Breakout},
    {"strong", Breakout},
    {"style", Special | RawTextEl},
    {"sub", Breakout},
    {"summary", Special | ClosesP},
    {"sup", Breakout},
    {"svg", SvgRoot},
    {"table", Special | ClosesP | Scope | TableScope | TableEl | Breakout},
    {"tbody", Special | TablePart | RowGroup},
    {"td", Special | Scope | TablePart | Cell},
    {"template", Special | Scope | TableScope},
    {"textarea", Special | RcDataEl},
    {"tfoot", Special | TablePart | RowGroup},
    {"th", Special | Scope | TablePart | Cell},
    {"thead", Special | TablePart | RowGroup},
    {"title", Special | RcDataEl | SvgHtmlPoint},
    {"tr", Special | TablePart | Row},
    {"track", Special | Void},
    {"tt", Breakout},
    {"u", Breakout},
    {"ul", Special | ClosesP | ListScope | Breakout},
    {"var", Breakout},
    {"wbr", Special | Void},
    {"xmp", Special | ClosesP | RawTextEl},
};

// Equal neighbours fail as well, so the assertion below also rules out a name listed twice, whose
// traits would be split over two entries.
constexpr bool sortedByName()
{
    for (std::size_t i = 1; i < std::size(ElementNames); ++i) {
        if (!(ElementNames[i - 1].name < ElementNames[i].name))
            return false;
    }
    return true;
}
static_assert(sortedByName());

struct KnownElement
{
    ShortName name;
    const ElementName* entry = nullptr;
};

// Pairs each packed name with a pointer to its entry, which holds because the table has static
// storage. The size follows the table, so a new element needs only its line above.
constexpr NameTable KnownElements([] {
    std::array<KnownElement, std::size(ElementNames)> known{};
    for (std::size_t i = 0; i < known.size(); ++i)
        known[i] = {ShortName::of(ElementNames[i].name), &ElementNames[i]};
    return known;
}());

} // namespace

// A miss gives one shared entry with an empty name and traits 0, so callers test bits without a
// null check. Whoever uses the entry's name must expect it to be empty.
const ElementName& lookUp(const ShortName& name)
{
    static constexpr ElementName Unknown{};
    const KnownElement* found = KnownElements.find(name);
    return found ? *found->entry : Unknown;
}

ShortName keyOf(std::string_view name, const char* end)
{
    // ofReadable is taken only when Longest bytes from the name's start still lie inside the page,
    // even if the name is shorter. A one-letter name among the page's last bytes goes through of()
    // instead.
    ShortName key = name.data() + ShortName::Longest <= end ? ShortName::ofReadable(name)
                                                            : ShortName::of(name);
    // The hash ignores case, so a long name spelled differently in its start and end tag still
    // gives one key. The length beside it tells apart names whose hashes collide but whose lengths
    // differ.
    if (key.size == 0) {
        key.low = text::hashIgnoringCase(name);
        key.high = name.size();
    }
    return key;
}

} // namespace adpage::element
