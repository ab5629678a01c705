/*
 * Compares the single-item markup with one fixed text for a blank page, checked in full. Most
 * tests set a field or flag on a fresh page, build its markup and expect the blank text with just
 * that place changed, so a side effect elsewhere in the markup fails as well. The helpers that
 * insert or replace a piece rely on that piece being in the blank text. A change to the markup's
 * fixed parts therefore has to be made in the blank text first, along with the length of 711 used
 * here.
 */
#include "buttons/SingleItemMarkup.h"
#include "tests/buttons/MarkupTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace buttons;

namespace {

// The blank page's markup, written out piece by piece.
const std::string BlankMarkup
    = R"(<form action="http://pay.example/cgi-bin/webscr" method="post"> )"
      R"(<input type="hidden" name="cmd" value="_xclick">)"
      R"(<input type="hidden" name="business" value="">)"
      R"(<input type="hidden" name="item_name" value="">)"
      R"(<input type="hidden" name="item_number" value="">)"
      R"(<input type="hidden" name="amount" value=""> )"
      R"(<input type="hidden" name="return" value="">)"
      R"(<input type="hidden" name="cancel_return" value="">)"
      R"(<input type="image" src="http://pay.example/images/x-click-but23.gif" border="0" )"
      R"(name="submit" alt="Make payments with quorvin - it's fast, free and secure!">)"
      R"(<input type="hidden" name="no_shipping" value="1">)"
      R"(<input type="hidden" name="undefined_quantity" value="0">)"
      R"(<input type="hidden" name="cn" value="">)"
      R"(<input type="hidden" name="cs" value="0">)"
      R"(</form>)";

} // namespace

// A page at start-up and one that was cleared must give the same markup.
TEST(SingleItemMarkup, BlankPageGivesTheWholeFixedText)
{
    EXPECT_EQ(BuildSingleItemMarkup(SingleItemPage::startUp(), TestBase), BlankMarkup);
    EXPECT_EQ(BuildSingleItemMarkup(SingleItemPage::cleared(), TestBase), BlankMarkup);
    // The base stands in the action and in the image source. With its 18 characters the length is
    // 711 + 36 = 747.
    EXPECT_EQ(BlankMarkup.size(), 711 + 2 * TestBase.size());
}

// One field at a time gets the awkward value while the rest stay blank. Because whole texts are
// compared, a value that lands in a second place, is trimmed or is escaped differently fails.
TEST(SingleItemMarkup, EachFieldLandsInItsPlaceWithQuoteAndAmpersandEscaped)
{
    struct Case
    {
        const char* field;
        std::function<void(SingleItemPage&, const std::string&)> set;
        // Ends just after the opening quote of the value, so the expected text goes inside the
        // attribute. It must occur once in the blank markup. Starting at name=" keeps "return"
        // apart from "cancel_return".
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
                // Without the flag the title would be left out and the expected insertion would
                // not appear.
                p.includeNote = true;
                p.noteTitle = v;
            },
            R"(name="cn" value=")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh page for each row, so no value is carried over from the row before.
        SingleItemPage page;
        c.set(page, AwkwardValue);
        EXPECT_EQ(BuildSingleItemMarkup(page, TestBase),
            insertedAfter(BlankMarkup, c.anchor, AwkwardInMarkup));
    }
}

// Fills all the text fields at once, which the row-by-row test does not do. The values add 92
// characters and the escapes 14, so the blank 747 grows to 853.
TEST(SingleItemMarkup, EveryFieldAddsExactlyItsOwnLength)
{
    SingleItemPage page;
    page.email = "seller@example.com";
    page.name = "Blue \"Widget\"";
    // The blanks count towards the length, so trimming the number would fail here.
    page.number = "  7 ";
    page.price = "12.50";
    page.success = "http://shop.example/thanks?a=1&b=2";
    // Angle brackets are not escaped, so this value adds just its own six characters.
    page.cancelled = "<back>";
    page.includeNote = true;
    page.noteTitle = "Gift message";
    const std::size_t added = page.email.size() + page.name.size() + page.number.size()
        + page.price.size() + page.success.size() + page.cancelled.size() + page.noteTitle.size();
    // Two quotes as "&quot;" and one ampersand as "&amp;".
    EXPECT_EQ(BuildSingleItemMarkup(page, TestBase).size(), BlankMarkup.size() + added + 2 * 5 + 4);
}

