/*
 * Checks the warnings and notes that checkPage gives about a filled ad page. Most tests are tables
 * run through expectFindings, which fills the template with the settings, hands template, settings
 * and page to checkPage and compares the whole list of findings, order included. Template lines
 * therefore count in the template as written and page lines in the filled result, and the two
 * drift apart once a value brings line breaks of its own. The last two tests call checkPage and
 * describeFinding directly, for the limit on long lists and for the printed form.
 */
#include "adpage/PageCheck.h"

#include "adpage/TemplateFill.h"
#include "buttons/CodeScrambler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using adpage::AdSettings;
using adpage::checkPage;
using adpage::Finding;

// The cases name only the fields they set; g++ 12 warns about the others even with designated
// initializers, although they take their default values as the language says.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

constexpr auto Warning = Finding::Kind::Warning;
constexpr auto Note = Finding::Kind::Note;

// The seller has filled in everything, pictures over https.
AdSettings everythingFilled()
{
    AdSettings s;
    s.itemName = "Brass lamp";
    s.description = "About 1920.\r\nNew cable.";
    s.shippingInfo = "$12";
    s.condition = "Used";
    s.contactEmail = "me@example.com";
    // Two links for the two %picture% places of FullTemplate; one more or one fewer would give a
    // finding about the count and break the case that expects none.
    s.pictureLinks = {"https://pics.example/1.jpg", "https://pics.example/2.jpg"};
    s.otherAuctionsUrl = "https://auctions.example/me";
    // This flag and useBackgroundImage below decide whether their addresses count at all; an
    // address whose flag is off is ignored, even a plain http one.
    s.showImage = true;
    s.imageUrl = "https://pics.example/top.jpg";
    s.useBackgroundImage = true;
    s.backgroundImage = "https://pics.example/bg.gif";
    s.backgroundColor = "#FFFFFF";
    s.textColor = "#000000";
    s.linkColor = "#0000FF";
    return s;
}

// Every placeholder once, the pictures twice, in ordinary markup with percent signs of its own.
const std::string FullTemplate
    = "<html><head><title>%name%</title>\n"
      "<style>td { width: 50%; background: url(https://x/t.png) }</style>"
      "</head>\n%body%\n<h1>%name%</h1>\n<p>%description%</p>\n"
      "<p>%shipping%, %condition%, 100% genuine, 20%-30% off</p>\n"
      "<a href=\"mailto:%email%\">Mail</a>\n"
      "<img src=\"%picture%\"><img src=\"%picture%\">\n"
      "<a href=\"%auction%\" style=\"color: red\">More</a>\n%image%\n"
      "<!-- <script>alert(1)</script> onclick= -->\n</body></html>";

// A finding written with only a kind and a text has 0 for both lines, which means that it has no
// place. The numbers after the text are the template line first, then the page line.
struct CheckCase
{
    const char* what;
    std::string templateBytes;
    AdSettings settings;
    std::vector<Finding> findings;
};

void expectFindings(const CheckCase& c)
{
    // The page is really filled, not written by hand, so the expected page lines depend on how
    // fillTemplate places the values.
    const std::string page = adpage::fillTemplate(c.templateBytes, c.settings);
    EXPECT_EQ(checkPage(c.templateBytes, c.settings, page), c.findings) << c.what;
}

} // namespace

// Printed in full when a case fails.
namespace adpage {
// GoogleTest finds this function through the namespace of its argument, so it has to stand in
// adpage and not in the unnamed namespace above.
void PrintTo(const Finding& f, std::ostream* os)
{
    *os << describeFinding(f);
}
} // namespace adpage

