/*
 * Checks the form text that BuildSubscriptionMarkup returns for a filled-in page, along with the
 * unit codes and the cancel link. The usual case starts from BlankMarkup, the whole text for a
 * page with nothing filled in, edits one spot of it with insertedAfter or replacedOnce, and
 * requires the new markup to equal the result in full, so a stray change elsewhere fails too.
 * Other cases compare only a size or a fragment. BlankMarkup spells its host out, so the
 * comparisons hold only while TestBase is that same address.
 */
#include "buttons/SubscriptionMarkup.h"
#include "buttons/PeriodUnitCode.h"
#include "tests/buttons/MarkupTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace buttons;

namespace {

// The blank page's markup, written out piece by piece.
const std::string BlankMarkup
    = R"(<form action="http://pay.example/cgi-bin/webscr" method="post"> )"
      R"(<input type="hidden" name="cmd" value="_xclick-subscriptions">)"
      R"(<input type="hidden" name="no_note" value="1">)"
      R"(<input type="hidden" name="business" value="">)"
      R"(<input type="hidden" name="item_name" value="">)"
      R"(<input type="hidden" name="item_number" value="">)"
      R"(<input type="hidden" name="return" value="">)"
      R"(<input type="hidden" name="cancel_return" value="">)"
      R"(<input type="image" src="http://pay.example/images/x-click-butcc-subscribe.gif" )"
      R"(border="0" name="submit" alt="Make payments with quorvin - it's fast, free and secure!">)"
      R"(<input type="hidden" name="a1" value="">)"
      R"(<input type="hidden" name="p1" value="">)"
      R"(<input type="hidden" name="t1" value="">)"
      R"(<input type="hidden" name="a2" value="">)"
      R"(<input type="hidden" name="p2" value="">)"
      R"(<input type="hidden" name="t2" value="">)"
      R"(<input type="hidden" name="a3" value="">)"
      R"(<input type="hidden" name="p3" value="">)"
      R"(<input type="hidden" name="t3" value="">)"
      R"(<input type="hidden" name="cs" value="0">)"
      R"(<input type="hidden" name="src" value="1"></form>)";

using Setter = std::function<void(SubscriptionPage&, const std::string&)>;

} // namespace

TEST(SubscriptionMarkup, BlankPageGivesTheWholeFixedText)
{
    // Later tests start from a default-built SubscriptionPage rather than startUp() and compare
    // with this same text, so the two pages have to agree.
    EXPECT_EQ(BuildSubscriptionMarkup(SubscriptionPage::startUp(), TestBase), BlankMarkup);
    // After Clear no unit item is selected, which gives the same empty codes.
    EXPECT_EQ(BuildSubscriptionMarkup(SubscriptionPage::cleared(), TestBase), BlankMarkup);
    // The base address stands twice in the text, in the form's action and in the image's src; the
    // other 991 characters do not depend on it.
    EXPECT_EQ(BlankMarkup.size(), 991 + 2 * TestBase.size());
}

