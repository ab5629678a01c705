/*
 * Checks the tokenizer and the decoding of character references against tables of expected
 * results. Two helpers drive the tokenizer and write what it returns as one string: tokens() keeps
 * names and values as they come, while elements() lowers names, decodes values and adds schemes,
 * so that its string can be compared with the shared browser table. Both pull tokens with next()
 * until it returns false and read a start tag's attributes before they call next() again. The
 * other tests cover what such strings do not show: skipped attributes, depth, offsets on random
 * input, and the way from a decoded position back to the raw text.
 */
#include "html/HtmlTokenizer.h"
#include "text/Ascii.h"

#include "html/CharacterReferences.h"
#include "pagecheck/PageAddresses.h"
#include "tests/html/BrowserCases.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

using adpage::HtmlAttribute;
using adpage::HtmlNamespace;
using adpage::HtmlToken;
using adpage::HtmlTokenizer;
using namespace std::string_literals;

namespace {

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = text::toLower(c);
    return out;
}

// The tokens in a short form: <name a=v b=v>, </name>, "text", 'raw text', !comment!.
std::string tokens(std::string_view html, bool withText = true)
{
    // withText false drops only the text between tags; raw text and comments still come out.
    HtmlTokenizer tokenizer(html, withText);
    HtmlToken token;
    std::string out;
    while (tokenizer.next(token)) {
        switch (token.kind) {
        case HtmlToken::Kind::StartTag: {
            out += "<" + std::string(token.name);
            HtmlAttribute a;
            // The attributes belong to the start tag just returned, so they are read before the
            // next call of next(). One without a value still gets its equals sign: "checked" comes
            // out as "checked=".
            while (tokenizer.nextAttribute(a))
                out += " " + std::string(a.name) + "=" + std::string(a.value);
            out += ">";
            break;
        }
        case HtmlToken::Kind::EndTag:
            out += "</" + std::string(token.name) + ">";
            break;
        case HtmlToken::Kind::Text:
            out += "\"" + std::string(token.text) + "\"";
            break;
        // Other quotes than for Text, so that a case can tell the two kinds apart: title gives
        // "..." and style or noscript '...'.
        case HtmlToken::Kind::RawText:
            out += "'" + std::string(token.text) + "'";
            break;
        case HtmlToken::Kind::Comment:
            out += "!" + std::string(token.text) + "!";
            break;
        }
    }
    return out;
}

// The elements of the page in the form of BrowserCases.h, as the tokenizer and the page check's
// reading of values and addresses give them.
std::string elements(std::string_view html)
{
    HtmlTokenizer tokenizer(html);
    HtmlToken token;
    std::string out;
    while (tokenizer.next(token)) {
        if (token.kind != HtmlToken::Kind::StartTag)
            continue;
        std::string name = lower(token.name);
        // Only HTML's own html, head and body are left out, since a browser makes these even where
        // the page has no such tag.
        if (token.ns == HtmlNamespace::Html) {
            if (name == "html" || name == "head" || name == "body")
                continue;
            // Browsers turn an HTML <image> tag into an img element. In svg the name stays, as the
            // table's "svg:image" case expects.
            if (name == "image")
                name = "img";
        }
        out += "<";
        out += token.ns == HtmlNamespace::Svg   ? "svg:"
            : token.ns == HtmlNamespace::MathMl ? "math:"
                                                : "";
        out += name;
        std::set<std::string> seen;
        HtmlAttribute attribute;
        while (tokenizer.nextAttribute(attribute)) {
            const std::string attributeName = lower(attribute.name);
            // The tokenizer hands out repeated attributes too, so the first one is picked here.
            // The loop goes on rather than stopping, because attributes with other names may
            // follow.
            if (!seen.insert(attributeName).second)
                continue;
            // Declared beside the view because the decoded value may lie in it. The Attribute
            // context matters: "&notit;" stays as written here, while in text it would become a
            // not sign and "it;".
            std::string buffer;
            const std::string_view value = adpage::decodeReferences(
                attribute.value, adpage::ReferenceContext::Attribute, buffer);
            out += " " + attributeName + "=" + std::string(value);
            if (attributeName == "href" || attributeName == "src"
                || attributeName == "xlink:href") {
                // The value is printed as decoded, but the scheme is taken from the cleaned
                // address: "java<tab>script:f()" keeps its tab in the output and still gets
                // "(javascript)". An empty scheme means a relative address, which takes https from
                // the page, so src=x gives "x(https)".
                std::string cleaned;
                const std::string scheme
                    = adpage::check::schemeOf(adpage::check::cleanAddress(value, cleaned));
                out += "(" + (scheme.empty() ? "https"s : scheme) + ")";
            }
        }
        out += ">";
    }
    return out;
}

} // namespace