TEST(PageCheck, CleanPagesGiveNoFindings)
{
    // Near misses that must stay silent. In the markup case "<script>" is only part of a quoted
    // title, "onclick=x" is plain text, and "<!-->" is a complete empty comment, so the "<a>"
    // behind it is read as a tag again. Designated initializers must name the fields in the order
    // AdSettings declares them, here and in the tables below.
    const CheckCase cases[] = {
        {"every placeholder used, https pictures, no active content", FullTemplate,
            everythingFilled(), {}},
        {"empty values need no placeholder", "<p>Plain page</p>", {}, {}},
        {"an unchecked image and background need neither", "%name%",
            {.itemName = "X",
                .useBackgroundImage = false,
                .backgroundImage = "http://x/bg.gif",
                .showImage = false,
                .imageUrl = "http://x/i.jpg"},
            {}},
        {"percent signs that are no words", "100% wool, 50%-60% off, %20 %% %1a% %ab% %a b%", {},
            {}},
        {"words between percent signs far from every placeholder", "%price% %seller% %colour%", {},
            {}},
        {"markup in comments and scripts' text in attributes are not active",
            "<!-- <form> <iframe> --><p title=\"<script>\">onclick=x</p><!--><a>", {}, {}},
        {"https and protocol-relative addresses",
            "<img src=\"https://a/1.jpg\"><td background=\"//a/bg.gif\">"
            "<div style=\"background:url('https://a/b.png')\">",
            {}, {}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

TEST(PageCheck, ValuesWhosePlaceholderIsMissing)
{
    AdSettings s = everythingFilled();
    // Picture links have a test of their own below; without them the full settings give exactly
    // the eight missing placeholders listed here.
    s.pictureLinks.clear();
    // The colours and the background image share %body%, so they share one finding, whose wording
    // depends on which of them are set. An image that is switched on counts even with an empty
    // address. "%NAME%" gives two findings: the name is missing from the page, and the word itself
    // looks like a placeholder.
    const CheckCase cases[] = {
        {"each filled value names its own placeholder", "<p>nothing here</p>", s,
            {{Warning, "The template has no %name%: the name of the item is not on the page"},
                {Warning, "The template has no %description%: the description is not on the page"},
                {Warning,
                    "The template has no %shipping%: the shipping details are not on the page"},
                {Warning, "The template has no %condition%: the condition is not on the page"},
                {Warning, "The template has no %email%: the e-mail address is not on the page"},
                {Warning,
                    "The template has no %auction%: the address of other auctions is not on the "
                    "page"},
                {Warning, "The template has no %image%: the image to show is not on the page"},
                {Warning,
                    "The template has no %body%: the colours and the background image are not on "
                    "the page"}}},
        {"a placeholder in capitals does not count", "%NAME%", {.itemName = "Lamp"},
            {{Warning, "The template has no %name%: the name of the item is not on the page"},
                {Warning,
                    "%NAME% is not a placeholder and stays in the page as text: did you mean "
                    "%name%?",
                    1, 1}}},
        {"colours alone", "x", {.backgroundColor = "#FF0000"},
            {{Warning, "The template has no %body%: the colours are not on the page"}}},
        {"background image alone", "x",
            {.useBackgroundImage = true, .backgroundImage = "https://b"},
            {{Warning, "The template has no %body%: the background image is not on the page"}}},
        {"image shown with an empty address", "x", {.showImage = true},
            {{Warning, "The template has no %image%: the image to show is not on the page"}}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

TEST(PageCheck, PictureLinksAndPlaces)
{
    const std::vector<std::string> three = {"https://p/1", "https://p/2", "https://p/3"};
    const CheckCase cases[] = {
        {"no place for three links", "<p>%name%</p>", {.pictureLinks = three},
            {{Warning, "The template has no %picture%: 3 picture links are not on the page"}}},
        {"no place for one link", "", {.pictureLinks = {"https://p/1"}},
            {{Warning, "The template has no %picture%: 1 picture link is not on the page"}}},
        {"three links for two places: the last is dropped, at the last place",
            "a\n%picture%\nb\r\n%picture%", {.pictureLinks = three},
            {{Warning, "3 picture links for 2 %picture% places: 1 link is not on the page", 4}}},
        {"one link for three places: empty addresses from the second place on",
            "<img src=\"%picture%\">\r<img src=\"%picture%\">\n<img src=\"%picture%\">",
            {.pictureLinks = {"https://p/1"}},
            {{Note, "1 picture link for 3 %picture% places: 2 places get no address", 2}}},
        {"no links for one place", "\n\n%picture%", {},
            {{Note, "0 picture links for 1 %picture% place: 1 place gets no address", 3}}},
        {"as many links as places", "%picture%%picture%%picture%", {.pictureLinks = three}, {}},
        {"%picture%picture% is one place, as the filler sees it", "%picture%picture%",
            {.pictureLinks = {"https://p/1"}}, {}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

TEST(PageCheck, WordsThatLookLikePlaceholders)
{
    // Builds the expected warning for a word that stays in the page as text, with the word and the
    // suggestion both given with their percent signs.
    auto meant = [](std::string word, std::string placeholder, std::size_t templateLine,
                     std::size_t pageLine) {
        return Finding{Warning,
            word + " is not a placeholder and stays in the page as text: did you mean "
                + placeholder + "?",
            templateLine, pageLine};
    };
    const CheckCase cases[] = {
        {"a letter missing", "<p>%descripton%</p>", {},
            {meant("%descripton%", "%description%", 1, 1)}},
        {"a letter added, changed, two swapped", "%images%\n%pictore%\n%emial%", {},
            {meant("%images%", "%image%", 1, 1), meant("%pictore%", "%picture%", 2, 2),
                meant("%emial%", "%email%", 3, 3)}},
        {"another case and stray blanks", "%Name% % shipping% %condition %", {},
            {meant("%Name%", "%name%", 1, 1), meant("% shipping%", "%shipping%", 1, 1),
                meant("%condition %", "%condition%", 1, 1)}},
        {"a hyphen and a case change together", "%E-mail%", {},
            {meant("%E-mail%", "%email%", 1, 1)}},
        {"page line follows the description's line breaks", "%description%\n%nmae%",
            {.description = "one\r\ntwo\r\nthree"}, {meant("%nmae%", "%name%", 2, 4)}},
        {"the same word again only counts", "%Body%\n%Body% %Body%", {},
            {{Warning,
                "%Body% is not a placeholder and stays in the page as text: did you mean %body%? "
                "(3 times)",
                1, 1}}},
        {"a look-alike right before a real placeholder", "%nmae%name%", {.itemName = "N"},
            {meant("%nmae%", "%name%", 1, 0)}},
        {"a real placeholder closes its percent sign", "%name%Name%", {.itemName = "N"}, {}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

TEST(PageCheck, ActiveContentThatAuctionSitesRemove)
{
    // Active content is looked for in the filled page, so these findings carry no template line.
    auto active = [](std::string text, std::size_t pageLine) {
        return Finding{Warning, std::move(text), 0, pageLine};
    };
    // Real output of the scrambler, so this test also fails if that output changes to something
    // checkPage no longer recognises. The form inside it must not be reported separately.
    const std::string scrambled = buttons::CodeScrambler().scramble(
        "<form action=\"https://pay.example\"><input type=\"submit\" value=\"Buy\"></form>");
    const CheckCase cases[] = {
        {"each kind by its tag",
            "<script>x()</script>\n<FORM action=a>\n<iframe src=a></iframe>"
            "\n<object data=a></object><embed src=a>\n<frameset><applet>",
            {},
            {active("A script (<script>): auction sites remove scripts", 1),
                active("A form (<form>): auction sites remove forms", 2),
                active("A frame (<iframe>): auction sites remove frames", 3),
                active("A plug-in (<object>): auction sites remove plug-ins", 4),
                active("A plug-in (<embed>): auction sites remove plug-ins", 4),
                active("A frame (<frameset>): auction sites remove frames", 5),
                active("A plug-in (<applet>): auction sites remove plug-ins", 5)}},
        {"event attributes and javascript: addresses",
            "<p>\n<img src=\"https://a\" onError=\"x()\">\n<a href=\" JavaScript:go()\" "
            "onmouseover=y>",
            {},
            {active("An event attribute (onerror=): auction sites remove it", 2),
                active("A javascript: address: auction sites remove it", 3),
                active("An event attribute (onmouseover=): auction sites remove it", 3)}},
        {"a scrambled order button is named as such", "<p>Buy:</p>\n%description%",
            {.description = scrambled},
            {active(
                "A scrambled order button: it is a script, and auction sites remove scripts", 2)}},
        {"markup written by a script is the script's", "<script>document.write('<form>')</script>",
            {}, {active("A script (<script>): auction sites remove scripts", 1)}},
        {"a script that never ends", "<p>\n<script src=a>", {},
            {active("A script (<script>): auction sites remove scripts", 2)}},
        {"the same kind again only counts, at its first line", "<form>\n<form><FORM>", {},
            {active("A form (<form>): auction sites remove forms (3 times)", 1)}},
        {"values of the seller are checked too", "%name%", {.itemName = "<b onclick=\"a\">"},
            {active("An event attribute (onclick=): auction sites remove it", 1)}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

TEST(PageCheck, PictureAndBackgroundAddressesOverPlainHttp)
{
    auto http = [](std::string what, std::string address, std::size_t pageLine) {
        return Finding{Warning,
            what + " " + address + " uses plain http://: auction sites want https://", 0, pageLine};
    };
    const CheckCase cases[] = {
        {"the settings' picture, image and background", "%body%\n%image%\n<img src=\"%picture%\">",
            {.useBackgroundImage = true,
                .backgroundImage = "http://p/bg.gif",
                .pictureLinks = {"http://p/1.jpg"},
                .showImage = true,
                .imageUrl = "HTTP://p/top.jpg"},
            {http("The background", "http://p/bg.gif", 1),
                http("The picture", "HTTP://p/top.jpg", 2),
                http("The picture", "http://p/1.jpg", 3)}},
        {"a picture link used as a link target has no picture line",
            "<a href=\"%picture%\">big</a>", {.pictureLinks = {"http://p/1.jpg"}},
            {http("The picture", "http://p/1.jpg", 0)}},
        {"style sheets, style attributes and srcset",
            "<style>\nb { background: url( \"http://s/a.png\" ) }</style>\n"
            "<div style=\"background-image:URL(http://s/b.png)\">\n"
            "<img srcset=\"https://s/c.png 1x, http://s/d.png 2x\">",
            {},
            {http("The background", "http://s/a.png", 2),
                http("The background", "http://s/b.png", 3),
                http("The picture", "http://s/d.png", 4)}},
        {"plain http links to pages are fine", "<a href=\"http://shop.example\">shop</a>", {}, {}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

TEST(PageCheck, ManyDistinctFindingsEndInOneCount)
{
    std::string page;
    // The number makes each address different; equal ones could be counted together and would not
    // reach the limit.
    for (int i = 0; i < 25; ++i)
        page += "<img src=\"http://p/" + std::to_string(i) + ".jpg\">\n";
    // The text has no placeholders, so it serves as both template and page, with default settings.
    const std::vector<Finding> findings = checkPage(page, {}, page);
    // Twenty addresses are listed and one closing note counts the other five. The assertion stops
    // the test here on a wrong size, before the indexes below could run past the end.
    ASSERT_EQ(findings.size(), 21u);
    EXPECT_EQ(findings[19].text,
        "The picture http://p/19.jpg uses plain http://: auction sites want https://");
    // Index 19 is the twentieth picture, and each picture takes one line.
    EXPECT_EQ(findings[19].pageLine, 20u);
    EXPECT_EQ(findings[20], (Finding{Note, "... and 5 more addresses over plain http://"}));
}

TEST(PageCheck, DescribesFindingsOnOneLine)
{
    // A line number of 0 is left out, and with both at 0 the parentheses go as well.
    EXPECT_EQ(
        adpage::describeFinding({Warning, "W", 3, 5}), "warning: W (template line 3, page line 5)");
    EXPECT_EQ(adpage::describeFinding({Note, "N", 0, 7}), "note: N (page line 7)");
    EXPECT_EQ(adpage::describeFinding({Warning, "T", 2, 0}), "warning: T (template line 2)");
    EXPECT_EQ(adpage::describeFinding({Note, "Plain"}), "note: Plain");
}