TEST(SubscriptionMarkup, EachFieldLandsInItsPlaceWithQuoteAndAmpersandEscaped)
{
    struct Case
    {
        const char* field;
        Setter set;
        // Ends with the opening quote of the value, so whatever is inserted after it becomes the
        // start of that value.
        std::string_view anchor;
    };
    const Case cases[] = {
        {"Email", [](auto& p, auto& v) { p.email = v; }, R"(name="business" value=")"},
        {"Name", [](auto& p, auto& v) { p.name = v; }, R"(name="item_name" value=")"},
        {"Number", [](auto& p, auto& v) { p.number = v; }, R"(name="item_number" value=")"},
        {"Success", [](auto& p, auto& v) { p.success = v; }, R"(name="return" value=")"},
        {"Cancelled", [](auto& p, auto& v) { p.cancelled = v; }, R"(name="cancel_return" value=")"},
        {"Trial1Amount", [](auto& p, auto& v) { p.trial1Amount = v; }, R"(name="a1" value=")"},
        {"Trial1Length", [](auto& p, auto& v) { p.trial1Length = v; }, R"(name="p1" value=")"},
        {"Trial2Amount", [](auto& p, auto& v) { p.trial2Amount = v; }, R"(name="a2" value=")"},
        {"Trial2Length", [](auto& p, auto& v) { p.trial2Length = v; }, R"(name="p2" value=")"},
        {"RegularAmount", [](auto& p, auto& v) { p.regularAmount = v; }, R"(name="a3" value=")"},
        {"RegularLength", [](auto& p, auto& v) { p.regularLength = v; }, R"(name="p3" value=")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh page for each case keeps the previous field out of the next comparison.
        SubscriptionPage page;
        c.set(page, AwkwardValue);
        EXPECT_EQ(BuildSubscriptionMarkup(page, TestBase),
            insertedAfter(BlankMarkup, c.anchor, AwkwardInMarkup));
    }
}

TEST(SubscriptionMarkup, EachUnitGivesItsCodeInItsOwnInput)
{
    struct Unit
    {
        PeriodUnit unit;
        const char* code;
    };
    const Unit units[] = {
        {PeriodUnit::None, ""},
        {PeriodUnit::Blank, ""},
        {PeriodUnit::Days, "D"},
        {PeriodUnit::Weeks, "W"},
        {PeriodUnit::Months, "M"},
        {PeriodUnit::Years, "Y"},
    };
    struct Column
    {
        const char* field;
        // A pointer to member lets one loop set any of the three units without a setter for each.
        PeriodUnit SubscriptionPage::*unit;
        std::string_view anchor;
    };
    const Column columns[] = {
        {"Trial1Unit", &SubscriptionPage::trial1Unit, R"(name="t1" value=")"},
        {"Trial2Unit", &SubscriptionPage::trial2Unit, R"(name="t2" value=")"},
        {"RegularUnit", &SubscriptionPage::regularUnit, R"(name="t3" value=")"},
    };
    for (const Column& column : columns) {
        for (const Unit& u : units) {
            // The position tells None and Blank apart in a failure message, since both have an
            // empty code.
            SCOPED_TRACE(std::string(column.field) + " " + std::to_string(position(u.unit)));
            SubscriptionPage page;
            // The dot binds tighter than .* here, so this reads as page.*(column.unit) and needs
            // no parentheses.
            page.*column.unit = u.unit;
            EXPECT_EQ(BuildSubscriptionMarkup(page, TestBase),
                insertedAfter(BlankMarkup, column.anchor, u.code));
        }
    }
}

// The lookup neither trims nor ignores case: "Week(s)" gives W, while "Week(s) " with a trailing
// blank gives an empty code, as does the bare code "D".
TEST(PeriodUnitCode, ExactItemTextsOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Day(s)", "D"},
        {"Week(s)", "W"},
        {"Month(s)", "M"},
        {"Year(s)", "Y"},
        {"", ""},
        {"day(s)", ""},
        {"Days", ""},
        {"Week(s) ", ""},
        {" Month(s)", ""},
        {"YEAR(S)", ""},
        {"D", ""},
    };
    // The brackets make leading and trailing blanks visible in a failure message.
    for (const auto& [text, code] : cases)
        EXPECT_EQ(PeriodUnitCode(text), code) << "[" << text << "]";
}

