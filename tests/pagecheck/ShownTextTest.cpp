// The text a browser shows, as the contact-detail search reads it, and where each of its bytes
// stands in the page.
#include "pagecheck/ShownText.h"

#include "html/CharacterReferences.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

namespace {

using adpage::ReferenceContext;
using adpage::check::ShownText;

std::string shown(std::string_view raw, bool utf8 = true, bool asWritten = false)
{
    ShownText text(utf8);
    text.append(raw, 0, asWritten);
    return std::string(text.text());
}

TEST(ShownText, ShowsTextAsABrowserDoes)
{
    struct Case
    {
        std::string_view raw;
        std::string_view shown;
        bool utf8 = true;
        bool asWritten = false;
    };
    const Case cases[] = {
        {"  a  b\t\tc\r\n d ", "a b c d "},
        {"555&nbsp;123&#160;4567", "555 123 4567"},
        {"555\xC2\xA0\xC2\xA0"
         "123",
            "555 123"},
        {"www.my&shy;shop&#8203;.de", "www.myshop.de"},
        {"\xEF\xBC\x95\xEF\xBC\x90\xEF\xBC\xA0", "50@"},
        {"\xD9\xA0\xD9\xA9\xDB\xB0\xDB\xB9", "0909"},
        {"1\xE2\x80\x93"
         "2\xE2\x80\x91"
         "3\xE2\x88\x92"
         "4",
            "1-2-3-4"},
        {"caf\xC3\xA9 &eacute;", "caf\xC3\xA9 \xC3\xA9"},
        {"a&amp;b &c", "a&b &c"},
        {"a&amp;b\xC2\xA0", "a&amp;b ", true, true},
        // Windows-1252: the no-break space, the en dash and the soft hyphen; other bytes as they
        // are.
        {"555\xA0"
         "1\x96"
         "2\xAD"
         "3 caf\xE9",
            "555 1-23 caf\xE9", false},
        {"0123456789  0123456789 01234567\t\t89", "0123456789 0123456789 01234567 89"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.raw, c.utf8, c.asWritten), c.shown) << c.raw;
}

TEST(ShownText, TracesEachByteToThePage)
{
    ShownText text(true);
    const std::string_view first = "Caf&eacute;\n  me";
    const std::string_view second = "@\xEF\xBC\xA0shop";
    text.append(first, 100, false);
    text.appendDecoded("x.y", 500);
    text.append(second, 200, false);
    ASSERT_EQ(text.text(), "Caf\xC3\xA9 mex.y@@shop");
    EXPECT_EQ(text.pageOffset(0), 100u); // C
    EXPECT_EQ(text.pageOffset(3), 103u); // the reference
    EXPECT_EQ(text.pageOffset(5), 111u); // the line break, as a blank
    EXPECT_EQ(text.pageOffset(6), 114u); // m, behind the blanks left out
    EXPECT_EQ(text.pageOffset(9), 500u); // the decoded text, all at its place
    EXPECT_EQ(text.pageOffset(10), 500u);
    EXPECT_EQ(text.pageOffset(11), 200u); // @
    EXPECT_EQ(text.pageOffset(12), 201u); // the full-width @
    EXPECT_EQ(text.pageOffset(13), 204u); // s
}

// Texts made of what needs a closer look at every alignment: the eight-bytes-a-turn path must give
// what one character at a time gives.
TEST(ShownText, GivesWhatACharacterAtATimeGives)
{
    static constexpr std::array<std::string_view, 14> Pieces = {"a", "5", " ", "  ", "\t", "\n",
        "&amp;", "&nbsp;", "&", "\xC2\xA0", "\xEF\xBC\x95", "\xC2\xAD", "\xC3\xA9", "xyz.de"};
    std::mt19937 random(37);
    for (int round = 0; round < 2000; ++round) {
        std::string raw;
        const std::size_t pieces = random() % 40;
        for (std::size_t i = 0; i < pieces; ++i)
            raw += Pieces[random() % Pieces.size()];
        const bool asWritten = random() % 4 == 0;

        // One character at a time: decoded, each as a reader takes it, blanks as one.
        std::string buffer;
        const std::string decoded(
            asWritten ? raw : adpage::decodeReferences(raw, ReferenceContext::Text, buffer));
        std::string expected;
        bool blank = true;
        for (std::size_t i = 0; i < decoded.size();) {
            const auto lead = static_cast<unsigned char>(decoded[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
            for (std::size_t k = 1; k < length; ++k)
                c = (c << 6) | (static_cast<unsigned char>(decoded[i + k]) & 0x3F);
            i += length;
            c = adpage::check::shownAs(c);
            if (c == 0 || (c == U' ' && blank))
                continue;
            blank = c == U' ';
            adpage::appendUtf8(c, expected);
        }

        ShownText text(true);
        text.append(raw, 1000, asWritten);
        ASSERT_EQ(text.text(), expected) << raw;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_GE(text.pageOffset(i), 1000u) << raw;
            ASSERT_LT(text.pageOffset(i), 1000u + raw.size()) << raw;
            if (i > 0) {
                ASSERT_GE(text.pageOffset(i), text.pageOffset(i - 1)) << raw;
            }
        }
    }
}

} // namespace
