/*
 * Checks how the encoding of a template is found and how values are written into the page in that
 * encoding. pageEncoding() decides from the template's bytes: a byte-order mark, a declaring meta,
 * or else whether the bytes read as UTF-8. Filling then writes each character as the encoding's
 * own bytes where it can and as a numeric reference where it cannot, and leaves a template alone
 * when canFill() refuses its encoding. The pages of fillTemplate() are checked against expected
 * bytes, and RepeatedFill must give the same ones.
 */
#include "listing/PageEncoding.h"
#include "listing/TemplateFill.h"
#include "text/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

using adpage::AdSettings;
using adpage::fillTemplate;
using adpage::PageEncoding;
using Kind = adpage::PageEncoding::Kind;
using namespace std::string_literals;

// The cases name only the fields they set; g++ 12 warns about the others even with designated
// initializers, although they take their default values as the language says.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// The values a seller types today: a pound sign and a dash that Windows-1252 holds, the euro sign
// that it holds at 0x80, and a cup of coffee that only Unicode has.
const std::string Typed = "\u00A3 \u2014 \u20AC \u2615";

// Kind and value are given separately because the kind does not settle the value: a Windows-1252
// page may get bytes or references, as the cases with a late meta show.
struct TemplateCase
{
    const char* what;
    std::string templateBytes; // "%name%" is where the value goes
    Kind kind;
    std::string value; // what the page holds where the template has "%name%"
};

const std::string AsUtf8 = Typed;
// The first three characters have bytes of their own, 0xA3, 0x97 and 0x80. The cup, U+2615, has
// none and becomes a reference with its decimal number, 9749.
const std::string AsWindows1252 = "\xA3 \x97 \x80 &#9749;";
// References are plain ASCII, so they read the same in every encoding that keeps ASCII, whichever
// one a browser picks.
const std::string AsReferences = "&#163; &#8212; &#8364; &#9749;";

} // namespace