TEST(SubscriptionMarkup, PaymentLimitOnlyWhenStopAfterIsTicked)
{
    // The limit's two inputs belong directly before this one, between t3 and cs.
    const std::string_view beforeBackground = R"(<input type="hidden" name="cs")";

    SubscriptionPage page;
    // A count alone changes nothing: it is left out of the markup until stopAfter is set.
    page.paymentCount = "12";
    EXPECT_EQ(BuildSubscriptionMarkup(page, TestBase), BlankMarkup);

    page.stopAfter = true;
    const std::string limit = R"(<input type="hidden" name="sra" value="1">)"
                              R"(<input type="hidden" name="srt" value="12">)";
    EXPECT_EQ(BuildSubscriptionMarkup(page, TestBase),
        replacedOnce(BlankMarkup, beforeBackground, limit + std::string(beforeBackground)));

    // An empty count with stopAfter set still writes both inputs, srt with an empty value.
    page.paymentCount.clear();
    const std::string markup = BuildSubscriptionMarkup(page, TestBase);
    // The sra input takes 42 characters and the srt input with an empty value 41, which makes 83.
    EXPECT_EQ(markup.size(), BlankMarkup.size() + 83);
    EXPECT_NE(markup.find(R"(name="sra" value="1"><input type="hidden" name="srt" value="">)"),
        std::string::npos);

    // The count is escaped too, so the text grows by the length of the escaped form and not of the
    // typed one.
    page.paymentCount = AwkwardValue;
    EXPECT_EQ(BuildSubscriptionMarkup(page, TestBase).size(),
        BlankMarkup.size() + 83 + AwkwardInMarkup.size());
}

TEST(SubscriptionMarkup, BlackBackground)
{
    SubscriptionPage page;
    page.background = Background::Black;
    EXPECT_EQ(BuildSubscriptionMarkup(page, TestBase),
        replacedOnce(BlankMarkup, R"(name="cs" value="0")", R"(name="cs" value="1")"));
}

// Fills the fields together, where the earlier test fills one at a time, so a field that disturbs
// another shows up in the total.
TEST(SubscriptionMarkup, EveryFieldAddsExactlyItsOwnLength)
{
    SubscriptionPage page;
    const Setter setters[] = {
        [](auto& p, auto& v) { p.email = v; },
        [](auto& p, auto& v) { p.name = v; },
        [](auto& p, auto& v) { p.number = v; },
        [](auto& p, auto& v) { p.success = v; },
        [](auto& p, auto& v) { p.cancelled = v; },
        [](auto& p, auto& v) { p.trial1Amount = v; },
        [](auto& p, auto& v) { p.trial1Length = v; },
        [](auto& p, auto& v) { p.trial2Amount = v; },
        [](auto& p, auto& v) { p.trial2Length = v; },
        [](auto& p, auto& v) { p.regularAmount = v; },
        [](auto& p, auto& v) { p.regularLength = v; },
    };
    std::size_t added = 0;
    for (std::size_t i = 0; i < std::size(setters); ++i) {
        // The lengths run from 1 to 11, so the amount by which the total falls short points to a
        // single lost field. The letter x needs no escaping and counts as one character.
        const std::string value(i + 1, 'x');
        setters[i](page, value);
        added += value.size();
    }
    page.trial1Unit = PeriodUnit::Days;
    page.trial2Unit = PeriodUnit::Weeks;
    page.regularUnit = PeriodUnit::Years;
    // The eleven values add 1 + 2 + ... + 11 = 66 characters and the unit codes D, W and Y one
    // each, so the markup grows by 69.
    EXPECT_EQ(BuildSubscriptionMarkup(page, TestBase).size(), BlankMarkup.size() + added + 3);
}

