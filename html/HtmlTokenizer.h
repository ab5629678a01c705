#pragma once

#include "html/ShortName.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace adpage {

// The namespace a browser makes an element in: HTML, or inside <svg> and <math> their own.
enum class HtmlNamespace : unsigned char { Html, Svg, MathMl };

// One attribute of a start tag, as written: the name in its own case, the value without its
// quotes and without character references decoded (empty when the attribute has no value).
struct HtmlAttribute
{
    std::string_view name;
    std::string_view value;
};

struct HtmlToken
{
    enum class Kind {
        StartTag, // name and namespace; the attributes follow through nextAttribute()
        EndTag,   // name only
        Text,     // text between tags, and the content of title and textarea: character
                  // references are still to be decoded
        RawText,  // the content of script, style, noscript and the like, and a CDATA section in
                  // <svg> or <math>: text as written, references and all
        Comment,  // "<!-- -->", "<!...>", "<?...>" and "</ ...>": what lies between the delimiters
    };
    Kind kind = Kind::Text;
    std::size_t offset = 0; // of the token's first byte in the page
    // A tag's name in its own case; for raw text and the text of title and textarea, the name of
    // the element whose content it is, in lower case (empty for a CDATA section).
    std::string_view name;
    // A tag's name in lower case, packed (see ShortName; its size is 0 for a name longer than 16
    // bytes).
    ShortName key;
    std::string_view text;
    HtmlNamespace ns = HtmlNamespace::Html; // of a start tag's element
};

// Reads HTML as bytes, the way a browser reads it (the HTML standard's tokenizer): any input gives
// tokens, a stray "<" is text, an unclosed quote or comment runs to the end, "--!>" ends a
// comment, and the content of script, style, title, textarea, noscript (as a browser with
// scripting on reads it) and the like is one text token up to its end tag, so markup written
// inside them is not taken for tags. Inside <svg> and <math> those elements hold markup like any
// other, as they do in a browser: the tokenizer follows the elements that are open as far as it
// needs to know the namespace of each new one (the tags that leave <svg>, and its places that
// hold HTML again, such as <foreignObject>).
//
// Each byte is looked at a bounded number of times and the memory used does not grow with the
// page: attributes are read one at a time as they come, and only the innermost open elements
// are remembered. The tokens refer into the page, which must outlive them.
class HtmlTokenizer
{
public:
    // With `withText` false, text between tags gives no tokens (the content of script, style and
    // the like still does): for readers that look only at markup.
    explicit HtmlTokenizer(std::string_view html, bool withText = true)
        : html_(html)
        , withText_(withText)
    { }

    // Reads the page from `from` on, as if it began there; offsets stay those of the whole page.
    HtmlTokenizer(std::string_view html, std::size_t from)
        : html_(html)
        , pos_(std::min(from, html.size()))
    { }

    // The next token into `token`; false at the end of the page, or at the stop.
    bool next(HtmlToken& token);

    // Gives no token that would begin at or after `offset`: next() returns false there, with the
    // token before it read to its end. A stop at the page's size or beyond is no stop.
    void stopAt(std::size_t offset) { stop_ = offset; }

    // After next() stopped: whether the tokenizer stands exactly at the stop, between tokens,
    // reading markup, with no <svg> or <math> element open. A tokenizer that starts at the stop
    // (above) then gives the same tokens as this one would, up to the first <svg> or <math>: the
    // open elements below decide nothing but the namespace of new ones.
    bool stoppedAtFreshStart() const;

    // Where the next token begins, when the tokenizer stands between tokens (as at a fresh start).
    std::size_t position() const { return pos_; }

    // After a start tag: its next attribute, in the order written; false after the last. The
    // attributes not read are skipped by the next call of next().
    bool nextAttribute(HtmlAttribute& attribute)
    {
        if (!inTag_ || attributesRead_)
            return false;
        // Most tags end right after their name or their last attribute: that costs no call.
        if (tagPos_ < html_.size() && html_[tagPos_] == '>') {
            ++tagPos_;
            selfClosing_ = false;
            attributesRead_ = true;
            return false;
        }
        return readNextAttribute(attribute);
    }

    // How many elements deep the open elements go, as far as the tokenizer remembers them.
    std::size_t depth() const { return depth_ + overflow_; }

    // The most open elements remembered; deeper ones are only counted.
    static constexpr std::size_t MostRemembered = 512;

private:
    enum class Content : unsigned char { Data, RawText, RcData, Script, PlainText };

    // An open element as far as the namespace of the next one depends on it.
    struct OpenElement
    {
        ShortName name; // its lower-case name, as keyOf gives it
        std::uint32_t traits;
        HtmlNamespace ns;
    };

    bool readNextAttribute(HtmlAttribute& attribute);
    bool startsMarkup(std::size_t at) const;
    void readStartTag(HtmlToken& token);
    void readEndTag(HtmlToken& token);
    bool readAttributeAt(std::size_t& p, HtmlAttribute& attribute);
    void finishStartTag();
    bool readComment(HtmlToken& token);
    bool readRawText(HtmlToken& token);
    bool readCdata(HtmlToken& token);
    std::size_t scriptEnd(std::size_t from) const;
    std::size_t rawTextEnd(std::size_t from) const;

    bool foreignRules(std::uint32_t traits) const;
    bool adjustedNodeIsForeign() const;
    void push(const ShortName& name, std::uint32_t traits, HtmlNamespace ns);
    void popTo(std::size_t index);
    void popUntilHtmlOrIntegrationPoint();
    std::size_t findInScope(const ShortName& name, std::uint32_t boundaries) const;
    void htmlStartTag(const ShortName& name, std::uint32_t traits);
    void htmlEndTag(const ShortName& name, std::uint32_t traits);
    void foreignEndTag(const ShortName& name, std::uint32_t traits);

    std::string_view html_;
    bool withText_ = true;
    std::size_t pos_ = 0;
    std::size_t stop_ = static_cast<std::size_t>(-1);

    // The start tag whose attributes are being read.
    bool inTag_ = false;
    bool attributesRead_ = false;
    bool tagOpens_ = true; // false for a table's cell or row outside a table
    std::size_t tagPos_ = 0;
    bool selfClosing_ = false;
    ShortName tagName_;
    std::string_view tagKnownName_; // lower case, when the name is one the tokenizer knows
    std::uint32_t tagTraits_ = 0;
    HtmlNamespace tagNs_ = HtmlNamespace::Html;
    bool tagHtmlRules_ = true;
    bool encodingSeen_ = false;
    bool htmlEncoding_ = false; // annotation-xml with encoding="text/html"

    Content content_ = Content::Data;
    std::string_view rawTextName_;    // lower case: the end tag that ends the raw text
    std::string_view rawTextElement_; // as the start tag wrote it

    std::array<OpenElement, MostRemembered> open_{};
    std::size_t depth_ = 0;
    std::size_t overflow_ = 0; // open elements deeper than MostRemembered, only counted
};

} // namespace adpage
