/*
 * Turns the names of HTML elements and attributes into the enum values the page scan switches on.
 * Two hand-kept lists of elements, one giving an Element and one naming those that end a run of
 * text, are merged at compile time into a single array without their overlap, and a look-up table
 * is built over it. Attributes have one list and one table of their own. The element functions all
 * go through elementKind, so a name missing from both lists comes out as Other and as not breaking
 * text. Nothing here changes at run time, so calls may come in any order.
 */
#include "pagecheck/ScanNames.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace adpage::check {
namespace {

struct ElementName
{
    ShortName name;
    Element element;
};

// Several names may share one Element, as video, audio, source and track share Media. Whether a
// name breaks text is not decided here but by its presence in BreakingNames, so "video" and
// "source" give the same Element and yet differ in breaksText.
constexpr ElementName ElementNames[] = {
    {ShortName::of("a"), Element::A},
    {ShortName::of("img"), Element::Img},
    {ShortName::of("div"), Element::Div},
    {ShortName::of("span"), Element::Span},
    {ShortName::of("li"), Element::Li},
    {ShortName::of("br"), Element::Br},
    {ShortName::of("ul"), Element::Ul},
    {ShortName::of("ol"), Element::Ol},
    {ShortName::of("link"), Element::Link},
    {ShortName::of("script"), Element::Script},
    {ShortName::of("style"), Element::Style},
    {ShortName::of("form"), Element::Form},
    {ShortName::of("iframe"), Element::Iframe},
    {ShortName::of("frame"), Element::Frame},
    {ShortName::of("frameset"), Element::Frameset},
    {ShortName::of("object"), Element::Object},
    {ShortName::of("embed"), Element::Embed},
    {ShortName::of("applet"), Element::Applet},
    {ShortName::of("image"), Element::Image},
    {ShortName::of("input"), Element::Input},
    {ShortName::of("video"), Element::Media},
    {ShortName::of("audio"), Element::Media},
    {ShortName::of("source"), Element::Media},
    {ShortName::of("track"), Element::Media},
    {ShortName::of("area"), Element::Area},
    {ShortName::of("feimage"), Element::FeImage},
    {ShortName::of("use"), Element::Use},
    {ShortName::of("base"), Element::Base},
    {ShortName::of("meta"), Element::Meta},
    {ShortName::of("set"), Element::Set},
    {ShortName::of("animate"), Element::Animate},
};

struct BreakingName
{
    ShortName name;
};

// A name that stands only here, such as "address", gets Element::Other with breaksText true. One
// that is also in ElementNames, such as "applet", keeps its Element. List a name once: the merge
// below drops overlap between the two lists, not repeats within one.
constexpr BreakingName BreakingNames[] = {{ShortName::of("address")}, {ShortName::of("applet")},
    {ShortName::of("article")}, {ShortName::of("aside")}, {ShortName::of("audio")},
    {ShortName::of("base")}, {ShortName::of("blockquote")}, {ShortName::of("body")},
    {ShortName::of("br")}, {ShortName::of("button")}, {ShortName::of("canvas")},
    {ShortName::of("caption")}, {ShortName::of("center")}, {ShortName::of("col")},
    {ShortName::of("colgroup")}, {ShortName::of("datalist")}, {ShortName::of("dd")},
    {ShortName::of("details")}, {ShortName::of("dialog")}, {ShortName::of("dir")},
    {ShortName::of("div")}, {ShortName::of("dl")}, {ShortName::of("dt")}, {ShortName::of("embed")},
    {ShortName::of("fieldset")}, {ShortName::of("figcaption")}, {ShortName::of("figure")},
    {ShortName::of("footer")}, {ShortName::of("form")}, {ShortName::of("frame")},
    {ShortName::of("frameset")}, {ShortName::of("h1")}, {ShortName::of("h2")},
    {ShortName::of("h3")}, {ShortName::of("h4")}, {ShortName::of("h5")}, {ShortName::of("h6")},
    {ShortName::of("head")}, {ShortName::of("header")}, {ShortName::of("hgroup")},
    {ShortName::of("hr")}, {ShortName::of("html")}, {ShortName::of("iframe")},
    {ShortName::of("image")}, {ShortName::of("img")}, {ShortName::of("input")},
    {ShortName::of("legend")}, {ShortName::of("li")}, {ShortName::of("link")},
    {ShortName::of("listing")}, {ShortName::of("main")}, {ShortName::of("map")},
    {ShortName::of("marquee")}, {ShortName::of("math")}, {ShortName::of("menu")},
    {ShortName::of("meta")}, {ShortName::of("meter")}, {ShortName::of("nav")},
    {ShortName::of("noembed")}, {ShortName::of("noframes")}, {ShortName::of("noscript")},
    {ShortName::of("object")}, {ShortName::of("ol")}, {ShortName::of("optgroup")},
    {ShortName::of("option")}, {ShortName::of("output")}, {ShortName::of("p")},
    {ShortName::of("picture")}, {ShortName::of("plaintext")}, {ShortName::of("pre")},
    {ShortName::of("progress")}, {ShortName::of("script")}, {ShortName::of("search")},
    {ShortName::of("section")}, {ShortName::of("select")}, {ShortName::of("style")},
    {ShortName::of("summary")}, {ShortName::of("svg")}, {ShortName::of("table")},
    {ShortName::of("tbody")}, {ShortName::of("td")}, {ShortName::of("template")},
    {ShortName::of("textarea")}, {ShortName::of("tfoot")}, {ShortName::of("th")},
    {ShortName::of("thead")}, {ShortName::of("title")}, {ShortName::of("tr")},
    {ShortName::of("ul")}, {ShortName::of("video")}, {ShortName::of("xmp")}};

// Both lists in one table, so that one look-up tells both.
struct KnownElement
{
    ShortName name;
    ElementKind kind;
};

// A linear search, used only while the compiler builds the merged array; look-ups at run time go
// through ElementTable.
constexpr bool breaks(const ShortName& name)
{
    return std::any_of(std::begin(BreakingNames), std::end(BreakingNames),
        [&](const BreakingName& entry) { return entry.name == name; });
}

constexpr bool listed(const ShortName& name)
{
    return std::any_of(std::begin(ElementNames), std::end(ElementNames),
        [&](const ElementName& entry) { return entry.name == name; });
}

// The size of the merged array: every row of ElementNames plus the breaking names not among them.
// "applet" adds nothing, since it is already counted, while "address" adds one.
constexpr std::size_t KnownElements = [] {
    std::size_t count = std::size(ElementNames);
    for (const BreakingName& entry : BreakingNames)
        count += listed(entry.name) ? 0 : 1;
    return count;
}();

// Fills exactly the slots counted above, because both steps leave out a breaking name by the same
// listed() test. If the two tests drifted apart, either empty entries would remain at the end or a
// write past the array would stop the build.
constexpr std::array<KnownElement, KnownElements> KnownElementNames = [] {
    std::array<KnownElement, KnownElements> known{};
    std::size_t i = 0;
    for (const ElementName& entry : ElementNames)
        known[i++] = {entry.name, {entry.element, breaks(entry.name)}};
    // The overlap was entered by the first loop with its Element and its breaksText, so only the
    // names without an Element of their own are left.
    for (const BreakingName& entry : BreakingNames) {
        if (!listed(entry.name))
            known[i++] = {entry.name, {Element::Other, true}};
    }
    return known;
}();

constexpr NameTable ElementTable(KnownElementNames);

struct AttributeName
{
    ShortName name;
    Attribute attribute;
};

// Names that the scan treats alike share a value: "imagesrcset" is handled as Srcset, and "to",
// "from" and "by" all as To. The caller can't tell from the result which of them was written.
constexpr AttributeName AttributeNames[] = {
    {ShortName::of("href"), Attribute::Href},
    {ShortName::of("src"), Attribute::Src},
    {ShortName::of("alt"), Attribute::Alt},
    {ShortName::of("style"), Attribute::Style},
    {ShortName::of("srcset"), Attribute::Srcset},
    {ShortName::of("background"), Attribute::Background},
    {ShortName::of("rel"), Attribute::Rel},
    {ShortName::of("lowsrc"), Attribute::Src},
    {ShortName::of("dynsrc"), Attribute::Src},
    {ShortName::of("poster"), Attribute::Poster},
    {ShortName::of("data"), Attribute::Data},
    {ShortName::of("xlink:href"), Attribute::XlinkHref},
    {ShortName::of("vocab"), Attribute::Vocab},
    {ShortName::of("typeof"), Attribute::Typeof},
    {ShortName::of("property"), Attribute::Property},
    {ShortName::of("values"), Attribute::Values},
    {ShortName::of("imagesrcset"), Attribute::Srcset},
    {ShortName::of("http-equiv"), Attribute::HttpEquiv},
    {ShortName::of("content"), Attribute::Content},
    {ShortName::of("attributename"), Attribute::AttributeName},
    {ShortName::of("to"), Attribute::To},
    {ShortName::of("from"), Attribute::To},
    {ShortName::of("by"), Attribute::To},
    {ShortName::of("value"), Attribute::Value},
    {ShortName::of("type"), Attribute::Type},
};

constexpr NameTable AttributeTable(AttributeNames);

} // namespace