TEST(PageEncoding, EachTemplateGetsTheValuesInItsOwnEncoding)
{
    // In the body a meta counts if it starts within the first 1,024 bytes: nine bytes of tags and
    // 1005 of text put it at 1014, and it counts although it ends beyond. With 1030 of text it
    // starts at 1039 and no longer decides the kind, but since some browser might still follow it,
    // the values go in as references. In the head the distance does not matter. Undeclared bytes
    // make a page UTF-8 only if they are valid and not all ASCII.
    const TemplateCase cases[] = {
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF<p>%name%</p>", Kind::Utf8, AsUtf8},
        {"<meta charset>", "<meta charset=\"utf-8\"><p>%name%</p>", Kind::Utf8, AsUtf8},
        {"<meta charset> unquoted, upper case, blanks", "<META CHARSET=' UTF-8 '><p>%name%</p>",
            Kind::Utf8, AsUtf8},
        {"<meta http-equiv>",
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
            "<p>%name%</p>",
            Kind::Utf8, AsUtf8},
        {"<meta http-equiv> with the charset quoted inside content",
            "<meta content='text/html;charset=\"UTF-8\"' http-equiv=content-type><p>%name%</p>",
            Kind::Utf8, AsUtf8},
        {"undeclared UTF-8", "<p>\u00A9 2024 \u2014 %name%</p>", Kind::Utf8, AsUtf8},
        {"undeclared ASCII", "<p>%name%</p>", Kind::Windows1252, AsWindows1252},
        {"Windows-1252 bytes", "<p>\xA9 2024 \x97 %name%</p>", Kind::Windows1252, AsWindows1252},
        {"declared Windows-1252 with bytes that read as UTF-8",
            "<meta charset=windows-1252><p>\xC3\xA9 %name%</p>", Kind::Windows1252, AsWindows1252},
        {"declared ISO-8859-1 is Windows-1252, as browsers read it",
            "<meta charset=iso-8859-1><p>%name%</p>", Kind::Windows1252, AsWindows1252},
        {"ISO-8859-2 declared", "<meta charset=\"ISO-8859-2\"><p>\xB1 %name%</p>", Kind::OtherAscii,
            AsReferences},
        {"a declared UTF-16 is read as UTF-8", "<meta charset=utf-16><p>%name%</p>", Kind::Utf8,
            AsUtf8},
        {"a meta after a long comment counts: no tag has left the head",
            "<!--" + std::string(1030, '-') + "--><meta charset=utf-8><p>%name%</p>", Kind::Utf8,
            AsUtf8},
        {"a meta after a 2 KB style in the head",
            "<html><head><style>/*" + std::string(2000, 'x')
                + "*/</style><meta charset=utf-8></head><p>%name%</p>",
            Kind::Utf8, AsUtf8},
        {"a meta across byte 1,024",
            "<body><p>" + std::string(1005, 'y') + "<meta charset=utf-8>%name%", Kind::Utf8,
            AsUtf8},
        {"a meta inside <noscript> in the head",
            "<head><style>" + std::string(1100, 'x')
                + "</style><noscript><meta charset=utf-8></noscript></head><p>%name%",
            Kind::Utf8, AsUtf8},
        {"a meta after 1,024 bytes of the body: another browser might take it",
            "<body><p>" + std::string(1030, 'y') + "<meta charset=utf-8><p>%name%</p>",
            Kind::Windows1252, AsReferences},
        {"</head> ends the head",
            "<head><title>" + std::string(1100, 'z')
                + "</title></head><meta charset=utf-8><p>%name%",
            Kind::Windows1252, AsReferences},
        {"a late meta that declares no encoding",
            "<body>" + std::string(1100, 'z') + "<meta name=description content=x><p>%name%",
            Kind::Windows1252, AsWindows1252},
        {"a late meta that says what the page is anyway",
            "<body>" + std::string(1100, 'z') + "<meta charset=windows-1252><p>%name%",
            Kind::Windows1252, AsWindows1252},
        {"an empty charset, then UTF-8", "<meta charset=\"\"><meta charset=utf-8><p>%name%</p>",
            Kind::Utf8, AsUtf8},
        {"a charset quoted inside content with single quotes",
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset='utf-8'\"><p>%name%",
            Kind::Utf8, AsUtf8},
        {"a charset followed by a semicolon",
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8;\"><p>%name%",
            Kind::Utf8, AsUtf8},
        {"a meta inside a comment does not count", "<!-- <meta charset=utf-8> --><p>%name%</p>",
            Kind::Windows1252, AsWindows1252},
        {"an http-equiv other than Content-Type does not count",
            "<meta http-equiv=refresh content=\"charset=utf-8\"><p>%name%</p>", Kind::Windows1252,
            AsWindows1252},
        {"an empty charset is passed over for the next meta",
            "<meta charset=\"\"><meta charset=iso-8859-2><p>%name%</p>", Kind::OtherAscii,
            AsReferences},
        {"the first declaring meta counts",
            "<meta charset=utf-8><meta charset=windows-1252><p>%name%</p>", Kind::Utf8, AsUtf8},
        {"UTF-8 with one invalid byte is Windows-1252", "<p>\u00A9 \xFF %name%</p>",
            Kind::Windows1252, AsWindows1252},
        {"an overlong form is no UTF-8", "<p>\xC0\xAF %name%</p>", Kind::Windows1252,
            AsWindows1252},
        {"an overlong three-byte form is no UTF-8", "<p>\xE0\x80\xAF %name%</p>", Kind::Windows1252,
            AsWindows1252},
        {"an encoded surrogate is no UTF-8", "<p>\xED\xA0\x80 %name%</p>", Kind::Windows1252,
            AsWindows1252},
        {"a sequence cut short at the end is no UTF-8", "<p>%name%</p>\xE2\x82", Kind::Windows1252,
            AsWindows1252},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(adpage::pageEncoding(c.templateBytes).kind, c.kind);
        // The template's line breaks are normalized before the value goes in, as the filler is
        // expected to do.
        std::string expected = adpage::normalizeLineBreaks(c.templateBytes);
        // 6 is the length of "%name%". Every template must hold that placeholder, or replace()
        // would throw on the failed find().
        expected.replace(expected.find("%name%"), 6, c.value);
        EXPECT_EQ(fillTemplate(c.templateBytes, {.itemName = Typed}), expected);
    }
}