TEST(HtmlTokenizer, ReadsPagesAsBrowsersTolerateThem)
{
    struct Case
    {
        const char* what;
        // A std::string and not a char pointer, so that the last case can carry a NUL byte through
        // its "s" literal.
        std::string html;
        std::string tokens;
    };
    // Three results are easy to misread. "a</>b</" gives two texts, because </> yields no token
    // yet still parts them. "<a =x>" has an attribute named "=x" with an empty value, printed as
    // "=x=". CDATA outside svg is a comment up to the first ">", which leaves "]]>" as text.
    const Case cases[] = {
        {"tags, attributes of every quoting, text",
            "<p class=\"a b\" id='x>y' w=50% checked>Hi</P>",
            "<p class=a b id=x>y w=50% checked=>\"Hi\"</P>"},
        {"blanks around the equals sign, slashes between attributes", "<img src = \"a\"/alt=b />",
            "<img src=a alt=b>"},
        {"a stray < and <> are text", "a < b <> c<3", "\"a < b <> c<3\""},
        {"comments, including empty and unclosed ones",
            "<!-- a -->b<!---->c<!-->d<!DOCTYPE html><?xml x?></ x><!-- open",
            "! a !\"b\"!!\"c\"!!\"d\"!DOCTYPE html!!?xml x?!! x!! open!"},
        {"--!> ends a comment, --!- does not", "<!-- a --!>b<!-- c --!- d -->e",
            "! a !\"b\"! c --!- d !\"e\""},
        {"script content is raw text up to its own end tag, in any case",
            "<script>if (a<b) document.write('<form></scriptx>')</SCRIPT >after",
            "<script>'if (a<b) document.write('<form></scriptx>')'</SCRIPT>\"after\""},
        {"an empty style", "<style></style>", "<style></style>"},
        {"title and textarea hold text, not tags", "<title><b>x</b></title>",
            "<title>\"<b>x</b>\"</title>"},
        {"noscript holds raw text", "<noscript><b>x</b></noscript>",
            "<noscript>'<b>x</b>'</noscript>"},
        {"plaintext takes the rest", "<plaintext></plaintext><b>", "<plaintext>'</plaintext><b>'"},
        {"svg style holds tags", "<svg><style><b>x</b></style></svg>",
            "<svg><style><b>\"x\"</b></style></svg>"},
        {"CDATA in svg is raw text", "<svg><![CDATA[<b>]]></svg>", "<svg>'<b>'</svg>"},
        {"CDATA elsewhere is a comment", "<![CDATA[<b>]]>", "![CDATA[<b!\"]]>\""},
        {"an unclosed quote runs to the end", "<a href=\"x>y<b>", "<a href=x>y<b>>"},
        {"a tag cut off at the end", "<a href", "<a href=>"},
        {"an attribute named by an equals sign", "<a =x>", "<a =x=>"},
        {"end tags drop their attributes, quoted > and all", "</a x=\">\">y", "</a>\"y\""},
        {"</> is nothing, </ at the end is text", "a</>b</", "\"a\"\"b</\""},
        {"NUL and high bytes are bytes", "<p\0 x=\xE9>\xFF"s, "<p\0 x=\xE9>\"\xFF\""s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tokens(c.html), c.tokens) << c.what;
}

// Each case is a page that headless Chromium reads the same way (TokenizerInChromiumTest).
TEST(HtmlTokenizer, MakesTheElementsABrowserMakes)
{
    for (const BrowserCase& c : browserCases())
        EXPECT_EQ(elements(c.html), c.elements) << c.what << "\n" << c.html;
}

// The title attribute is never read and its value holds "<b>". next() must therefore step over the
// rest of the tag with its quotes respected, or it would return a "b" tag before the "i".
TEST(HtmlTokenizer, LeavesAttributesUnreadWhenAskedForTheNextToken)
{
    HtmlTokenizer tokenizer("<a href=x title=\"<b>\"><i>");
    HtmlToken token;
    ASSERT_TRUE(tokenizer.next(token));
    EXPECT_EQ(token.name, "a");
    HtmlAttribute attribute;
    ASSERT_TRUE(tokenizer.nextAttribute(attribute));
    EXPECT_EQ(attribute.name, "href");
    ASSERT_TRUE(tokenizer.next(token));
    EXPECT_EQ(token.kind, HtmlToken::Kind::StartTag);
    EXPECT_EQ(token.name, "i");
    EXPECT_FALSE(tokenizer.next(token));
    // Once the input has ended there is no current tag, so the last start tag offers no attributes
    // either.
    EXPECT_FALSE(tokenizer.nextAttribute(attribute));
}

TEST(HtmlTokenizer, CanLeaveOutTheTextBetweenTags)
{
    EXPECT_EQ(
        tokens("a<b>c < d<!--x--><script>s</script>e <", false), "<b>!x!<script>'s'</script>");
    // A page of nothing but stray "<" is read through in one call, whatever its length.
    const std::string strays(1'000'000, '<');
    HtmlTokenizer tokenizer(strays, false);
    HtmlToken token;
    EXPECT_FALSE(tokenizer.next(token));
}

// However deep the elements go, the tokenizer remembers a bounded number of them, and a page of
// end tags that match nothing does not make it walk them all for each.
TEST(HtmlTokenizer, RemembersABoundedNumberOfOpenElements)
{
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<svg><g>";
    HtmlTokenizer tokenizer(deep);
    HtmlToken token;
    while (tokenizer.next(token)) { }
    // Each round opens two elements and nothing closes them: 5000 rounds make a depth of 10,000.
    EXPECT_EQ(tokenizer.depth(), 10000u);

    // Past what it remembers, the elements are still svg's: <style> holds markup.
    const std::string inside = deep + "<style><img src=x onerror=f()></style>";
    HtmlTokenizer deeper(inside);
    bool image = false;
    // Were this <style> taken for an HTML one, the img would be raw text and no such tag would
    // come. The "image ||" keeps a hit through the tokens that follow.
    while (deeper.next(token))
        image = image || (token.kind == HtmlToken::Kind::StartTag && token.name == "img");
    EXPECT_TRUE(image);
}

// Whatever the bytes, every token starts behind the one before, so reading always ends, with at
// most one token per byte.
TEST(HtmlTokenizer, TokensCoverAnyInputOnceInOrder)
{
    // The fixed seed gives the same inputs in each run, so a failure can be repeated. Lengths run
    // from 0 to 63, which includes empty input.
    std::mt19937 random(7);
    const std::string alphabet = "<>/!-?\"'= \nascriptSTYLEx%[]CDATAsvgmath";
    for (int round = 0; round < 4000; ++round) {
        std::string html(random() % 64, ' ');
        for (char& c : html)
            c = alphabet[random() % alphabet.size()];
        // Text is on in even rounds and attributes are read in every third, so six rounds in a row
        // cover all four combinations.
        const bool withText = round % 2 == 0;
        HtmlTokenizer tokenizer(html, withText);
        HtmlToken token;
        std::size_t tokensRead = 0;
        std::size_t lastOffset = 0;
        while (tokenizer.next(token)) {
            // The first token has none before it to compare with. With text on it must start at
            // offset 0; with text left out it may start later, behind what was skipped.
            ASSERT_TRUE(
                tokensRead == 0 ? !withText || token.offset == 0 : token.offset > lastOffset)
                << html;
            ASSERT_LT(token.offset, html.size()) << html;
            lastOffset = token.offset;
            ++tokensRead;
            HtmlAttribute attribute;
            if (round % 3 == 0)
                while (tokenizer.nextAttribute(attribute)) { }
        }
        // Follows from the two checks above: offsets that rise strictly and stay below the size
        // cannot outnumber the bytes.
        ASSERT_LE(tokensRead, html.size()) << html;
    }
}

TEST(CharacterReferences, DecodeAsTheStandardSays)
{
    struct Case
    {
        std::string raw;
        adpage::ReferenceContext context;
        std::string decoded;
    };
    using adpage::ReferenceContext;
    // "&#150;" is 0x96, which is read as in Windows-1252 and gives an en dash; 0x9D has no
    // character there and stays U+009D. The twenty-digit number must not wrap round to some valid
    // character, so it gives U+FFFD. The literal for "&copy2" is split because "\xA92" would be
    // read as one escape.
    const Case cases[] = {
        {"a &amp; b &lt;&gt;&quot;&apos;", ReferenceContext::Text, "a & b <>\"'"},
        {"&#106;&#x61;&#X76;&#0000097;", ReferenceContext::Text, "java"},
        {"&colon;&Tab;&NewLine;&commat;&period;", ReferenceContext::Text, ":\t\n@."},
        {"&notit; &notin;", ReferenceContext::Text, "\xC2\xACit; \xE2\x88\x89"},
        {"&notit; &notin;", ReferenceContext::Attribute, "&notit; \xE2\x88\x89"},
        {"&amp=&ampx&amp;x", ReferenceContext::Attribute, "&amp=&ampx&x"},
        {"&copy2 &copy", ReferenceContext::Text,
            "\xC2\xA9"
            "2 \xC2\xA9"},
        {"& &# &#x &#; &nosuch; &", ReferenceContext::Text, "& &# &#x &#; &nosuch; &"},
        {"&#99999999999999999999;&#x0;", ReferenceContext::Text, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"&#150;&#x9d;", ReferenceContext::Text, "\xE2\x80\x93\xC2\x9D"},
        {"&CounterClockwiseContourIntegral;", ReferenceContext::Text, "\xE2\x88\xB3"},
    };
    for (const Case& c : cases) {
        std::string buffer;
        EXPECT_EQ(adpage::decodeReferences(c.raw, c.context, buffer), c.decoded) << c.raw;
    }
}

TEST(CharacterReferences, DecodedPositionsLeadBackToTheReference)
{
    const std::string raw = "ab&amp;c&#64;d";
    std::string buffer;
    EXPECT_EQ(adpage::decodeReferences(raw, adpage::ReferenceContext::Text, buffer), "ab&c@d");
    // Takes the same context as the decoding, since the context decides which references are
    // decoded at all.
    adpage::DecodedPositions positions(raw, adpage::ReferenceContext::Text);
    EXPECT_EQ(positions.rawOffset(0), 0u);
    EXPECT_EQ(positions.rawOffset(2), 2u);  // "&" from "&amp;"
    EXPECT_EQ(positions.rawOffset(3), 7u);  // "c"
    EXPECT_EQ(positions.rawOffset(4), 8u);  // "@" from "&#64;"
    EXPECT_EQ(positions.rawOffset(5), 13u); // "d"
    // Position 6 is one past the last decoded character and leads to the end of the raw text, 14,
    // so the end of a range can be mapped too.
    EXPECT_EQ(positions.rawOffset(6), raw.size());
}
