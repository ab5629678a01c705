#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace adpage {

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
        StartTag, // name and attributes
        EndTag,   // name only
        Text,     // text, including the whole content of a script, style, title or textarea
        Comment,  // "<!-- -->", "<!...>" and "<?...>"; text is what lies between the delimiters
    };
    Kind kind = Kind::Text;
    std::size_t offset = 0; // of the token's first byte in the page
    std::string_view name;  // tag name in its own case
    std::vector<HtmlAttribute> attributes;
    std::string_view text;
};

// Reads HTML as bytes, the way a browser tolerates it: any input gives tokens, a stray "<" is
// text, an unclosed quote or comment runs to the end, and the content of script, style, title,
// textarea and similar elements is one text token up to its end tag, so markup written inside a
// script is not taken for tags. Each byte is looked at a bounded number of times, so reading takes
// time linear in the page's size whatever it holds. The tokens refer into the page, which must
// outlive them.
class HtmlTokenizer
{
public:
    // With `withText` false, text between tags gives no tokens (the content of script, style and
    // the like still does): for readers that look only at markup, that halves the tokens.
    explicit HtmlTokenizer(std::string_view html, bool withText = true)
        : html_(html)
        , withText_(withText)
    { }

    // The next token into `token` (whose storage is reused); false at the end of the page.
    bool next(HtmlToken& token);

private:
    void readTag(HtmlToken& token, bool endTag);
    void readComment(HtmlToken& token);
    // The content of a script or the like as one text token; false when it is empty.
    bool readRawText(HtmlToken& token);

    std::string_view html_;
    bool withText_ = true;
    std::size_t pos_ = 0;
    std::string_view rawTextEnd_; // the element whose end tag closes the current raw text
};

// The ASCII letter in lower case; any other byte as it is.
char lowerAscii(char c);

// Whether the byte is an ASCII letter.
bool isLetter(char c);

// Whether `text` equals `lower`, an ASCII lower-case word, ignoring the case of ASCII letters.
bool equalsIgnoringCase(std::string_view text, std::string_view lower);

// Whether `text` begins with `lower`, ignoring the case of ASCII letters.
bool startsWithIgnoringCase(std::string_view text, std::string_view lower);

} // namespace adpage