TEST(PageEncoding, KnowsTheDeclaredName)
{
    // The label is the declared name without the blanks and the tab around it, in lower case.
    EXPECT_EQ(adpage::pageEncoding("<meta charset=' ISO-8859-2\t'>"),
        (PageEncoding{Kind::OtherAscii, "iso-8859-2"}));
    EXPECT_EQ(adpage::pageEncoding("<meta charset=Shift_JIS>").label, "shift_jis");
    // The byte-order mark wins over the meta, and the label stays empty although the meta names an
    // encoding.
    EXPECT_EQ(adpage::pageEncoding("\xEF\xBB\xBF<meta charset=iso-8859-2>"),
        (PageEncoding{Kind::Utf8, ""}));
    // An empty template has nothing to decide by and falls to Windows-1252, like one of pure
    // ASCII.
    EXPECT_EQ(adpage::pageEncoding(""), (PageEncoding{Kind::Windows1252, ""}));
    // The "s" suffix keeps the NUL bytes; as a plain literal the template would end at the first
    // of them.
    EXPECT_EQ(
        adpage::pageEncoding("\xFF\xFE<\0p\0>\0"s), (PageEncoding{Kind::Utf16LE, "utf-16le"}));
    EXPECT_EQ(
        adpage::pageEncoding("\xFE\xFF\0<\0p\0>"s), (PageEncoding{Kind::Utf16BE, "utf-16be"}));
    EXPECT_EQ(adpage::pageEncoding("<meta charset=ISO-2022-KR>"),
        (PageEncoding{Kind::Replacement, "iso-2022-kr"}));
    // declaredEncoding() reports declarations only. The bytes here are valid UTF-8, which
    // pageEncoding() would go by, but nothing in the page says so.
    EXPECT_EQ(adpage::declaredEncoding("<p>caf\xC3\xA9"), std::nullopt);
}

// A template in UTF-16 or in an encoding browsers do not read is left exactly as it is: its
// placeholders are not the ASCII bytes the filler looks for, and its line breaks are not single
// bytes. The page check says why (PageCheckTest).
TEST(PageEncoding, TemplateInAnEncodingTheFillerCannotWriteStaysAsItIs)
{
    // Each template holds a placeholder and most hold a line break, so a filler that replaced the
    // one or normalized the other would be noticed.
    const std::string templates[] = {
        "\xFF\xFE%\0n\0a\0m\0e\0%\0\n\0"s,
        "\xFE\xFF\0%\0n\0a\0m\0e\0%\0\n"s,
        "<meta charset=iso-2022-kr>\n<p>%name%</p>\n",
        "<meta charset=replacement>%name%",
    };
    for (const std::string& page : templates) {
        SCOPED_TRACE(page);
        EXPECT_FALSE(adpage::canFill(adpage::pageEncoding(page)));
        EXPECT_EQ(fillTemplate(page, {.itemName = Typed}), page);
        // The batch filler and the filling in place must refuse such a template too, not just
        // fillTemplate().
        adpage::RepeatedFill filler(page);
        EXPECT_EQ(filler.fill({.itemName = Typed}), page);
        // A copy, so that the untouched template is still there to compare with after the filling.
        std::string inPlace = page;
        adpage::fillPageInPlace(inPlace, adpage::pageValues(page, {.itemName = Typed}));
        EXPECT_EQ(inPlace, page);
    }
}

