/*
 * Runs the page check on small templates and pages and compares the findings it returns, in order,
 * with lists written out by hand. Cases that need settings go through expectFindings, which fills
 * the template and checks the result by two routes that must agree. Cases about a finished page go
 * through expectPageFindings, which looks at chosen kinds and ignores the rest. Tables in the
 * tests feed both helpers, with near misses next to the hits. Further tests pin the kinds' names,
 * the printed form of a finding, the cut-off for long lists and the behaviour on huge input. The
 * tests share constant templates and no changing state.
 */
#include "pagecheck/PageCheck.h"

#include "buttons/CodeScrambler.h"
#include "listing/TemplateFill.h"
#include "tests/pagecheck/ShownContactCases.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using adpage::AdSettings;
using adpage::checkExistingPage;
using adpage::checkPage;
using adpage::Finding;
using Kind = adpage::Finding::Kind;

// The cases name only the fields they set; g++ 12 warns about the others even with designated
// initializers, although they take their default values as the language says.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// The seller has filled in everything, pictures over https, the other auctions on the auction
// site.
AdSettings everythingFilled()
{
    // Used with FullTemplate and, without its pictures, for the missing placeholders. A field
    // added here needs its placeholder in FullTemplate, or the tests built on it gain a finding.
    AdSettings s;
    s.itemName = "Brass lamp";
    // The CR LF inside the value adds a line to the filled page, so whatever follows %description%
    // stands one line lower there than in the template.
    s.description = "About 1920.\r\nNew cable.";
    s.shippingInfo = "$12";
    s.condition = "Used";
    s.contactEmail = "me@example.com";
    // Two links for the two %picture% places in FullTemplate, so neither a dropped link nor an
    // empty place is reported.
    s.pictureLinks = {"https://pics.example/1.jpg", "https://pics.example/2.jpg"};
    // This address also tells the check which site is the auction site. The link that %auction%
    // makes from it therefore counts as staying on the site.
    s.otherAuctionsUrl = "https://www.auction.example/sch/me";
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
      "<img src=\"%picture%\" alt=\"Front\"><img src=\"%picture%\" alt=\"Back\">\n"
      "<a href=\"%auction%\" style=\"color: red\">More</a>\n%image%\n"
      "<!-- <script>alert(1)</script> onclick= -->\n</body></html>";

// A listing as sellers write them: a heading, a description with a list, prices, sizes, dates and
// item numbers, a table of shipping costs, pictures with alt text over https, a style sheet, a
// link to the seller's other auctions on the auction site and a summary for phones.
const std::string RealisticTemplate = R"(<!DOCTYPE html>
<html><head><meta charset="windows-1252"><title>%name%</title>
<style>
  body { font-family: Arial, sans-serif; background: #fff url("https://pics.example/paper.png") }
  @import url("https://pics.example/listing.css");
  .price { color: #c00; width: 50% }
</style></head>
%body%
<div vocab="https://schema.org/" typeof="Product">
  <span property="description">%name%: a brass desk lamp from about 1920.<br>
  <ul><li>New cable</li><li>Works well</li></ul></span>
</div>
<h1>%name%</h1>
<p>%description%</p>
<table>
  <tr><th>Where</th><th>Cost</th></tr>
  <tr><td>Domestic</td><td class="price">$12.50</td></tr>
  <tr><td>Europe</td><td class="price">EUR 1 250,00</td></tr>
</table>
<p>Item no. 1234567, EAN 4006381333931, listed 2024-01-15, made 1920-1930.
Size 30 x 20 x 15 cm, 1.2 kg. Price 1,299,000 collectors would pay, 100% genuine & boxed.</p>
<p>Condition: %condition%. Shipping: %shipping%.</p>
<img src="%picture%" alt="The lamp from the front" srcset="https://pics.example/front-2x.jpg 2x">
<img src="https://pics.example/detail.jpg" alt="The switch" width="200">
<p><a href="%auction%">My other auctions</a> &middot; <a href="#top">Back to the top</a>
&middot; <a href="https://www.auction.example/help/returns">Returns</a></p>
</body></html>
)";

// Leaves the e-mail address empty on purpose: RealisticTemplate has no %email%, and a filled value
// without its placeholder is a finding. The single picture link matches the single %picture% place
// for the same reason.
AdSettings realisticSettings()
{
    AdSettings s;
    s.itemName = "Brass desk lamp";
    // Ordinary words with a year, a line break and brackets, which must not be taken for contact
    // details or anything else worth a finding.
    s.description = "About 1920, new cable.\r\nThe shade has a small dent (see the pictures).";
    s.shippingInfo = "$12.50, sent within 2 days";
    s.condition = "Used, very good";
    s.pictureLinks = {"https://pics.example/front.jpg"};
    s.otherAuctionsUrl = "https://www.auction.example/sch/brasslamps";
    s.backgroundColor = "#FFFFFF";
    s.textColor = "#202020";
    s.linkColor = "#0000CC";
    return s;
}

// A template with the settings to fill it and everything the check must say about the result. The
// helper applies no filter by kind, so a case that sets off a second kind has to list that one
// too.
struct CheckCase
{
    // Printed when the case fails, to tell which row of a table it was.
    const char* what;
    std::string templateBytes;
    AdSettings settings;
    // Compared as a vector, so the order counts as well as the content. An empty list means that
    // the page must pass without a single finding.
    std::vector<Finding> findings;
};

// Runs one case through the one-call check and through the check split around an in-place fill.
// Both must give the same list, so a change to one route that the other lacks fails here.
void expectFindings(const CheckCase& c)
{
    // Filled into a string of its own, which leaves the template readable for checkPage and serves
    // below as the reference for the in-place fill.
    const std::string page = adpage::fillTemplate(c.templateBytes, c.settings);
    EXPECT_EQ(checkPage(c.templateBytes, c.settings, page), c.findings) << c.what << "\n"
                                                                        << c.templateBytes;

    // The same when the page is made over the template's own bytes, as the fill command makes it:
    // what the check needs of the template is taken before those bytes are overwritten.
    std::string buffer = c.templateBytes;
    // Must be built before the next statement, while the buffer still holds the template. Built
    // later, it would look for placeholders and template lines in the finished page.
    const adpage::TemplateCheck templateCheck(buffer, c.settings);
    // The values are worked out from the template before the fill begins, because an argument is
    // evaluated before the function it is passed to runs.
    adpage::fillPageInPlace(buffer, adpage::pageValues(buffer, c.settings));
    // If the two fills differ, comparing their findings tells nothing, so the case stops here. The
    // assertion leaves this helper alone; the calling test goes on with its next case.
    ASSERT_EQ(buffer, page) << c.what;
    EXPECT_EQ(templateCheck.checkPage(buffer), c.findings) << c.what << " (template filled over)";
}

// A page as it stands, its findings of the kind the case is about, and none of another kind.
struct PageCase
{
    // Shown on failure together with the whole page.
    const char* what;
    std::string page;
    std::vector<Finding> findings; // of kinds `kinds`; the others are not looked at
};

// Checks a finished page, with no template or settings to compare it with. Tiny pages often set
// off kinds a case is not about, such as a picture without alt text, so the findings are filtered
// by `kinds`. The default empty `site` means that the auction site is unknown, which changes what
// is said about links.
void expectPageFindings(const PageCase& c, std::set<Kind> kinds, std::string_view site = {})
{
    // Filtering keeps the order in which the check gave the findings, and the comparison below
    // depends on that order.
    std::vector<Finding> found;
    // The returned vector lives until the loop ends, so its elements can be moved out instead of
    // copied. The kind is read before the move.
    for (Finding& f : checkExistingPage(c.page, site)) {
        if (kinds.count(f.kind))
            found.push_back(std::move(f));
    }
    // A finding of a kind outside `kinds` can't fail the case. A near miss therefore proves
    // something only about the kinds its caller passes in.
    EXPECT_EQ(found, c.findings) << c.what << "\n" << c.page;
}

// Zero times gives an empty string. Needed for text of several characters, which the std::string
// constructor that repeats one character can't make.
std::string repeated(std::string_view text, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// ASCII text as UTF-16 with its byte-order mark, as Notepad saves "Unicode".
std::string utf16(std::string_view ascii, bool bigEndian = false)
{
    // The mark comes first and sets the byte order for what follows: FF FE for little-endian, FE
    // FF for big-endian.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        // Each character becomes one unit of two bytes whose high byte is zero, so "A" turns into
        // 41 00, or 00 41 when big-endian. This holds for ASCII; a UTF-8 sequence passed in would
        // come out as several wrong characters.
        out += bigEndian ? '\0' : c;
        out += bigEndian ? c : '\0';
    }
    return out;
}

// A finding that names a place in the page and none in the template: the 0 stands for no line,
// since lines count from 1. Cases that expect a template line build the Finding themselves.
Finding on(Kind kind, std::string text, std::size_t pageLine)
{
    return Finding{kind, std::move(text), 0, pageLine};
}

} // namespace

// Printed in full when a case fails.
namespace adpage {
// GoogleTest finds this function through the namespace of its argument, so it has to stand in
// adpage and not in the unnamed namespace above. The name "page" only fills the place of a file
// name in the output.
void PrintTo(const Finding& f, std::ostream* os)
{
    *os << findingLine("page", f);
}
} // namespace adpage

// Guards against false alarms: the page is full of digits and addresses that come close to phone
// numbers and foreign links, such as an item number, an EAN, dates and a price of 1,299,000.
TEST(PageCheck, ARealisticPageGivesNoFindings)
{
    const AdSettings s = realisticSettings();
    const std::string page = adpage::fillTemplate(RealisticTemplate, s);
    EXPECT_EQ(checkPage(RealisticTemplate, s, page), std::vector<Finding>{});
    // The same page again as a finished file. The site has to be passed by hand here, because
    // there are no settings to take it from, and without it the links to the auction site's own
    // pages would be reported.
    EXPECT_EQ(checkExistingPage(page, s.otherAuctionsUrl), std::vector<Finding>{});
}

// Each row comes close to a finding and must stay below it, so a rule made stricter tends to fail
// here first.
TEST(PageCheck, CleanPagesGiveNoFindings)
{
    const CheckCase cases[] = {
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
            "<img src=\"https://a/1.jpg\" alt=\"\"><td background=\"//a/bg.gif\">"
            "<div style=\"background:url('https://a/b.png')\">",
            {}, {}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

TEST(PageCheck, EverySettingFilledIn)
{
    // The seller's own e-mail address is contact details; tessaly's image tag has no alt text.
    expectFindings({"every placeholder used", FullTemplate, everythingFilled(),
        {on(Kind::ContactDetails,
             "The e-mail address me@example.com (from %email%): auction sites do not allow "
             "contact details in a listing",
             8),
            on(Kind::MissingAlt,
                "The picture https://pics.example/top.jpg has no alt text: buyers who cannot see "
                "it learn nothing of it",
                11)}});
}

TEST(PageCheck, ValuesWhosePlaceholderIsMissing)
{
    // A copy that can be changed: with the picture links left in, the first case would also expect
    // a finding that two links have no place.
    AdSettings s = everythingFilled();
    s.pictureLinks.clear();
    // Both lines stay at their default of 0, since something absent has no place to point at.
    auto missing = [](std::string text) { return Finding{Kind::PlaceholderMissing, text}; };
    // The missing placeholders come in a fixed order with %body% last, and findings about
    // look-alike words follow them. One %body% stands for several settings, so its message names
    // just those that are filled in: colours, background image or both. An image that is switched
    // on counts as filled in even when its address is empty. %NAME% gives two findings, since the
    // name is absent and the word stays visible as text.
    const CheckCase cases[] = {
        {"each filled value names its own placeholder", "<p>nothing here</p>", s,
            {missing("The template has no %name%: the name of the item is not on the page"),
                missing("The template has no %description%: the description is not on the page"),
                missing("The template has no %shipping%: the shipping details are not on the page"),
                missing("The template has no %condition%: the condition is not on the page"),
                missing("The template has no %email%: the e-mail address is not on the page"),
                missing("The template has no %auction%: the address of other auctions is not on "
                        "the page"),
                missing("The template has no %image%: the image to show is not on the page"),
                missing("The template has no %body%: the colours and the background image are "
                        "not on the page")}},
        {"a placeholder in capitals does not count", "%NAME%", {.itemName = "Lamp"},
            {missing("The template has no %name%: the name of the item is not on the page"),
                {Kind::PlaceholderTypo,
                    "%NAME% is not a placeholder and stays in the page as text: did you mean "
                    "%name%?",
                    1, 1}}},
        {"colours alone", "x", {.backgroundColor = "#FF0000"},
            {missing("The template has no %body%: the colours are not on the page")}},
        {"background image alone", "x",
            {.useBackgroundImage = true, .backgroundImage = "https://b"},
            {missing("The template has no %body%: the background image is not on the page")}},
        {"image shown with an empty address", "x", {.showImage = true},
            {missing("The template has no %image%: the image to show is not on the page")}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

// Links are handed out to the %picture% places from the first on, so a surplus and a shortage are
// reported at different places: a surplus at the last place, a shortage at the first place left
// empty.
TEST(PageCheck, PictureLinksAndPlaces)
{
    // Over https and without settings besides, so the counts are the one thing that can be
    // reported.
    const std::vector<std::string> three = {"https://p/1", "https://p/2", "https://p/3"};
    const CheckCase cases[] = {
        {"no place for three links", "<p>%name%</p>", {.pictureLinks = three},
            {{Kind::PictureCount,
                "The template has no %picture%: 3 picture links are not on the page"}}},
        {"no place for one link", "", {.pictureLinks = {"https://p/1"}},
            {{Kind::PictureCount,
                "The template has no %picture%: 1 picture link is not on the page"}}},
        {"three links for two places: the last is dropped, at the last place",
            "a\n%picture%\nb\r\n%picture%", {.pictureLinks = three},
            {{Kind::PictureCount,
                "3 picture links for 2 %picture% places: 1 link is not on the page", 4}}},
        {"one link for three places: empty addresses from the second place on",
            "<img src=\"%picture%\" alt=a>\r<img src=\"%picture%\" alt=b>\n"
            "<img src=\"%picture%\" alt=c>",
            {.pictureLinks = {"https://p/1"}},
            {{Kind::PictureEmpty, "1 picture link for 3 %picture% places: 2 places get no address",
                2}}},
        {"no links for one place", "\n\n%picture%", {},
            {{Kind::PictureEmpty, "0 picture links for 1 %picture% place: 1 place gets no address",
                3}}},
        {"as many links as places", "%picture%%picture%%picture%", {.pictureLinks = three}, {}},
        {"%picture%picture% is one place, as the filler sees it", "%picture%picture%",
            {.pictureLinks = {"https://p/1"}}, {}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

// A word between percent signs is reported when it is close to a placeholder: a letter off, two
// letters swapped, another case, stray blanks or a hyphen. Words further away are covered by the
// clean pages above.
TEST(PageCheck, WordsThatLookLikePlaceholders)
{
    // Takes both lines, because the word is found in the template but a reader looks for it in the
    // page, and filled values can move it.
    auto meant = [](std::string word, std::string placeholder, std::size_t templateLine,
                     std::size_t pageLine) {
        return Finding{Kind::PlaceholderTypo,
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
            {{Kind::PlaceholderTypo,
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

// The limit is inclusive and counts characters, not the bytes of the file.
TEST(PageCheck, PagesOverTheSizeLimit)
{
    // Exactly 500,000 characters, so one more byte tips the page over. In the last row that byte
    // is E9, which is not valid UTF-8 at the end of a text; the page is then read as Windows-1252,
    // where it is one character.
    const std::string limit(500'000, 'x');
    const PageCase cases[] = {
        {"one character too many", limit + "y",
            {{Kind::TooLarge,
                "The page has 500,001 characters: auction sites take at most 500,000, markup "
                "included"}}},
        {"exactly the limit", limit, {}},
        {"a character of two bytes in UTF-8 counts once", limit.substr(2) + "\xC3\xA9", {}},
        {"in Windows-1252 every byte is a character", limit + "\xE9",
            {{Kind::TooLarge,
                "The page has 500,001 characters: auction sites take at most 500,000, markup "
                "included"}}},
    };
    // The filter matters here: a page with this much text and no summary for phones sets off
    // another kind as well.
    for (const PageCase& c : cases)
        expectPageFindings(c, {Kind::TooLarge});
}

// Tags and attributes count in any mix of upper and lower case. Findings with the same text are
// merged into one with a count, while different tags of one kind stay apart, as <object> and
// <embed> do.
TEST(PageCheck, ActiveContentThatAuctionSitesRemove)
{
    // A real form put through the real scrambler, so the case follows changes in what the
    // scrambler writes. The result is a script, which is why the expected list has no form in it.
    const std::string scrambled = buttons::CodeScrambler().scramble(
        "<form action=\"https://pay.example\"><input type=\"submit\" value=\"Buy\"></form>");
    // The texts that several rows share are kept here, so the rows differ in kind and line alone.
    const std::string script = "A script (<script>): auction sites remove scripts";
    const std::string event = "An event attribute (onerror=): auction sites remove it";
    const std::string javascript = "A javascript: address: auction sites remove it";
    const CheckCase cases[] = {
        {"each kind by its tag",
            "<script>x()</script>\n<FORM action=a>\n<iframe src=a></iframe>"
            "\n<object data=a></object><embed src=a>\n<frameset><applet>",
            {},
            {on(Kind::Script, script, 1),
                on(Kind::Form, "A form (<form>): auction sites remove forms", 2),
                on(Kind::Frame, "A frame (<iframe>): auction sites remove frames", 3),
                on(Kind::Plugin, "A plug-in (<object>): auction sites remove plug-ins", 4),
                on(Kind::Plugin, "A plug-in (<embed>): auction sites remove plug-ins", 4),
                on(Kind::Frame, "A frame (<frameset>): auction sites remove frames", 5),
                on(Kind::Plugin, "A plug-in (<applet>): auction sites remove plug-ins", 5)}},
        {"event attributes and javascript: addresses",
            "<p>\n<img src=\"https://a\" alt=a onError=\"x()\">\n<a href=\" JavaScript:go()\" "
            "onmouseover=y>",
            {},
            {on(Kind::EventAttribute, event, 2), on(Kind::JavascriptAddress, javascript, 3),
                on(Kind::EventAttribute,
                    "An event attribute (onmouseover=): auction sites remove it", 3)}},
        {"a scrambled order button is named as such, and its hidden code",
            "<p>Buy:</p>\n%description%", {.description = scrambled},
            {on(Kind::ScrambledButton,
                 "A scrambled order button: it is a script, and auction sites remove scripts", 2),
                on(Kind::HiddenCode,
                    "Code that hides what it does (eval, unescape) in a script: auction sites "
                    "refuse it, whatever it does",
                    2)}},
        {"markup written by a script is the script's", "<script>document.write('<form>')</script>",
            {},
            {on(Kind::Script, script, 1),
                on(Kind::HiddenCode,
                    "Code that hides what it does (document.write) in a script: auction sites "
                    "refuse it, whatever it does",
                    1)}},
        {"a script that never ends", "<p>\n<script src=a>", {}, {on(Kind::Script, script, 2)}},
        {"the same kind again only counts, at its first line", "<form>\n<form><FORM>", {},
            {on(Kind::Form, "A form (<form>): auction sites remove forms (3 times)", 1)}},
        {"values of the seller are checked too", "%name%", {.itemName = "<b onclick=\"a\">"},
            {on(Kind::EventAttribute, "An event attribute (onclick=): auction sites remove it",
                1)}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

// What runs in a browser although a simpler reading of the page finds nothing (each page of the
// issue's list, shown to run in headless Chromium by BrowserCases.h), and what does not run
// although it looks as if it would.
TEST(PageCheck, ActiveContentAsBrowsersReadIt)
{
    // One-line pages throughout, so these two expected findings can serve for nearly all the rows.
    const Finding event
        = on(Kind::EventAttribute, "An event attribute (onerror=): auction sites remove it", 1);
    const Finding javascript
        = on(Kind::JavascriptAddress, "A javascript: address: auction sites remove it", 1);
    // The hits rest on HTML's parsing rules. References are decoded in attribute values, and tabs
    // and line breaks inside an address are dropped. <style> and <title> hold plain text in HTML
    // but real tags inside svg and math. With scripts on, <noscript> is raw text, so it ends at
    // the first </noscript>, even one inside quotes. The nested script needs two end tags because
    // "<!--<script>" makes the first </script> part of its text. Among the near misses, the second
    // of two equal attributes is ignored, and foreignObject switches back to HTML's rules.
    const PageCase cases[] = {
        {"a hexadecimal reference", "<a href=\"jav&#x61;script:f()\">x</a>", {javascript}},
        {"a decimal reference", "<a href=\"&#106;avascript:f()\">x</a>", {javascript}},
        {"&colon;", "<a href=\"javascript&colon;f()\">x</a>", {javascript}},
        {"a tab inside", "<a href=\"java\tscript:f()\">x</a>", {javascript}},
        {"a line break inside", "<a href=\"java\nscript:f()\">x</a>", {javascript}},
        {"in an SVG animation", "<svg><animate attributeName=href values=\"x;javascript:f()\">",
            {javascript}},
        {"svg style", "<svg><style><img src=x onerror=f()>", {event}},
        {"svg title", "<svg><title><img src=x onerror=f()>", {event}},
        {"math style", "<math><style><img src=x onerror=f()>", {event}},
        {"noscript", "<noscript><p title=\"</noscript><img src=x onerror=f()>\">", {event}},
        {"--!> ends a comment", "<!-- a --!><img src=x onerror=f()>", {event}},
        {"a script's second end tag",
            "<script><!--<script></script><!--</script><img src=x onerror=f()>-->",
            {on(Kind::Script, "A script (<script>): auction sites remove scripts", 1), event}},
        // Near misses.
        {"style is raw text", "<style><img src=x onerror=f()></style>", {}},
        {"title is text", "<title><img src=x onerror=f()></title>", {}},
        {"svg foreignObject holds HTML again",
            "<svg><foreignObject><style><img src=x onerror=f()></style></foreignObject></svg>", {}},
        {"CDATA in svg is text", "<svg><![CDATA[<img src=x onerror=f()>]]></svg>", {}},
        {"text that names javascript:", "<p>Use javascript: links? Never.</p>", {}},
        {"a path that holds javascript:", "<a href=\"/javascript:go\">x</a>", {}},
        {"the first of two hrefs counts", "<a href=\"#top\" href=\"javascript:f()\">x</a>", {}},
        {"references in text stay text", "<p>&lt;img src=x onerror=f()&gt;</p>", {}},
    };
    for (const PageCase& c : cases) {
        // The six kinds are passed together, so a near miss must give no active content at all,
        // and a hit must not be reported under a neighbouring kind.
        expectPageFindings(c,
            {Kind::Script, Kind::EventAttribute, Kind::JavascriptAddress, Kind::Form, Kind::Frame,
                Kind::Plugin});
    }
}

// Looks for code that hides its purpose in three places: scripts, event attributes and javascript:
// addresses. Each place gets one finding that lists the tricks found there.
TEST(PageCheck, CodeThatHidesItsIntent)
{
    // `what` is the list of tricks joined by commas, so its order is part of what is tested. The
    // line is fixed at 1 because the pages have a single line.
    auto hidden = [](std::string what, std::string where) {
        return on(Kind::HiddenCode,
            "Code that hides what it does (" + what + ") in " + where
                + ": auction sites refuse it, whatever it does",
            1);
    };
    // Code is decoded as the browser would do it before it is searched: &#101; in an attribute and
    // %65 in an address both stand for "e". Names count as whole words, so evaluate, medieval and
    // atobject pass. Five hex escapes in a script are reported, while two are taken for ordinary
    // accented letters. The doubled backslashes put a single one into the page.
    const PageCase cases[] = {
        {"eval and unescape", "<script>eval(unescape('%61'))</script>",
            {hidden("eval, unescape", "a script")}},
        {"fromCharCode and atob", "<script>x(String.fromCharCode(97), atob('YQ=='))</script>",
            {hidden("fromCharCode, atob", "a script")}},
        {"document.writeln", "<script>document.writeln(s)</script>",
            {hidden("document.write", "a script")}},
        {"hex escapes", "<script>var s = '\\x61\\x6c\\x65\\x72\\x74';</script>",
            {hidden("hex escapes", "a script")}},
        {"eval in an event attribute, written with a reference",
            "<img src=x alt=a onload=\"&#101;val(name)\">", {hidden("eval", "an event attribute")}},
        {"eval in a javascript: address, percent-escaped",
            "<a href=\"javascript:%65val(name)\">x</a>", {hidden("eval", "a javascript: address")}},
        // Near misses.
        {"words that hold the names", "<script>evaluate(medieval); atobject = 1;</script>", {}},
        {"two escapes are no hiding", "<script>var s = 'caf\\xe9 \\u00e9';</script>", {}},
        {"eval in text", "<p>We eval(uate) every lamp.</p>", {}},
    };
    for (const PageCase& c : cases)
        expectPageFindings(c, {Kind::HiddenCode});
}

// Contact details are searched in the text as a buyer reads it and in mailto: and tel: links, not
// in comments, scripts or picture addresses.
TEST(PageCheck, ContactDetails)
{
    // `what` names the detail as it is shown after decoding, not as the page's source writes it.
    auto contact = [](std::string what, std::size_t line) {
        return on(Kind::ContactDetails,
            what + ": auction sites do not allow contact details in a listing", line);
    };
    // Text is joined across inline tags and decoded first: <b>555</b>&#8209;123-4567 reads as
    // 555-123-4567, with its special hyphen turned into a plain one. Ten digits in a row count
    // after "Tel:", while eight bare digits do not. 030 123 456 is a phone number, but 1 234 567
    // is an amount with thousands separators. Some literals are split after \xA0 and \x96 because
    // a hex escape in C++ takes in the digits that follow it. The row with 900 letters puts its
    // details beyond the 800 characters that matter for the summary for phones.
    const PageCase cases[] = {
        {"an e-mail address in the text", "<p>Write to\nme.shop@example.co.uk today</p>",
            {contact("The e-mail address me.shop@example.co.uk", 2)}},
        {"written with a reference", "<p>me&#64;example.com</p>",
            {contact("The e-mail address me@example.com", 1)}},
        {"mailto: and tel: links",
            "<a href=\"mailto:me@example.com?subject=Lamp\">mail</a>\n<a "
            "href=\"tel:+15551234567\">call</a>",
            {contact("The e-mail address me@example.com", 1),
                contact("The phone number +15551234567", 2)}},
        {"phone numbers as people write them",
            "<p>555-123-4567</p>\n<p>(030) 123 4567</p>\n<p>+44 20 7946 0958</p>\n"
            "<p>Tel: 5551234567</p>",
            {contact("The phone number 555-123-4567", 1),
                contact("The phone number (030) 123 4567", 2),
                contact("The phone number +44 20 7946 0958", 3),
                contact("The phone number 5551234567", 4)}},
        {"web addresses in the text",
            "<p>See www.myshop.example.com or https://shop.example/lamps</p>\n<p>myshop.de</p>",
            {contact("The web address www.myshop.example.com", 1),
                contact("The web address https://shop.example/lamps", 1),
                contact("The web address myshop.de", 2)}},
        {"a web address before a no-break space", "<p>www.myshop.de&nbsp;today</p>",
            {contact("The web address www.myshop.de", 1)}},
        {"a web address before a no-break space in UTF-8", "<p>www.myshop.de\xC2\xA0today</p>",
            {contact("The web address www.myshop.de", 1)}},
        {"digits in an e-mail address are no phone number", "<p>john.555.123.4567@example.com</p>",
            {contact("The e-mail address john.555.123.4567@example.com", 1)}},
        {"a phone number of three groups", "<p>030 123 456</p>",
            {contact("The phone number 030 123 456", 1)}},
        {"after references and line breaks in one run of text",
            "<p>Caf&eacute; &amp;\nmore&nbsp;text\n<b>555</b>&#8209;123-4567</p>",
            {contact("The phone number 555-123-4567", 3)}},
        {"no-break spaces and en dashes in Windows-1252",
            "<p>Caf\xE9</p>\n<p>555\xA0"
            "123\xA0"
            "4567</p>\n<p>030\x96"
            "123\x96"
            "4567</p>",
            {contact("The phone number 555 123 4567", 2),
                contact("The phone number 030-123-4567", 3)}},
        {"after much text, written with a reference",
            "<p>" + std::string(900, 'x') + "</p>\n<p>me&#64;example.com, 555-123-4567</p>",
            {contact("The e-mail address me@example.com", 2),
                contact("The phone number 555-123-4567", 2)}},
        // Near misses.
        {"a picture address that holds an @",
            "<img src=\"https://pics.example/lamp@2x.jpg\" alt=\"Lamp @ 2x\">", {}},
        {"prices that look like digits",
            "<p>$1 299 000, 1.250.000 EUR, 1 234 567,89, \xE2\x82\xAC 2 500 000</p>", {}},
        {"dates, years, sizes and item numbers",
            "<p>2024-01-15, 15.01.2024, 1990-2024, 30 x 20 x 15 cm, item 123-456-789, EAN "
            "4006381333931, 12345678</p>",
            {}},
        {"numbers with thousands separators", "<p>1,234,567 and 1.234.567 and 1 234 567</p>", {}},
        {"names with dots that are no addresses", "<p>Node.js, e.g. version 2.0.1, a.m.</p>", {}},
        {"a size before a domain's name", "<p>Size 3.5.de</p>", {}},
        {"an @ without a name before it", "<p>Photos @lamps.example.com</p>", {}},
        {"a style sheet's other strings and a picture as content",
            "<style>p { font-family: \"www.myshop.de\"; justify-content: center }\n"
            "p::before { content: url(\"https://www.myshop.de/a.png\") attr(title) }</style>",
            {}},
        {"words in brackets that are no address",
            "<p>Meet (at) the shop. Doors open [at] 9 (dot) 30. Joe (at) home dot</p>", {}},
        {"an e-mail address in a comment or a script",
            "<!-- me@example.com --><script>var a = 'me@example.com';</script>", {}},
    };
    for (const PageCase& c : cases)
        expectPageFindings(c, {Kind::ContactDetails});

    // Past the text that counts, texts are sifted sixteen bytes at a time: a detail anywhere in a
    // block, or one written with references alone, is still found.
    for (std::size_t lead = 0; lead < 40; ++lead) {
        // Leads of 0 to 39 letters cover more than two blocks of sixteen, so each detail starts at
        // every position in a block and also lies across the border of two.
        const std::string words(lead, 'y');
        // The @ and the dot are both written as references, so neither character stands in the
        // source and a search for the bare signs would miss the address. The phone number has no
        // reference at all and rests on its digits.
        expectPageFindings({"after much text, at any place",
                               "<p>" + std::string(900, 'x') + "</p>\n<p>" + words
                                   + " me&#64;example&#46;com</p>\n<p>" + words + " 555 1234</p>",
                               {contact("The e-mail address me@example.com", 2),
                                   contact("The phone number 555 1234", 3)}},
            {Kind::ContactDetails});
    }

    // The auction site's own address is none.
    expectPageFindings(
        {"the auction site in the text", "<p>More at www.auction.example/me</p>", {}},
        {Kind::ContactDetails}, "https://www.auction.example/sch/me");
}

// What headless Chromium shows together (ContactDetailsInChromiumTest), the check reads together.
TEST(PageCheck, ContactDetailsAsBuyersReadThem)
{
    // The cases come from a header of their own, which keeps the pages in step with the browser
    // test that uses the same list.
    for (const ShownContactCase& c : shownContactCases()) {
        // Stays empty for a case with no finding, and then the page must give no contact details.
        std::vector<Finding> findings;
        if (!c.finding.empty()) {
            // The case holds just the first half of the message, such as the kind of detail and
            // its text. The half common to every contact finding is added here.
            findings.push_back(on(Kind::ContactDetails,
                c.finding + ": auction sites do not allow contact details in a listing", c.line));
        }
        expectPageFindings({c.what, c.page, findings}, {Kind::ContactDetails});
    }
}

// Needs the template route: a finished page alone doesn't show which text came from a setting.
TEST(PageCheck, ContactDetailsNameThePlaceholderThatBroughtThem)
{
    const CheckCase c{"%email% and a phone number in the shipping details",
        "<p>%shipping%</p>\n<a href=\"mailto:%email%\">%email%</a>",
        {.shippingInfo = "Call 555-123-4567", .contactEmail = "Me@Example.com"},
        {on(Kind::ContactDetails,
             "The phone number 555-123-4567 (from %shipping%): auction sites do not allow "
             "contact details in a listing",
             1),
            on(Kind::ContactDetails,
                "The e-mail address Me@Example.com (from %email%): auction sites do not allow "
                "contact details in a listing (2 times)",
                2)}};
    expectFindings(c);
}

// The host of a link is compared with that of the auction site, whose other subdomains also count
// as the site's own.
TEST(PageCheck, LinksThatLeaveTheAuctionSite)
{
    const std::string site = "https://www.auction.example/sch/me";
    // `address` is repeated as the page writes it, while `host` is what a browser makes of it. The
    // two differ in the rows with backslashes and with a user name.
    auto leaves = [](std::string address, std::string host, std::size_t line) {
        return on(Kind::OffSiteLink,
            "The link " + address + " goes to " + host
                + ", not to auction.example: auction sites allow links only to their own pages, "
                  "product videos and carriers",
            line);
    };
    // Browsers read backslashes as slashes, and what stands before an @ is a user name, so the
    // host is what follows it. A longer name that merely ends in the auction site's name is
    // another site; the match has to begin at a dot. A foreign base address is reported once, with
    // no second finding for the relative link under it. In the animation, `values` is a list split
    // at semicolons, and just the foreign entry is named. Capitals and a final dot don't make a
    // host foreign.
    const PageCase cases[] = {
        {"another site", "<a href=\"https://shop.example/lamps\">my shop</a>",
            {leaves("https://shop.example/lamps", "shop.example", 1)}},
        {"without a scheme, with backslashes, with a user",
            "<a href=\"//shop.example/\">a</a>\n"
            "<a href=\"https:\\\\shop.example\">b</a>\n<area "
            "href=\"https://auction.example@shop.example/\">",
            {leaves("//shop.example/", "shop.example", 1),
                leaves("https:\\\\shop.example", "shop.example", 2),
                leaves("https://auction.example@shop.example/", "shop.example", 3)}},
        {"a site that only ends like the auction site",
            "<a href=\"https://notauction.example/\">x</a>",
            {leaves("https://notauction.example/", "notauction.example", 1)}},
        // What leaves the site without a link of its own: a base address for every relative
        // link, a refresh that needs no click, an animation that changes a link's address.
        {"a base address on another site",
            "<head><base href=\"https://shop.example/\"></head>\n<a href=\"lamps\">lamps</a>",
            {on(Kind::OffSiteLink,
                "The base address https://shop.example/ goes to shop.example, not to "
                "auction.example: auction sites allow links only to their own pages, product "
                "videos and carriers",
                1)}},
        {"a refresh to another site",
            "<meta http-equiv=\"Refresh\" content=\"0; URL='https://shop.example/x'\">",
            {on(Kind::OffSiteLink,
                "The automatic redirect to https://shop.example/x goes to shop.example, not to "
                "auction.example: auction sites allow links only to their own pages, product "
                "videos and carriers",
                1)}},
        {"an animation that gives a link another site's address",
            "<svg><a href=\"https://www.auction.example/itm/1\">\n<set attributeName=\"href\" "
            "to=\"https://shop.example/\"/>\n<animate values=\"https://www.auction.example/;"
            "https://evil.example/\" attributeName=\"xlink:href\"/><text>x</text></a></svg>",
            {on(Kind::OffSiteLink,
                 "The animated link https://shop.example/ goes to shop.example, not to "
                 "auction.example: auction sites allow links only to their own pages, product "
                 "videos and carriers",
                 2),
                on(Kind::OffSiteLink,
                    "The animated link https://evil.example/ goes to evil.example, not to "
                    "auction.example: auction sites allow links only to their own pages, product "
                    "videos and carriers",
                    3)}},
        // Near misses.
        {"the auction site's own pages",
            "<a href=\"https://www.auction.example/itm/1\">a</a><a "
            "href=\"https://pages.auction.example/\">b</a>"
            "<a href=\"HTTPS://AUCTION.EXAMPLE./x\">c</a>",
            {}},
        {"addresses on the page's own site",
            "<a href=\"#top\">a</a><a href=\"/help\">b</a><a href=\"x.html\">c</a>", {}},
        {"a base address, a refresh and an animation that stay on the site",
            "<base href=\"https://www.auction.example/\"><meta http-equiv=refresh content=30>"
            "<meta http-equiv=refresh content=\"5;url=/itm/2\"><meta name=x "
            "content=\"0;url=https://shop.example/\"><svg><set attributeName=fill "
            "to=\"https://shop.example/\"/></svg>",
            {}},
    };
    // The site is passed to every row, near misses included; they would fail without it.
    for (const PageCase& c : cases)
        expectPageFindings(c, {Kind::OffSiteLink}, site);

    // Without the auction site, every absolute link is named.
    expectPageFindings({"no site known", "<a href=\"https://www.auction.example/itm/1\">a</a>",
                           {on(Kind::OffSiteLink,
                               "The link https://www.auction.example/itm/1 goes to "
                               "www.auction.example: auction sites allow links only to their own "
                               "pages, product videos and carriers",
                               1)}},
        {Kind::OffSiteLink});
}

// Covers addresses that load something and links a buyer follows. The first word of the message
// tells them apart: picture, background, media, style sheet, script, link, or plain address for
// one inside CSS.
TEST(PageCheck, AddressesOverPlainHttp)
{
    auto http = [](std::string what, std::string address, std::size_t line) {
        return on(Kind::PlainHttp,
            what + " " + address + " uses plain http://: auction sites want https://", line);
    };
    const PageCase cases[] = {
        {"pictures, backgrounds, srcset and posters",
            "<img src=\"http://p/1.jpg\" alt=a>\n<td background=\"HTTP://p/bg.gif\">\n"
            "<img srcset=\"https://p/2.jpg 1x, http://p/3.jpg 2x\" alt=b>\n"
            "<video poster=\"http://p/4.jpg\" src=\"http://p/v.mp4\"></video>",
            {http("The picture", "http://p/1.jpg", 1), http("The background", "HTTP://p/bg.gif", 2),
                http("The picture", "http://p/3.jpg", 3), http("The picture", "http://p/4.jpg", 4),
                http("The media", "http://p/v.mp4", 4)}},
        {"style sheets, style attributes, @import and fonts",
            "<link rel=\"stylesheet\" href=\"http://s/a.css\">\n<style>\n@import "
            "\"http://s/b.css\";\n"
            "b { background: url( \"http://s/c.png\" ) }\n</style>\n"
            "<div style=\"background-image:URL(http://s/d.png)\">\n"
            "<style>@font-face { src: u\\72l(http://s/e.woff) }</style>",
            {http("The style sheet", "http://s/a.css", 1), http("The address", "http://s/b.css", 3),
                http("The address", "http://s/c.png", 4), http("The address", "http://s/d.png", 6),
                http("The address", "http://s/e.woff", 7)}},
        {"an address written with a reference", "<img src=\"h&#116;tp://p/1.jpg\" alt=a>",
            {http("The picture", "http://p/1.jpg", 1)}},
        {"svg pictures and scripts",
            "<svg><image href=\"http://p/5.png\"/></svg>\n<script src=\"http://s/x.js\"></script>",
            {http("The picture", "http://p/5.png", 1), http("The script", "http://s/x.js", 2)}},
        {"links", "<a href=\"http://www.auction.example/itm/1\">x</a>",
            {http("The link", "http://www.auction.example/itm/1", 1)}},
        {"a picture a link loads ahead",
            "<link rel=preload as=image imagesrcset=\"http://p/6.jpg 1x, https://p/7.jpg 2x\">",
            {http("The picture", "http://p/6.jpg", 1)}},
        // Near misses.
        {"https everywhere",
            "<img src=\"https://p/1.jpg\" alt=a><div style=\"background:url('https://p/b.png')\">"
            "<style>b { background: url(https://p/c.png) } /* url(http://old/x.png) */</style>"
            "<a href=\"//www.auction.example/\">x</a>",
            {}},
        {"http in text and in other attributes", "<p title=\"http://x\">http://p/1.jpg</p>", {}},
    };
    // The site is given as in the tests of links, though a link may well stay on the site and
    // still be reported for its scheme.
    for (const PageCase& c : cases)
        expectPageFindings(c, {Kind::PlainHttp}, "https://www.auction.example/");
}

TEST(PageCheck, PictureLinksOverPlainHttpFromTheSettings)
{
    auto http = [](std::string what, std::string address, std::size_t pageLine) {
        return on(Kind::PlainHttp,
            what + " " + address + " uses plain http://: auction sites want https://", pageLine);
    };
    const CheckCase cases[] = {
        {"the settings' picture, image and background",
            "%body%\n%image%\n<img src=\"%picture%\" alt=a>",
            {.useBackgroundImage = true,
                .backgroundImage = "http://p/bg.gif",
                .pictureLinks = {"http://p/1.jpg"},
                .showImage = true,
                .imageUrl = "HTTP://p/top.jpg"},
            {http("The background", "http://p/bg.gif", 1),
                http("The picture", "HTTP://p/top.jpg", 2),
                http("The picture", "http://p/1.jpg", 3),
                on(Kind::MissingAlt,
                    "The picture HTTP://p/top.jpg has no alt text: buyers who cannot see it learn "
                    "nothing of it",
                    2)}},
        {"a picture link used as a link target has no picture line",
            "<a href=\"%picture%\">big</a> <a href=\"%auction%\">more</a>",
            {.pictureLinks = {"http://p/1.jpg"}, .otherAuctionsUrl = "https://p/me"},
            {http("The link", "http://p/1.jpg", 1), http("The picture", "http://p/1.jpg", 0)}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

// The size in the message is the length of the whole data: address, not of the picture it encodes.
TEST(PageCheck, PicturesWrittenIntoThePage)
{
    // For the first picture the part up to the comma has 22 characters and the data 12, which
    // makes 34. In srcset a comma may belong to the address, which ends at the blank, so "AA,BB"
    // counts in full: 22 and 5 make 27. Cut at the comma, the size would be 24.
    const PageCase cases[] = {
        {"a data: picture, with its size",
            "<img src=\"data:image/png;base64,iVBORw0KGgo=\" alt=a>\n"
            "<div style=\"background:url(data:image/gif;base64,R0lGOD==)\">",
            {on(Kind::InlinePicture,
                 "A picture written into the page as a data: address of 34 characters: it counts "
                 "towards the page's size; link pictures over https:// instead",
                 1),
                on(Kind::InlinePicture,
                    "A picture written into the page as a data: address of 30 characters: it "
                    "counts towards the page's size; link pictures over https:// instead",
                    2)}},
        {"in srcset, commas and all", "<img srcset=\"data:image/png;base64,AA,BB 1x\" alt=a>",
            {on(Kind::InlinePicture,
                "A picture written into the page as a data: address of 27 characters: it counts "
                "towards the page's size; link pictures over https:// instead",
                1)}},
        // Near misses.
        {"data: in text and in a title",
            "<p title=\"data:image/png,x\">data:image/png;base64,AA</p>", {}},
    };
    for (const PageCase& c : cases)
        expectPageFindings(c, {Kind::InlinePicture});
}

// What counts is whether the attribute is there, not what it says: an empty alt is the usual mark
// of a decorative picture and passes.
TEST(PageCheck, PicturesWithoutAltText)
{
    // Pictures without alt text are told apart by their address, so two on one line give two
    // findings. A picture with no address at all gets a wording of its own.
    const PageCase cases[] = {
        {"no alt", "<p>\n<img src=\"https://p/1.jpg\"><IMG SRC=x>",
            {on(Kind::MissingAlt,
                 "The picture https://p/1.jpg has no alt text: buyers who cannot see it learn "
                 "nothing of it",
                 2),
                on(Kind::MissingAlt,
                    "The picture x has no alt text: buyers who cannot see it learn nothing of it",
                    2)}},
        {"no address either", "<img>",
            {on(Kind::MissingAlt,
                "A picture has no alt text: buyers who cannot see it learn nothing of it", 1)}},
        // Near misses.
        {"empty alt text is a decorative picture's", "<img src=x alt=\"\">", {}},
        {"an image button", "<input type=image src=x>", {}},
    };
    for (const PageCase& c : cases)
        expectPageFindings(c, {Kind::MissingAlt});
}

// The same limit of 800 characters is used twice: for how much text a page may have before it
// needs a summary, and for the summary itself.
TEST(PageCheck, TheSummaryThatPhonesShow)
{
    // One character over the limit, next to one of exactly 800 below, so that each comparison is
    // tested on both sides.
    const std::string text(801, 'x');
    const std::string fits(800, 'x');
    auto block = [](std::string inside) {
        return "<div vocab=\"https://schema.org/\" typeof=\"Product\">\n<span "
               "property=\"description\">"
            + inside + "</span></div>";
    };
    // A missing summary concerns the whole page, so that finding has no line. In the row with
    // references the source has 400 letters and 500 characters of &amp;, 900 in all, but shows
    // 500, which is below the limit. A run of blanks adds nothing to the 800 letters before it.
    // Script, style and comment each hold 801 characters, and none of them count as text.
    const PageCase cases[] = {
        {"a long page without a summary", "<p>" + text + "</p>",
            {{Kind::PhoneSummary,
                "The page has more than 800 characters of text and no summary for phones: they "
                "show buyers a short automatic summary (about 250 characters) instead. A <div "
                "vocab=\"https://schema.org/\" typeof=\"Product\"> holding a <span "
                "property=\"description\"> of at most 800 characters is shown in its place"}}},
        {"a summary too long", block(text) + "<p>" + text + "</p>",
            {on(Kind::PhoneSummary,
                "The summary for phones has 801 characters: phones show at most 800", 2)}},
        {"a summary with other markup", block("A <b>fine</b> lamp<ul><li>x</li></ul>"),
            {on(Kind::PhoneSummary,
                "The summary for phones holds <b>: only <ul>, <ol>, <li> and <br> belong in it",
                2)}},
        // Near misses.
        {"800 characters, blanks counted once", "<p>" + fits + "</p>\n\n   <p> </p>", {}},
        {"a long page with its summary", block("A fine lamp.<br><ul><li>Brass</li></ul>") + text,
            {}},
        {"a summary of exactly 800 characters", block(fits) + text, {}},
        {"references count as the characters they stand for",
            "<p>" + std::string(400, 'x') + repeated("&amp;", 100) + "</p>", {}},
        {"scripts and styles are no text",
            "<script>" + text + "</script><style>" + text + "</style><!--" + text + "-->", {}},
    };
    for (const PageCase& c : cases)
        expectPageFindings(c, {Kind::PhoneSummary});
}

// Keeps a page with hundreds of similar faults readable: of 25 different addresses of one kind, 20
// are listed and the other 5 become one closing line.
TEST(PageCheck, ManyDistinctFindingsEndInOneCount)
{
    // One picture to a line, numbered from 0, so the picture with number n is on line n + 1. The
    // alt texts keep the missing-alt kind out of the list.
    std::string page;
    for (int i = 0; i < 25; ++i)
        page += "<img src=\"http://p/" + std::to_string(i) + ".jpg\" alt=a>\n";
    // The page serves as its own template. It has no placeholders and the settings are empty, so
    // filling it in would change nothing.
    const std::vector<Finding> findings = checkPage(page, {}, page);
    // Has to be an ASSERT: the lines below read elements 19 and 20, which would be out of range in
    // a shorter list.
    ASSERT_EQ(findings.size(), 21u);
    EXPECT_EQ(findings[19].text,
        "The picture http://p/19.jpg uses plain http://: auction sites want https://");
    EXPECT_EQ(findings[19].pageLine, 20u);
    // The closing line carries no line number, as it stands for several places.
    EXPECT_EQ(
        findings[20], (Finding{Kind::PlainHttp, "... and 5 more addresses over plain http://"}));
}

// A page is read in the encoding browsers read it in: a UTF-16 page decoded, its lines counted as
// its characters run; a page that browsers show as one replacement character says so.
TEST(PageCheck, PagesInTheEncodingBrowsersReadThemIn)
{
    const std::string body = "<p>Lamp</p>\r\n<script>go()</script>\n<p>Call 030 1234567</p>\r"
                             "<a href=\"https://shop.example/\">shop</a>";
    // Shared by three encodings of the same page: neither the encoding nor a byte-order mark may
    // change a finding or shift its line.
    const std::vector<Finding> found
        = {on(Kind::Script, "A script (<script>): auction sites remove scripts", 2),
            on(Kind::ContactDetails,
                "The phone number 030 1234567: auction sites do not allow contact details in a "
                "listing",
                3),
            on(Kind::OffSiteLink,
                "The link https://shop.example/ goes to shop.example, not to auction.example: "
                "auction sites allow links only to their own pages, product videos and carriers",
                4)};
    // In the last row the browser never gets to see the script or the link, so the encoding is the
    // one thing reported. Its name appears in lower case, although the page writes it in capitals.
    const PageCase cases[] = {
        {"UTF-16, little-endian", utf16(body), found},
        {"UTF-16, big-endian", utf16(body, true), found},
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + body, found},
        {"a replacement encoding",
            "<meta charset=\"ISO-2022-KR\">\n<script>go()</script><a "
            "href=\"https://shop.example/\">",
            {{Kind::UnreadableEncoding,
                "The page says it is in iso-2022-kr, which browsers show as one replacement "
                "character: save it as UTF-8"}}},
    };
    for (const PageCase& c : cases) {
        // Script, contact and link kinds are among those looked at, so the replacement row also
        // proves that they are absent.
        expectPageFindings(c,
            {Kind::Script, Kind::ContactDetails, Kind::OffSiteLink, Kind::UnreadableEncoding},
            "https://www.auction.example/");
    }
}

// A template the filler cannot write is the page as it is: one finding says why, and none says a
// placeholder is missing. The page itself is still checked as browsers read it.
TEST(PageCheck, TemplatesThePageCannotBeFilledIn)
{
    // Neither template has a place for the e-mail address, which would normally be a finding. Here
    // it must be left out, because no placeholder is filled in anyway.
    const AdSettings s = {.itemName = "Lamp", .contactEmail = "me@example.com"};
    const std::string script = "A script (<script>): auction sites remove scripts";
    const CheckCase cases[] = {
        {"UTF-16", utf16("<h1>%name%</h1>\r\n<script>go()</script>"), s,
            {{Kind::TemplateEncoding,
                 "The template is in UTF-16LE, which pages cannot be filled in: nothing was filled "
                 "in; save the template as UTF-8"},
                on(Kind::Script, script, 2)}},
        {"ISO-2022-KR", "<meta charset=iso-2022-kr><h1>%name%</h1>", s,
            {{Kind::TemplateEncoding,
                 "The template is in iso-2022-kr, which pages cannot be filled in: nothing was "
                 "filled in; save the template as UTF-8"},
                {Kind::UnreadableEncoding,
                    "The page says it is in iso-2022-kr, which browsers show as one replacement "
                    "character: save it as UTF-8"}}},
    };
    for (const CheckCase& c : cases)
        expectFindings(c);
}

// The names are part of the printed output, so renaming a kind changes what users and their tools
// read.
TEST(PageCheck, EveryKindHasAStableNameAndSeverity)
{
    std::set<std::string_view> names;
    for (const Kind kind : adpage::allKinds()) {
        const std::string_view name = adpage::kindName(kind);
        // insert() reports false for a name that is already in the set, which catches two kinds
        // sharing one.
        EXPECT_TRUE(names.insert(name).second) << name;
        // Small letters and hyphens alone: a digit, a blank or a capital in a new name fails here.
        for (const char c : name)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '-') << name;
    }
    // A new kind has to be counted here, and the bound in the last test uses the same number.
    EXPECT_EQ(names.size(), 21u);
    // A sample of names is spelled out, so that a rename can't pass by keeping the names distinct
    // and well formed.
    EXPECT_EQ(adpage::kindName(Kind::PlaceholderMissing), "placeholder-missing");
    EXPECT_EQ(adpage::kindName(Kind::JavascriptAddress), "javascript-address");
    EXPECT_EQ(adpage::kindName(Kind::PhoneSummary), "phone-summary");
    EXPECT_EQ(adpage::severityOf(Kind::OffSiteLink), Finding::Severity::Warning);
    EXPECT_EQ(adpage::severityOf(Kind::MissingAlt), Finding::Severity::Note);
    // The finding's own severity() is tested apart from severityOf(), with the lines left at their
    // defaults.
    EXPECT_EQ((Finding{Kind::PictureEmpty, "x"}).severity(), Finding::Severity::Note);
}

TEST(PageCheck, FindingsAsTheCommandLinesPrintThem)
{
    // The numbers are the template line and then the page line. The output turns them round: the
    // page line follows the file name, where editors look for it, and the template line stands in
    // brackets at the end. The four calls cover both lines, page alone, template alone and
    // neither; a line of 0 is left out together with its punctuation. The file name "-" is printed
    // as it is.
    EXPECT_EQ(adpage::findingLine("page.html", {Kind::PlaceholderTypo, "W", 3, 5}),
        "page.html:5: placeholder-typo: W (template line 3)");
    EXPECT_EQ(adpage::findingLine("-", {Kind::MissingAlt, "N", 0, 7}), "-:7: missing-alt: N");
    EXPECT_EQ(adpage::findingLine("p.html", {Kind::PictureCount, "T", 2, 0}),
        "p.html: picture-count: T (template line 2)");
    EXPECT_EQ(adpage::findingLine("p.html", {Kind::TooLarge, "Plain"}), "p.html: too-large: Plain");
}

// However the page is made, the check reads it in time that grows with its length alone: a tag
// with a million attributes, a million percent signs, references, stray "<" and deep nesting each
// take a moment.
TEST(PageCheck, PathologicalPagesTakeAMoment)
{
    // One tag with a million attributes but just a thousand different names, a0 to a999. Looking
    // for duplicates by comparing each attribute with all earlier ones would take far too long.
    std::string attributes = "<p";
    for (int i = 0; i < 1'000'000; ++i)
        attributes += " a" + std::to_string(i % 1000);
    attributes += ">";
    // Opens 400,000 elements and closes none of them. Each </b> matches nothing that is open, so a
    // search down the whole stack for every end tag would grow with the square of the depth.
    std::string nesting;
    for (int i = 0; i < 200'000; ++i)
        nesting += "<svg><g></b>";
    // The other pages repeat one character that could begin something: a placeholder, a tag, a
    // reference, an e-mail address or a number. A scan that starts anew at each character and runs
    // to the end would be quadratic.
    const std::string pages[] = {attributes, std::string(2'000'000, '%'),
        std::string(2'000'000, '<'), std::string(2'000'000, '&'), nesting,
        std::string(1'000'000, '@'), std::string(2'000'000, '1')};
    for (const std::string& page : pages) {
        // The page is its own template here too, so the search for placeholders and look-alike
        // words gets the same load as the reading of the page.
        const std::vector<Finding> findings = checkPage(page, {}, page);
        // Bounds the list as well as the work: on average at most three findings for each of the
        // 21 kinds, however often the input repeats. No clock is read, so a slow step shows in how
        // long the test runs.
        EXPECT_LE(findings.size(), 3u * 21u);
    }
}
