/*
 * Checks the HTML form that BuildCartMarkup writes for a cart button and the address that
 * ViewCartLink puts together. BlankMarkup is the form of an untouched page, and most tests change
 * a page slightly and expect that same text with one insertion or one replacement. Comparing the
 * whole text means that a value turning up in a second place fails too. A change to the form's
 * fixed text therefore has to be made in BlankMarkup, together with the length pinned in the first
 * test.
 */
#include "buttons/CartMarkup.h"
#include "tests/buttons/MarkupTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace buttons;

namespace {

// The blank page's markup, written out piece by piece.
const std::string BlankMarkup
    = R"(<form target="quorvin" action="http://pay.example/cgi-bin/webscr" method="post"> )"
      R"(<input type="hidden" name="cmd" value="_cart">)"
      R"(<input type="hidden" name="business" value="">)"
      R"(<input type="hidden" name="item_name" value="">)"
      R"(<input type="hidden" name="item_number" value="">)"
      R"(<input type="hidden" name="amount" value=""> )"
      R"(<input type="hidden" name="return" value="">)"
      R"(<input type="hidden" name="cancel_return" value="">)"
      R"(<input type="image" src="http://pay.example/images/x-click-but22.gif" border="0" )"
      R"(name="submit" alt="Make payments with quorvin - it's fast, free and secure!">)"
      R"(<input type="hidden" name="no_shipping" value="1">)"
      R"(<input type="hidden" name="cn" value="">)"
      R"(<input type="hidden" name="cs" value="0">)"
      R"(<input type="hidden" name="add" value="1"></form>)";

} // namespace

TEST(CartMarkup, BlankPageGivesTheWholeFixedText)
{
    EXPECT_EQ(BuildCartMarkup(CartPage::startUp(), TestBase), BlankMarkup);
    EXPECT_EQ(BuildCartMarkup(CartPage::cleared(), TestBase), BlankMarkup);
    EXPECT_EQ(BlankMarkup.size(), 711 + 2 * TestBase.size());
}

TEST(CartMarkup, EachFieldLandsInItsPlaceWithQuoteAndAmpersandEscaped)
{
    struct Case
    {
        const char* field;
        std::function<void(CartPage&, const std::string&)> set;
        // Ends just after the opening quote of the value, so the expected text goes inside the
        // empty attribute. The leading name=" keeps "return" from matching inside "cancel_return".
        std::string_view anchor;
    };
    const Case cases[] = {
        {"Email", [](auto& p, auto& v) { p.email = v; }, R"(name="business" value=")"},
        {"Name", [](auto& p, auto& v) { p.name = v; }, R"(name="item_name" value=")"},
        {"Number", [](auto& p, auto& v) { p.number = v; }, R"(name="item_number" value=")"},
        {"Price", [](auto& p, auto& v) { p.price = v; }, R"(name="amount" value=")"},
        {"Success", [](auto& p, auto& v) { p.success = v; }, R"(name="return" value=")"},
        {"Cancelled", [](auto& p, auto& v) { p.cancelled = v; }, R"(name="cancel_return" value=")"},
        {"NoteTitle",
            [](auto& p, auto& v) {
                // Without this the title would be left out of the form and the row would compare
                // against the wrong text.
                p.includeNote = true;
                p.noteTitle = v;
            },
            R"(name="cn" value=")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CartPage page;
        c.set(page, AwkwardValue);
        EXPECT_EQ(
            BuildCartMarkup(page, TestBase), insertedAfter(BlankMarkup, c.anchor, AwkwardInMarkup));
    }
}

// None of these values holds a character that needs escaping, so each adds its own size: 18 + 3 +
// 0 + 4 + 22 + 1 = 48 characters. Turning the note on adds the 8 of its title.
TEST(CartMarkup, EveryFieldAddsExactlyItsOwnLength)
{
    CartPage page;
    page.email = "seller@example.com";
    page.name = "Mug";
    page.number = "";
    // The blanks count as well: without conventions or a currency the price goes into the form as
    // typed, not trimmed.
    page.price = "  3 ";
    page.success = "http://shop.example/ok";
    page.cancelled = "x";
    page.noteTitle = "not sent";
    const std::size_t added = page.email.size() + page.name.size() + page.number.size()
        + page.price.size() + page.success.size() + page.cancelled.size();
    EXPECT_EQ(BuildCartMarkup(page, TestBase).size(), BlankMarkup.size() + added);
    page.includeNote = true;
    EXPECT_EQ(
        BuildCartMarkup(page, TestBase).size(), BlankMarkup.size() + added + page.noteTitle.size());
}