TEST(SubscriptionMarkup, EveryPresetAndTheOwnImage)
{
    struct Case
    {
        const char* control;
        const char* path; // nullptr for the own image
    };
    const Case cases[] = {
        {"RadioButton11", "/images/x-click-butcc-subscribe.gif"},
        {"RadioButton12", "/images/x-click-butcc.gif"},
        {"RadioButton13", "/images/x-click-but20.gif"},
        {"RadioButton14", "/images/x-click-but06.gif"},
        {"RadioButton15", "/images/x-click-but30.gif"},
        {"RadioButton18", "/images/x-click-but31.gif"},
        {"RadioButton16", "/images/x-click-but24.gif"},
        {"RadioButton17", "/images/x-click-but28.gif"},
        {"RadioButton21", "/images/x-click-but29.gif"},
        {"RadioButton22", "/images/x-click-but12.gif"},
        {"RadioButton10", nullptr},
    };
    // Found once in BlankMarkup, because the form's action has the same base but another path.
    const std::string defaultSrc = std::string(TestBase) + "/images/x-click-butcc-subscribe.gif";
    // Each control runs with an empty and a filled own address. For a preset the expected src is
    // the same both times, which shows that a typed address is ignored unless the own image is
    // chosen.
    for (const Case& c : cases) {
        // The own address is typed too: its ampersand is escaped like any value's.
        for (const auto& [ownUrl, ownInMarkup] : {std::pair<std::string, std::string>{"", ""},
                 {" http://me.example/b&w.gif ", " http://me.example/b&amp;w.gif "}}) {
            SCOPED_TRACE(std::string(c.control) + " own=[" + ownUrl + "]");
            SubscriptionPage page;
            page.image = {c.control};
            page.ownUrl = ownUrl;
            // The own address is used without the base and keeps its outer blanks; left empty, it
            // gives src="".
            const std::string src = c.path ? std::string(TestBase) + c.path : ownInMarkup;
            EXPECT_EQ(BuildSubscriptionMarkup(page, TestBase),
                replacedOnce(BlankMarkup, defaultSrc, src));
        }
    }
}

TEST(CancelSubscriptionLink, AppendsTheEmailAsTyped)
{
    // Nothing is trimmed or encoded here, unlike in the markup: the leading blank, the inner blank
    // and the ampersand reach the link unchanged.
    EXPECT_EQ(CancelSubscriptionLink(" a b&c@x.example", TestBase),
        "http://pay.example/cgi-bin/webscr?cmd=_subscr-find&alias= a b&c@x.example");
    // An empty email still gives a link, ending right after "alias=".
    EXPECT_EQ(CancelSubscriptionLink("", "http://127.0.0.1:8765"),
        "http://127.0.0.1:8765/cgi-bin/webscr?cmd=_subscr-find&alias=");
}

TEST(SubscriptionMarkup, PostsToTheBaseAddressItIsGiven)
{
    const std::string markup = BuildSubscriptionMarkup({}, "http://127.0.0.1:8765");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the markup begins with the form tag.
    EXPECT_EQ(
        markup.rfind(R"(<form action="http://127.0.0.1:8765/cgi-bin/webscr" method="post">)", 0),
        0u);
    EXPECT_NE(markup.find(R"(src="http://127.0.0.1:8765/images/x-click-butcc-subscribe.gif")"),
        std::string::npos);
}

// The subscription's three amounts are read in its currency, which follows the regular cycle's
// unit.
TEST(SubscriptionMarkup, TheAmountsAreReadInTheCurrencyThatFollowsTheCycle)
{
    // The separators passed below are a decimal comma and a grouping point: "0,99" becomes 0.99,
    // "1.234,5" loses its point and is filled up to 1234.50, and "9,99" loses the blank and the
    // byte after it.
    SubscriptionPage page;
    page.trial1Amount = "0,99";
    page.trial2Amount = "1.234,5";
    page.regularAmount = "9,99 \x80";
    page.currency = "EUR";
    std::string expected
        = replacedOnce(BlankMarkup, R"(name="a1" value="")", R"(name="a1" value="0.99")");
    expected = replacedOnce(expected, R"(name="a2" value="")", R"(name="a2" value="1234.50")");
    expected = replacedOnce(expected, R"(name="a3" value="")", R"(name="a3" value="9.99")");
    // No regular unit is set, so the anchor is the t3 input with an empty value. The currency
    // input follows it directly and is absent from BlankMarkup, where no currency is set.
    expected = insertedAfter(expected, R"(<input type="hidden" name="t3" value="">)",
        R"(<input type="hidden" name="currency_code" value="EUR">)");
    EXPECT_EQ(BuildSubscriptionMarkup(page, TestBase, {U',', U'.'}), expected);
}
