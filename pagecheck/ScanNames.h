#pragma once

// The elements and attributes the listing rules look at, and the attribute names a tag has shown.

#include "html/ShortName.h"
#include "text/Ascii.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace adpage::check {

// The elements and attributes the scan looks at, by their names in any case.
enum class Element {
    Other,
    Script,
    Style,
    Form,
    Iframe,
    Frame,
    Frameset,
    Object,
    Embed,
    Applet,
    Img,
    Image,
    Input,
    Media,
    A,
    Area,
    Link,
    Div,
    Span,
    Ul,
    Ol,
    Li,
    Br,
    FeImage,
    Use,
    Base,
    Meta,
    Set,     // SVG <set>
    Animate, // SVG <animate>
};

// Those from Src to Style hold addresses; the rest say what a picture, a link or the summary block
// for phones is.
enum class Attribute {
    Other,
    Src, // also lowsrc and dynsrc
    Srcset,
    Background,
    Poster,
    Data,
    Href,
    XlinkHref,
    Style,
    Alt,
    Rel,
    Vocab,
    Typeof,
    Property,
    Values,
    HttpEquiv,
    Content,
    AttributeName, // of an SVG animation
    To,            // an SVG animation's values: to, from, by
    Value,         // of an <input>, which shows it
    Type,
};

Element elementOf(const ShortName& name);

// What an element is to the scan, and whether it ends a run of text (breaksText), in one look-up.
struct ElementKind
{
    Element element = Element::Other;
    bool breaksText = false;
};
ElementKind elementKind(const ShortName& name);

// Whether the element ends a run of text that a browser shows as one: block elements, line
// breaks, table cells, form controls, pictures and the elements not shown at all. Inline
// elements (<span>, <b>, <a>, <wbr>) and names not known do not.
bool breaksText(const ShortName& name);

// `end` is the end of the page the name is in: a name with 16 bytes of the page behind its start
// is packed a word at a time.
Attribute attributeOf(std::string_view name, const char* end);

// "onclick" and the like: "on" and letters.
bool isEventAttribute(std::string_view name);

// A set of the attribute names a tag has shown so far, by hash: a browser takes the first of two
// attributes of one name. It remembers a bounded number; past that, later repeats count again,
// which may give a finding too many but never one too few.
class SeenNames
{
public:
    // False when the name was seen before.
    bool insert(std::string_view name)
    {
        const std::uint64_t hash = text::hashIgnoringCase(name);
        std::size_t slot = hash % Slots;
        for (std::size_t probes = 0; probes < Slots; ++probes, slot = (slot + 1) % Slots) {
            if (tags_[slot] != tag_) { // free in this tag
                if (used_ < MostNames) {
                    hashes_[slot] = hash;
                    tags_[slot] = tag_;
                    ++used_;
                }
                return true;
            }
            if (hashes_[slot] == hash)
                return false;
        }
        return true;
    }

    // Forgets every name, for the next tag.
    void clear()
    {
        used_ = 0;
        if (++tag_ == 0) { // after four billion tags: start the marks again
            tags_.fill(0);
            tag_ = 1;
        }
    }

private:
    static constexpr std::size_t Slots = 128;
    static constexpr std::size_t MostNames = 96;
    std::array<std::uint64_t, Slots> hashes_{};
    std::array<std::uint32_t, Slots> tags_{}; // the tag a slot's name was seen in
    std::uint32_t tag_ = 1;
    std::size_t used_ = 0;
};

} // namespace adpage::check
