#include "buttons/CodeScrambler.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>

using buttons::CodeScrambler;

namespace {

const std::string ScriptStart = R"(<script language=javascript>s=")";
const std::string SpanOpen = R"(<span oncontextmenu="return false;" ondragstart="return false";>)";
const std::string SpanClose = "</span>";
const std::string Decoder1 = R"(t2="";for(i2=0;i2<s.length;i2++){if(i2%3==0)t2+="%";else )"
                             R"(t2+=s.charAt(i2);}document.write(unescape(t2));t2="";)";
const std::string Decoder2 = R"(t="";for(i=0;i<c.length;i++){if(i%2==0)t+="%";t+=c.charAt(i);})"
                             R"(eval(unescape(t));t="";)";
const std::string NoScript
    = "</script><noscript>This order button requires a JavaScript-enabled browser.</noscript>";

std::string hexOf(unsigned char byte)
{
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    return digits;
}

// Everything after the encoded markup, built here from the decoders' plain texts.
std::string expectedTail()
{
    std::string tail = "\";c=\"";
    for (unsigned char ch : Decoder1)
        tail += hexOf(ch);
    tail += "\";eval(unescape(\"";
    for (unsigned char ch : Decoder2)
        tail += "%" + hexOf(ch);
    return tail + "\"));" + NoScript;
}

struct Split
{
    std::string fillers; // the characters at positions 0, 3, 6, ...
    std::string digits;  // the two digits after each filler
    std::string tail;
};

// Splits a scrambler's output for a markup of n bytes into its parts.
Split split(const std::string& script, std::size_t n)
{
    Split parts;
    EXPECT_EQ(script.compare(0, ScriptStart.size(), ScriptStart), 0);
    const std::size_t encoded = 3 * (n + SpanOpen.size() + SpanClose.size());
    for (std::size_t i = 0; i < encoded; i += 3) {
        parts.fillers += script[ScriptStart.size() + i];
        parts.digits += script.substr(ScriptStart.size() + i + 1, 2);
    }
    parts.tail = script.substr(ScriptStart.size() + encoded);
    return parts;
}

std::string decodeDigits(const std::string& digits)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string allBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

} // namespace

TEST(CodeScrambler, FillerSetFitsInsideAScriptString)
{
    const std::string_view fillers = CodeScrambler::Fillers;
    ASSERT_EQ(fillers.size(), 10u);
    bool lower = false, upper = false, punct = false;
    for (std::size_t i = 0; i < fillers.size(); ++i) {
        const unsigned char ch = fillers[i];
        EXPECT_NE(ch, '"');
        EXPECT_NE(ch, '\\');
        EXPECT_NE(ch, '<');
        EXPECT_TRUE(ch > 0x20 && ch < 0x7F) << int(ch);
        EXPECT_EQ(fillers.find(ch), i) << "twice: " << ch;
        lower |= std::islower(ch) != 0;
        upper |= std::isupper(ch) != 0;
        punct |= std::ispunct(ch) != 0;
    }
    EXPECT_TRUE(lower && upper && punct);
}

TEST(CodeScrambler, OutputIsThreeTimesTheMarkupPlus831AndDecodesToTheWrappedMarkup)
{
    const std::string markups[] = {
        "",
        "a",
        "<b>\"quoted\" 100% & more</b>",
        std::string(800, 'x'),
        allBytes(),
    };
    CodeScrambler scrambler;
    for (const std::string& markup : markups) {
        SCOPED_TRACE(markup.size());
        const std::string script = scrambler.scramble(markup);
        // n counts the markup after the letters of 0x80..0x9F became references.
        const std::string referenced = CodeScrambler::withLetterReferences(markup);
        ASSERT_EQ(script.size(), 3 * referenced.size() + 831);
        const Split parts = split(script, referenced.size());
        EXPECT_EQ(decodeDigits(parts.digits), SpanOpen + referenced + SpanClose);
        for (char filler : parts.fillers)
            EXPECT_NE(CodeScrambler::Fillers.find(filler), std::string_view::npos) << filler;
        for (char digit : parts.digits)
            EXPECT_TRUE(std::isdigit(digit) || (digit >= 'A' && digit <= 'F')) << digit;
    }
}

TEST(CodeScrambler, EncodedPartStartsWithTheSpanAndTheTailIsFixed)
{
    CodeScrambler scrambler;
    const std::string expected = expectedTail();
    ASSERT_EQ(expected.size(), 831 - ScriptStart.size() - 3 * 71);

    const std::string empty = scrambler.scramble("");
    const Split emptyParts = split(empty, 0);
    EXPECT_EQ(emptyParts.digits.size() + emptyParts.fillers.size(), 213u);
    EXPECT_EQ(emptyParts.digits.substr(0, 10), "3C7370616E"); // "<span"
    EXPECT_EQ(decodeDigits(emptyParts.digits), SpanOpen + SpanClose);
    EXPECT_EQ(emptyParts.tail, expected);

    for (const std::string markup : {"x", "\"%\"", "<form></form>"}) {
        const std::string script = scrambler.scramble(markup);
        EXPECT_EQ(split(script, markup.size()).tail, expected) << markup;
    }
}

