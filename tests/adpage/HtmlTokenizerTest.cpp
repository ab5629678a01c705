/*
 * Turns HTML byte strings into token lists and compares them with what the tokenizer is expected
 * to give. One test checks exact tokens through the helper that prints them, one checks the mode
 * without text, and one feeds random bytes and looks only at token offsets. All of them drive the
 * same loop: next() fills a token and returns false once the input is used up.
 */
#include "adpage/HtmlTokenizer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using adpage::HtmlToken;
using adpage::HtmlTokenizer;
using namespace std::string_literals;

namespace {

// The tokens in a short form: <name a=v b=v>, </name>, "text", !comment!.
std::string tokens(std::string_view html, bool withText = true)
{
    HtmlTokenizer tokenizer(html, withText);
    HtmlToken token;
    std::string out;
    while (tokenizer.next(token)) {
        switch (token.kind) {
        case HtmlToken::Kind::StartTag:
            out += "<" + std::string(token.name);
            // An attribute without a value prints with a bare equals sign, so "checked" comes out
            // as "checked=", just as an empty value would.
            for (const auto& a : token.attributes)
                out += " " + std::string(a.name) + "=" + std::string(a.value);
            out += ">";
            break;
        case HtmlToken::Kind::EndTag:
            out += "</" + std::string(token.name) + ">";
            break;
        case HtmlToken::Kind::Text:
            out += "\"" + std::string(token.text) + "\"";
            break;
        case HtmlToken::Kind::Comment:
            out += "!" + std::string(token.text) + "!";
            break;
        }
    }
    return out;
}

} // namespace

TEST(HtmlTokenizer, ReadsPagesAsBrowsersTolerateThem)
{
    struct Case
    {
        const char* what;
        // Strings rather than char pointers, because the last case holds a NUL byte: its s
        // literals carry their length, where a pointer would end the text at "<p".
        std::string html;
        std::string tokens;
    };
    // Each stray "<" is a text token of its own and splits the text around it, so "c<3" ends as
    // "c", "<" and "3". Names keep the case of the input: "</P>" stays "P".
    const Case cases[] = {
        {"tags, attributes of every quoting, text",
            "<p class=\"a b\" id='x>y' w=50% checked>Hi</P>",
            "<p class=a b id=x>y w=50% checked=>\"Hi\"</P>"},
        {"blanks around the equals sign, slashes between attributes", "<img src = \"a\"/alt=b />",
            "<img src=a alt=b>"},
        {"a stray < and <> are text", "a < b <> c<3", "\"a \"\"<\"\" b \"\"<\"\"> c\"\"<\"\"3\""},
        {"comments, including empty and unclosed ones",
            "<!-- a -->b<!---->c<!-->d<!DOCTYPE html><?xml x?></ x><!-- open",
            "! a !\"b\"!!\"c\"!!\"d\"!DOCTYPE html!!?xml x?!! x!! open!"},
        {"script content is text up to its own end tag, in any case",
            "<script>if (a<b) document.write('<form></scriptx>')</SCRIPT >after",
            "<script>\"if (a<b) document.write('<form></scriptx>')\"</SCRIPT>\"after\""},
        {"an empty style", "<style></style>", "<style></style>"},
        {"textarea and title hold no tags", "<title><b>x</b></title>",
            "<title>\"<b>x</b>\"</title>"},
        {"plaintext takes the rest", "<plaintext></plaintext><b>",
            "<plaintext>\"</plaintext><b>\""},
        {"an unclosed quote runs to the end", "<a href=\"x>y<b>", "<a href=x>y<b>>"},
        {"a tag cut off at the end", "<a href", "<a href=>"},
        {"an attribute named by an equals sign", "<a =x>", "<a =x=>"},
        {"end tags drop their attributes", "</a x=\"1\">", "</a>"},
        {"NUL and high bytes are bytes", "<p\0 x=\xE9>\xFF"s, "<p\0 x=\xE9>\"\xFF\""s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tokens(c.html), c.tokens) << c.what;
}

TEST(HtmlTokenizer, CanLeaveOutTheTextBetweenTags)
{
    // Text between tags is dropped, stray "<" included, but the content of the script still comes
    // as text.
    EXPECT_EQ(
        tokens("a<b>c < d<!--x--><script>s</script>e <", false), "<b>!x!<script>\"s\"</script>");
    // A page of nothing but stray "<" is read through in one call, whatever its length.
    const std::string strays(1'000'000, '<');
    HtmlTokenizer tokenizer(strays, false);
    HtmlToken token;
    // A next() that called itself for each skipped "<" would go a million calls deep here.
    EXPECT_FALSE(tokenizer.next(token));
}

// Whatever the bytes, every token starts behind the one before, so reading always ends, with at
// most one token per byte.
TEST(HtmlTokenizer, TokensCoverAnyInputOnceInOrder)
{
    // The fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::string alphabet = "<>/!-?\"'= \nascriptSTYLEx%";
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 63, so empty input comes up too.
        std::string html(random() % 64, ' ');
        for (char& c : html)
            c = alphabet[random() % alphabet.size()];
        const bool withText = round % 2 == 0;
        HtmlTokenizer tokenizer(html, withText);
        HtmlToken token;
        std::size_t tokensRead = 0;
        std::size_t lastOffset = 0;
        while (tokenizer.next(token)) {
            // With text, the first token must start at 0, since whatever opens the input belongs
            // to a token. Without it, leading text is skipped and the first token may start later.
            ASSERT_TRUE(
                tokensRead == 0 ? !withText || token.offset == 0 : token.offset > lastOffset)
                << html;
            ASSERT_LT(token.offset, html.size()) << html;
            lastOffset = token.offset;
            ++tokensRead;
        }
        ASSERT_LE(tokensRead, html.size()) << html;
    }
}