// The three choices change a digit in inputs that are in the markup either way, so the length
// stays the same and only the named value differs.
TEST(SingleItemMarkup, FlagsSetTheirFixedInputs)
{
    struct Case
    {
        const char* flag;
        std::function<void(SingleItemPage&)> set;
        // The input as it stands in the blank markup. If it were not found there, replacedOnce
        // would report it and leave the text unchanged.
        std::string_view from;
        std::string_view to;
    };
    const Case cases[] = {
        // Shipping is a negative at the service: collecting the address sends 0.
        {"Shipping", [](auto& p) { p.shipping = true; }, R"(name="no_shipping" value="1")",
            R"(name="no_shipping" value="0")"},
        {"Multiple", [](auto& p) { p.multiple = true; }, R"(name="undefined_quantity" value="0")",
            R"(name="undefined_quantity" value="1")"},
        {"Black", [](auto& p) { p.background = Background::Black; }, R"(name="cs" value="0")",
            R"(name="cs" value="1")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        SingleItemPage page;
        c.set(page);
        EXPECT_EQ(BuildSingleItemMarkup(page, TestBase), replacedOnce(BlankMarkup, c.from, c.to));
    }
}

TEST(SingleItemMarkup, NoteTitleTravelsOnlyWhenANoteIsAllowed)
{
    SingleItemPage page;
    page.noteTitle = "Your size";
    // A title typed while the note is off leaves no trace, and the cn input stays in place with an
    // empty value.
    EXPECT_EQ(BuildSingleItemMarkup(page, TestBase), BlankMarkup);

    page.includeNote = true;
    EXPECT_NE(BuildSingleItemMarkup(page, TestBase)
                  .find(R"(<input type="hidden" name="cn" value="Your size">)"),
        std::string::npos);

    // With the title gone the markup is the blank one again, so the flag alone adds nothing.
    page.noteTitle.clear();
    EXPECT_EQ(BuildSingleItemMarkup(page, TestBase), BlankMarkup);
}

// Crosses nine images with a blank and a filled own address. A preset has to ignore the address,
// and the own image has to use it without the base in front.
TEST(SingleItemMarkup, EveryPresetAndTheOwnImage)
{
    struct Case
    {
        const char* control;
        const char* path; // nullptr for the own image
    };
    const Case cases[] = {
        {"RadioButton1", "/images/x-click-but23.gif"},
        {"RadioButton2", "/images/x-click-but02.gif"},
        {"RadioButton3", "/images/x-click-but03.gif"},
        {"RadioButton4", "/images/x-click-but01.gif"},
        {"RadioButton5", "/images/x-click-but9.gif"},
        {"RadioButton6", "/images/x-click-butcc.gif"},
        {"RadioButton7", "/images/x-click-but5.gif"},
        {"RadioButton8", "/images/x-click-but6.gif"},
        {"RadioButton9", nullptr},
    };
    // The path is part of the search text because the base alone also stands in the form's action,
    // which would be found first.
    const std::string defaultSrc = std::string(TestBase) + "/images/x-click-but23.gif";
    for (const Case& c : cases) {
        // The own address is typed too: its ampersand is escaped like any value's.
        for (const auto& [ownUrl, ownInMarkup] : {std::pair<std::string, std::string>{"", ""},
                 {" http://me.example/b&w.gif ", " http://me.example/b&amp;w.gif "}}) {
            SCOPED_TRACE(std::string(c.control) + " own=[" + ownUrl + "]");
            SingleItemPage page;
            page.image = {c.control};
            page.ownUrl = ownUrl;
            // For the own image with nothing typed this is empty, so the markup is expected to
            // keep its image input with an empty src. For RadioButton1 the text is replaced by
            // itself.
            const std::string src = c.path ? std::string(TestBase) + c.path : ownInMarkup;
            EXPECT_EQ(
                BuildSingleItemMarkup(page, TestBase), replacedOnce(BlankMarkup, defaultSrc, src));
        }
    }
}

TEST(SingleItemMarkup, PostsToTheBaseAddressItIsGiven)
{
    const std::string markup = BuildSingleItemMarkup({}, "http://127.0.0.1:8765");
    EXPECT_EQ(
        markup.rfind(R"(<form action="http://127.0.0.1:8765/cgi-bin/webscr" method="post">)", 0),
        0u);
    EXPECT_NE(
        markup.find(R"(src="http://127.0.0.1:8765/images/x-click-but23.gif")"), std::string::npos);
    // The base that the other tests pass in must not turn up, which shows that no address is left
    // over from elsewhere.
    EXPECT_EQ(markup.find(TestBase), std::string::npos);
}

// A chosen currency is one more hidden input right after the amount, escaped as every value
// is; the amount goes in as the money reader writes it for the currency and the seller's
// conventions, and a text the service takes as typed, or one the reader refuses, goes in as typed.
TEST(SingleItemMarkup, ACurrencyFollowsTheAmountAndTheAmountIsWrittenInTheServiceForm)
{
    // The decimal mark comes first, then the grouping mark, so "4.999" is four thousand nine
    // hundred ninety-nine and goes in as "4999.00".
    const NumberConventions german{U',', U'.'};
    // The blank after the input belongs to the text replaced. The currency input is expected after
    // that blank, with nothing in between.
    const std::string blankAmount = R"(<input type="hidden" name="amount" value=""> )";
    const struct
    {
        const char* price;
        const char* currency;
        // Left empty in some rows, so that the text alone decides. "4,999" could then mean two
        // amounts, is refused by the reader and stays as typed.
        NumberConventions conventions;
        // An empty currency leaves out the currency input altogether, yet the amount is still
        // rewritten: "4,99" becomes "4.99". An unknown code such as E"&R is passed on, with its
        // quote and ampersand escaped.
        std::string inMarkup; // the amount's input and what follows it
    } cases[] = {
        {"4,99", "EUR", german,
            R"(<input type="hidden" name="amount" value="4.99"> )"
            R"(<input type="hidden" name="currency_code" value="EUR">)"},
        {"4,99 \x80", "EUR", {},
            R"(<input type="hidden" name="amount" value="4.99"> )"
            R"(<input type="hidden" name="currency_code" value="EUR">)"},
        {"4.999", "EUR", german,
            R"(<input type="hidden" name="amount" value="4999.00"> )"
            R"(<input type="hidden" name="currency_code" value="EUR">)"},
        {"1.500", "JPY", german,
            R"(<input type="hidden" name="amount" value="1500"> )"
            R"(<input type="hidden" name="currency_code" value="JPY">)"},
        {"4.9", "GBP", german,
            R"(<input type="hidden" name="amount" value="4.9"> )"
            R"(<input type="hidden" name="currency_code" value="GBP">)"},
        {"1500,50", "JPY", german,
            R"(<input type="hidden" name="amount" value="1500,50"> )"
            R"(<input type="hidden" name="currency_code" value="JPY">)"},
        {"4,99", "", german, R"(<input type="hidden" name="amount" value="4.99"> )"},
        {"4,999", "", {}, R"(<input type="hidden" name="amount" value="4,999"> )"},
        {"1", "E\"&R", {},
            R"(<input type="hidden" name="amount" value="1"> )"
            R"(<input type="hidden" name="currency_code" value="E&quot;&amp;R">)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " " + c.currency);
        SingleItemPage page;
        page.price = c.price;
        page.currency = c.currency;
        // The conventions reach the reader through the builder's third argument. The blank markup
        // has no currency input, so its absence is checked too in the rows without a currency.
        EXPECT_EQ(BuildSingleItemMarkup(page, TestBase, c.conventions),
            replacedOnce(BlankMarkup, blankAmount, c.inMarkup));
    }
}