TEST(CodeScrambler, QuotePercentAndHighBytesAreTheirOwnDigits)
{
    CodeScrambler scrambler;
    const std::string markup = "\"%\xE9\x81\xA0\xFF";
    const Split parts = split(scrambler.scramble(markup), markup.size());
    EXPECT_EQ(parts.digits.substr(2 * SpanOpen.size(), 12), "2225E981A0FF");
}

TEST(CodeScrambler, WindowsLettersOfTheControlRangeBecomeCharacterReferences)
{
    // unescape() would turn these bytes into control characters; the browser's parser turns
    // their references into the letters the plain markup shows.
    struct Case
    {
        std::string markup;
        std::string referenced;
    };
    const Case cases[] = {
        {"\x80"
         "5,00",
            "&#8364;5,00"},
        {"\x80 \x96 \x99 \x93quotes\x94", "&#8364; &#8211; &#8482; &#8220;quotes&#8221;"},
        {"\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E",
            "&#8218;&#402;&#8222;&#8230;&#8224;&#8225;&#710;&#8240;&#352;&#8249;&#338;&#381;"},
        {"\x91\x92\x95\x97\x98\x9A\x9B\x9C\x9E\x9F",
            "&#8216;&#8217;&#8226;&#8212;&#732;&#353;&#8250;&#339;&#382;&#376;"},
        // Bytes without a letter in Windows-1252, and the letters around the range, stay bytes.
        {"\x7F\x81\x8D\x8F\x90\x9D\xA0\xE9&#", "\x7F\x81\x8D\x8F\x90\x9D\xA0\xE9&#"},
    };
    CodeScrambler scrambler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.referenced);
        EXPECT_EQ(CodeScrambler::withLetterReferences(c.markup), c.referenced);
        const std::string script = scrambler.scramble(c.markup);
        ASSERT_EQ(script.size(), 3 * c.referenced.size() + 831);
        EXPECT_EQ(decodeDigits(split(script, c.referenced.size()).digits),
            SpanOpen + c.referenced + SpanClose);
    }
}

TEST(CodeScrambler, FreshScramblersAgreeAndLaterCallsContinueTheSequence)
{
    const std::string first = "<form>first</form>";
    const std::string second = "<form>second one</form>";

    CodeScrambler a;
    CodeScrambler b;
    const std::string a1 = a.scramble(first);
    EXPECT_EQ(a1, b.scramble(first));
    const std::string a2 = a.scramble(first);
    EXPECT_EQ(a2, b.scramble(first));

    // The same digits again, with other fillers: the sequence went on.
    const Split p1 = split(a1, first.size());
    const Split p2 = split(a2, first.size());
    EXPECT_EQ(p1.digits, p2.digits);
    EXPECT_NE(p1.fillers, p2.fillers);

    // One long scrambling draws exactly the fillers of two successive ones, in the same order.
    CodeScrambler twice;
    const Split s1 = split(twice.scramble(first), first.size());
    const Split s2 = split(twice.scramble(second), second.size());
    CodeScrambler once;
    const std::string longMarkup(first.size() + second.size() + 71, 'z');
    const Split whole = split(once.scramble(longMarkup), longMarkup.size());
    EXPECT_EQ(whole.fillers, s1.fillers + s2.fillers);
}

TEST(CodeScrambler, SequenceIsPinnedAcrossBuilds)
{
    // The first fillers of every run, worked out by hand from the Mersenne Twister's published
    // definition (whose output the C++ standard fixes): its first raw values are 356630043,
    // 2789642075 and 2999387971; each below 4,000,000,000 gives, modulo 10^9, nine decimal
    // digits, highest first, each picking one of the ten fillers. A change here changes every
    // scrambled button users have made.
    CodeScrambler scrambler;
    const Split parts = split(scrambler.scramble(""), 0);
    EXPECT_EQ(parts.fillers.substr(0, 27), "x?mmxkkZxJ*wmZ!kJ?wwwx*JwJQ");
}

TEST(CodeScrambler, EveryFillerIsDrawnAboutEquallyOften)
{
    CodeScrambler scrambler;
    const std::string markup(429, 'm'); // 500 fillers per call with the span
    std::map<char, int> counts;
    constexpr int Calls = 200;
    for (int call = 0; call < Calls; ++call) {
        for (char filler : split(scrambler.scramble(markup), markup.size()).fillers)
            ++counts[filler];
    }
    ASSERT_EQ(counts.size(), 10u);
    const double expected = Calls * 500 / 10.0; // 10,000; one standard deviation is 95
    for (const auto& [filler, count] : counts)
        EXPECT_NEAR(count, expected, 0.05 * expected) << filler;
}