// The form's field says the opposite of the page's flag: shipping = true turns no_shipping from 1
// to 0.
TEST(CartMarkup, FlagsSetTheirFixedInputs)
{
    struct Case
    {
        const char* flag;
        std::function<void(CartPage&)> set;
        std::string_view from;
        std::string_view to;
    };
    const Case cases[] = {
        {"Shipping", [](auto& p) { p.shipping = true; }, R"(name="no_shipping" value="1")",
            R"(name="no_shipping" value="0")"},
        {"Black", [](auto& p) { p.background = Background::Black; }, R"(name="cs" value="0")",
            R"(name="cs" value="1")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        CartPage page;
        c.set(page);
        EXPECT_EQ(BuildCartMarkup(page, TestBase), replacedOnce(BlankMarkup, c.from, c.to));
    }
}

TEST(CartMarkup, NoteTitleTravelsOnlyWhenANoteIsAllowed)
{
    CartPage page;
    page.noteTitle = "Engraving";
    EXPECT_EQ(BuildCartMarkup(page, TestBase), BlankMarkup);
    page.includeNote = true;
    EXPECT_EQ(BuildCartMarkup(page, TestBase),
        insertedAfter(BlankMarkup, R"(name="cn" value=")", "Engraving"));
    // An allowed note with an empty title gives the blank form again, so includeNote leaves no
    // trace of its own in the markup.
    page.noteTitle.clear();
    EXPECT_EQ(BuildCartMarkup(page, TestBase), BlankMarkup);
}

TEST(CartMarkup, EveryPresetAndTheOwnImage)
{
    struct Case
    {
        const char* control;
        const char* path; // nullptr for the own image
    };
    const Case cases[] = {
        {"RadioButton24", "/images/x-click-but22.gif"},
        {"RadioButton25", "/images/sc-but-03.gif"},
        {"RadioButton26", "/images/sc-but-01.gif"},
        {"RadioButton27", "/images/x-click-but10.gif"},
        {"RadioButton31", "/images/sc-but-02.gif"},
        {"RadioButton23", nullptr},
    };
    // The blank form already shows the picture of RadioButton24, so that row expects the text
    // unchanged.
    const std::string defaultSrc = std::string(TestBase) + "/images/x-click-but22.gif";
    for (const Case& c : cases) {
        // The own address is typed too: its ampersand is escaped like any value's.
        for (const auto& [ownUrl, ownInMarkup] : {std::pair<std::string, std::string>{"", ""},
                 {" http://me.example/b&w.gif ", " http://me.example/b&amp;w.gif "}}) {
            SCOPED_TRACE(std::string(c.control) + " own=[" + ownUrl + "]");
            CartPage page;
            page.image = {c.control};
            // Set for the ready-made pictures too, to show that a leftover own address has no
            // effect on them.
            page.ownUrl = ownUrl;
            // A ready-made picture gets the base address in front. The own address stands alone,
            // keeps its outer blanks, and leaves src empty when nothing was typed.
            const std::string src = c.path ? std::string(TestBase) + c.path : ownInMarkup;
            EXPECT_EQ(BuildCartMarkup(page, TestBase), replacedOnce(BlankMarkup, defaultSrc, src));
        }
    }
}

// The e-mail comes last in the address, so an empty one leaves it ending in "business=".
TEST(ViewCartLink, AppendsTheEmailAsTyped)
{
    EXPECT_EQ(ViewCartLink(" a b&c@x.example", TestBase),
        "http://pay.example/cgi-bin/webscr?cmd=_cart&display=1&business= a b&c@x.example");
    EXPECT_EQ(ViewCartLink("", "http://127.0.0.1:8765"),
        "http://127.0.0.1:8765/cgi-bin/webscr?cmd=_cart&display=1&business=");
}

TEST(CartMarkup, PostsToTheBaseAddressItIsGiven)
{
    const std::string markup = BuildCartMarkup({}, "http://127.0.0.1:8765");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the markup begins with the form tag.
    EXPECT_EQ(
        markup.rfind(R"(<form target="quorvin" action="http://127.0.0.1:8765/cgi-bin/webscr")", 0),
        0u);
    EXPECT_NE(
        markup.find(R"(src="http://127.0.0.1:8765/images/x-click-but22.gif")"), std::string::npos);
}

// The cart's currency follows its amount, as on the single-item page.
TEST(CartMarkup, ACurrencyFollowsTheAmount)
{
    CartPage page;
    // The comma is neither of the two marks passed below, yet the amount is still read as twelve
    // and a half and written as "12.50", with a point and two decimals.
    page.price = "12,5";
    page.currency = "CHF";
    // The currency input comes right after the blank that ends the amount input, and the rest of
    // the form stays as it was.
    EXPECT_EQ(BuildCartMarkup(page, TestBase, {U'.', U'\u2019'}),
        replacedOnce(BlankMarkup, R"(<input type="hidden" name="amount" value=""> )",
            R"(<input type="hidden" name="amount" value="12.50"> )"
            R"(<input type="hidden" name="currency_code" value="CHF">)"));
}