ElementKind elementKind(const ShortName& name)
{
    // Other alone does not mean an unknown name: "p" gives Other with breaksText true, an unlisted
    // name gives Other with false.
    const KnownElement* found = ElementTable.find(name);
    return found ? found->kind : ElementKind{};
}

Element elementOf(const ShortName& name)
{
    return elementKind(name).element;
}

bool breaksText(const ShortName& name)
{
    return elementKind(name).breaksText;
}

Attribute attributeOf(std::string_view name, const char* end)
{
    // ofReadable is chosen only when ShortName::Longest bytes from the start of the name lie
    // before `end`, even if the name itself is shorter. A name close to the end of the page takes
    // the other way, so that no bytes behind the page are needed. `end` must therefore belong to
    // the same buffer as `name`.
    const ShortName key = name.data() + ShortName::Longest <= end ? ShortName::ofReadable(name)
                                                                  : ShortName::of(name);
    const AttributeName* found = AttributeTable.find(key);
    return found ? found->attribute : Attribute::Other;
}

bool isEventAttribute(std::string_view name)
{
    // The length test keeps out a bare "on", for which all_of below would be true over an empty
    // range.
    if (name.size() < 3 || !text::startsWithIgnoringCase(name, "on"))
        return false;
    // Only the shape counts, there is no list of events: "onclick" passes, "on-click" and
    // "onclick2" do not.
    return std::all_of(name.begin() + 2, name.end(), text::isAlpha);
}

} // namespace adpage::check
