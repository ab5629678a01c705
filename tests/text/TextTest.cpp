// The one UTF-8 check of the project, in its two forms (a whole text counted, a stream fed piece by
// piece), and the ASCII helpers every core uses.
#include "text/Ascii.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Utf8, CountsValidTextAndRefusesWhatTheStandardRefuses)
{
    struct Case
    {
        std::string bytes;
        std::optional<std::size_t> characters;
    };
    const std::string longAscii(70, 'a');
    const Case cases[] = {
        {"", 0}, {longAscii + "\xC3\xA9" + longAscii, 141}, // é between runs counted word by word
        {"\xE2\x82\xAC", 1},                                // €
        {"\xF0\x9F\x98\x80", 1},                            // 😀
        {"\xF4\x8F\xBF\xBF", 1},                            // U+10FFFF
        {"\xC0\x80", std::nullopt},                         // overlong NUL
        {"\xE0\x80\xAF", std::nullopt},                     // overlong "/"
        {"\xED\xA0\x80", std::nullopt},                     // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt},                 // beyond U+10FFFF
        {"\xF5\x80\x80\x80", std::nullopt},                 // no lead byte
        {"ab\xE2\x82", std::nullopt},                       // cut short at the end
        {"\xE2\x28\xA1", std::nullopt},                     // cut short by ASCII
        {"\x80", std::nullopt},                             // a lone continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::utf8Characters(c.bytes), c.characters) << testing::PrintToString(c.bytes);
        text::Utf8Validator streamed;
        for (const char byte : c.bytes)
            streamed.feed(byte);
        EXPECT_EQ(streamed.finish(), c.characters.has_value()) << testing::PrintToString(c.bytes);
    }
}

TEST(Utf8, AStreamSaysWhereTheFirstInvalidSequenceStarts)
{
    text::Utf8Validator check;
    check.feed(std::string_view("ok \xE2\x82"));
    EXPECT_FALSE(check.betweenSequences());
    check.feed(std::string_view("\xAC then \xED\xA0\x80 and \xC3\xA9"));
    EXPECT_EQ(check.firstInvalid(), std::optional<std::size_t>(12));
    EXPECT_TRUE(check.sawMultiByte());
    EXPECT_FALSE(check.finish());
}

TEST(Utf16, DecodesAsABrowserDoes)
{
    struct Case
    {
        const char* what;
        std::string littleEndian;
        std::string utf8;
    };
    const Case cases[] = {
        {"ASCII and a line break", std::string("<\0p\0\r\0\n\0", 8), "<p\r\n"},
        {"a character of two bytes and one of three", std::string("\xE9\0\xAC\x20", 4),
            "\u00E9\u20AC"},
        {"a surrogate pair", std::string("\x3D\xD8\x00\xDE", 4), "\U0001F600"},
        {"a lone high surrogate",
            std::string("\x3D\xD8"
                        "a\0",
                4),
            "\uFFFDa"},
        {"a lone low surrogate", std::string("\x00\xDE", 2), "\uFFFD"},
        {"an odd byte at the end", std::string("a\0b", 3), "a\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text::utf16ToUtf8(c.littleEndian, false), c.utf8);
        std::string bigEndian = c.littleEndian;
        for (std::size_t i = 0; i + 1 < bigEndian.size(); i += 2)
            std::swap(bigEndian[i], bigEndian[i + 1]);
        EXPECT_EQ(text::utf16ToUtf8(bigEndian, true), c.utf8);
    }
}

TEST(Ascii, ComparesAndHashesWithoutCaseOfAsciiLettersOnly)
{
    EXPECT_TRUE(text::equalsIgnoringCase("Content-Type", "content-TYPE"));
    EXPECT_FALSE(text::equalsIgnoringCase("content", "contents"));
    EXPECT_FALSE(text::equalsIgnoringCase("\xC9", "\xE9")); // É and é in Windows-1252 differ
    EXPECT_TRUE(text::startsWithIgnoringCase("JavaScript:alert", "javascript:"));
    EXPECT_FALSE(text::startsWithIgnoringCase("java", "javascript:"));
    EXPECT_EQ(text::hashIgnoringCase("OnClick"), text::hashIgnoringCase("onclick"));
    EXPECT_NE(text::hashIgnoringCase("onclick"), text::hashIgnoringCase("onclic"));
    for (const char c : {'0', '9', 'a', 'F'})
        EXPECT_TRUE(text::isHexDigit(c)) << c;
    for (const char c : {'g', 'G', '/', ':', '\xB2'})
        EXPECT_FALSE(text::isHexDigit(c)) << c;
    EXPECT_FALSE(text::isAlpha('\xE9'));
    EXPECT_EQ(text::toLower('Q'), 'q');
    EXPECT_EQ(text::toLower('['), '[');
}

} // namespace

// Markup for a page of any encoding: ASCII stays byte for byte, every other Windows-1252
// character is the reference to its Unicode character, which a browser reads back as typed.
TEST(AsciiMarkup, WritesEveryCharacterBeyondAsciiAsAReference)
{
    const struct
    {
        std::string windows1252, markup;
    } cases[] = {
        {"<input value=\"Mug &amp; jug\">", "<input value=\"Mug &amp; jug\">"},
        {"mug \x97 sage \xA3"
         "4",
            "mug &#8212; sage &#163;4"},
        {"\x80\x99\x93q\x94\xE9\xFF", "&#8364;&#8482;&#8220;q&#8221;&#233;&#255;"},
        // The five bytes without a character stand for the controls of the same value.
        {"\x81\x9D", "&#129;&#157;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::asciiMarkup(c.windows1252), c.markup) << c.windows1252;
}