// A Windows-1252 or ASCII template gives exactly the page it gave when the window turned every
// value into Windows-1252 bytes first.
TEST(PageEncoding, Windows1252TemplatesGiveTodaysPages)
{
    // The first template is pure ASCII. The second has a lone 0xA9, which is not valid UTF-8. Both
    // therefore count as Windows-1252, and they bring the line breaks "\n" and "\r".
    const std::string templates[] = {
        "<p>%name%</p>\n<p>%description%</p>\n%body%%image%<img src=\"%picture%\">",
        "<p>\xA9 %name% %description%</p>\r%body%",
    };
    // Windows-1252 has every character used here; the check on "problem" below holds new values to
    // that. Otherwise the converted text would not stand for the same characters.
    const std::string values[] = {"\u00A3 2.70 \u2014 fast", "caf\u00E9 \u20AC5 \u2122",
        "plain ASCII & <b>markup</b>", "\u0160koda \u0178 \u02DC"};
    for (const std::string& page : templates) {
        for (const std::string& value : values) {
            SCOPED_TRACE(value);
            const std::string old = text::utf8ToWindows1252(value).text;
            ASSERT_TRUE(text::utf8ToWindows1252(value).problem.empty());
            const AdSettings asTyped{.itemName = value,
                .description = value,
                .pictureLinks = {value},
                .showImage = true,
                .imageUrl = value};
            // The same settings with the values already in Windows-1252: the pound sign is the
            // byte 0xA3 here and the two bytes 0xC2 0xA3 above. Both must end up as 0xA3 in the
            // page.
            const AdSettings asToday{.itemName = old,
                .description = old,
                .pictureLinks = {old},
                .showImage = true,
                .imageUrl = old};
            EXPECT_EQ(fillTemplate(page, asTyped), fillTemplate(page, asToday));
            // Equal pages alone would prove little, since both could have lost the value; this
            // makes sure that its bytes are there.
            EXPECT_NE(fillTemplate(page, asTyped).find(old), std::string::npos);
        }
    }
}

TEST(PageEncoding, WritesEveryCharacterTheEncodingLacksAsAReference)
{
    struct Case
    {
        const char* what;
        std::string value;
        Kind kind;
        std::string written;
    };
    // ASCII is passed on as it is, markup and references included, so nothing is escaped. A value
    // that is not valid UTF-8 is read as Windows-1252 first: the byte 0x80 becomes the euro sign,
    // U+20AC, and then "&#8364;" where the page lacks it. A character beyond the BMP gives one
    // reference with its full number, 0x1F600 or 128512, not two surrogates.
    const Case cases[] = {
        {"ASCII stays in every encoding", "<a href=\"x\">&amp;</a>", Kind::OtherAscii,
            "<a href=\"x\">&amp;</a>"},
        {"a character beyond the BMP", "\U0001F600", Kind::Windows1252, "&#128512;"},
        {"the same in UTF-8", "\U0001F600", Kind::Utf8, "\U0001F600"},
        {"a Windows-1252 byte in a UTF-8 page becomes its character", "caf\xE9", Kind::Utf8,
            "caf\u00E9"},
        {"a Windows-1252 byte in an ISO-8859-2 page", "\x80", Kind::OtherAscii, "&#8364;"},
        {"NUL and line breaks stay", "a\0b\r\nc"s, Kind::Utf8, "a\0b\r\nc"s},
        {"Latin-1 characters in Windows-1252", "\u00E9\u00FF", Kind::Windows1252, "\xE9\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The label stays empty because the kind alone is enough to choose how these values are
        // written.
        EXPECT_EQ(adpage::inEncoding(c.value, PageEncoding{c.kind, {}}), c.written);
    }
}

// A batch fills the same template again and again: its pages equal fillTemplate's, and the values
// it hands the page check are the ones in the page.
TEST(PageEncoding, RepeatedFillWritesThePageEncodingToo)
{
    // In ISO-8859-2 the byte 0xA3 is another letter, so a pound sign written as that byte would
    // show wrongly; it has to be a reference.
    const std::string page = "<meta charset=iso-8859-2>%name%|%picture%";
    adpage::RepeatedFill filler(page);
    const AdSettings settings{.itemName = "\u00A3", .pictureLinks = {"\u2615"}};
    EXPECT_EQ(filler.fill(settings), fillTemplate(page, settings));
    EXPECT_EQ(filler.encoding().kind, Kind::OtherAscii);
    // Read after fill(), which is where the filler gets its settings. These are the values as
    // written into the page, not as typed.
    EXPECT_EQ(filler.pageSettings().itemName, "&#163;");
    EXPECT_EQ(filler.pageSettings().pictureLinks.at(0), "&#9749;");
}
