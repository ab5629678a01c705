// The button check: each kind of finding drawn by a small record, beside a near miss that must
// not draw it; a realistic filled record draws nothing.

#include "buttons/ButtonCheck.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace buttons;

// Builds the baseline for the single-item cases. Each call makes a new page, so a case can spoil
// one field without touching the next case. The tests below expect exactly one finding after one
// change, so a value here that drew a finding of its own would break them all at once.
SingleItemPage goodItem()
{
    SingleItemPage page;
    page.email = "shop@example.com";
    page.name = "Desk lamp";
    page.price = "19.90";
    page.success = "https://shop.example.com/thanks";
    page.cancelled = "https://shop.example.com/cart";
    return page;
}

// The second trial stays untouched here. The cases on a trial with missing parts rely on that:
// they fill in some of its parts themselves and count on the rest being blank.
SubscriptionPage goodSubscription()
{
    SubscriptionPage page;
    page.email = "club@example.com";
    page.name = "Monthly box";
    // A zero amount is a filled-in amount: with a length and a unit beside it, a trial for "0"
    // draws no finding.
    page.trial1Amount = "0";
    page.trial1Length = "7";
    page.trial1Unit = PeriodUnit::Days;
    page.regularAmount = "9.99";
    page.regularLength = "1";
    page.regularUnit = PeriodUnit::Months;
    return page;
}

CartPage goodCart()
{
    CartPage page;
    page.email = "shop@example.com";
    page.name = "Lamp shade";
    page.price = "4.50";
    // This control stands for the seller's own picture, so the address in ownUrl is required.
    // Clearing that address alone is enough to draw image-missing.
    page.image.control = "RadioButton23";
    page.ownUrl = "https://shop.example.com/add.png";
    // The note must be on in the baseline, because the title's length counts only then. The first
    // long-title case changes nothing but the title and depends on this line.
    page.includeNote = true;
    page.noteTitle = "Gift message";
    return page;
}

// Reduces each finding to "kind Field", such as "email-missing Email", and keeps the order in
// which checkButton reports them. The message text is left out, so tests using this helper survive
// a change of wording. Number conventions and locale currency stay at their defaults.
std::vector<std::string> kindsOf(const ButtonPage& page)
{
    std::vector<std::string> kinds;
    for (const ButtonFinding& finding : checkButton(page))
        kinds.push_back(finding.kind + " " + finding.field);
    return kinds;
}

TEST(ButtonCheck, RealisticButtonsDrawNothing)
{
    EXPECT_TRUE(checkButton(goodItem()).empty());
    EXPECT_TRUE(checkButton(goodSubscription()).empty());
    EXPECT_TRUE(checkButton(goodCart()).empty());
}

// Each row is checked twice: the faulty page must give exactly the one named finding, and the near
// miss must give none. A check that is too strict therefore fails here as surely as one that is
// missing.
TEST(ButtonCheck, EachKindIsDrawnByItsFaultAndNotByTheNearMiss)
{
    struct Case
    {
        const char* what;
        // Holds a function that builds the page, not the page itself. The common return type
        // ButtonPage lets single-item, subscription and cart rows share one table.
        std::function<ButtonPage()> fault;
        std::string kind; // "kind Field"
        std::function<ButtonPage()> nearMiss;
    };
    // Turns a small change into a page builder: it copies the change, applies it to a new
    // goodItem() and wraps the result as a ButtonPage. The two helpers below do the same for their
    // own page types, which is why the rows can take their page as auto&.
    const auto item = [](auto change) {
        return [change] {
            SingleItemPage page = goodItem();
            change(page);
            return ButtonPage(page);
        };
    };
    const auto subscription = [](auto change) {
        return [change] {
            SubscriptionPage page = goodSubscription();
            change(page);
            return ButtonPage(page);
        };
    };
    const auto cart = [](auto change) {
        return [change] {
            CartPage page = goodCart();
            change(page);
            return ButtonPage(page);
        };
    };
    const Case cases[] = {
        {"no e-mail", item([](auto& p) { p.email.clear(); }), "email-missing Email",
            item([](auto& p) { p.email = "a@b.co"; })},
        {"an e-mail in words", item([](auto& p) { p.email = "anna at example"; }),
            "email-shape Email", item([](auto& p) { p.email = "anna.b+shop@mail.example.org"; })},
        {"an e-mail without its name", item([](auto& p) { p.email = "@example.com"; }),
            "email-shape Email", item([](auto& p) { p.email = "a@example.com"; })},
        {"an e-mail with a blank", item([](auto& p) { p.email = "anna b@example.com"; }),
            "email-shape Email", item([](auto& p) { p.email = "anna.b@example.com"; })},
        {"no name", item([](auto& p) { p.name.clear(); }), "name-missing Name",
            item([](auto& p) { p.name = "X"; })},
        {"no price", cart([](auto& p) { p.price.clear(); }), "amount-missing Price",
            cart([](auto& p) { p.price = "0"; })},
        {"a price with a comma and a euro sign", item([](auto& p) { p.price = "4,99 \x80"; }),
            "amount-format Price", item([](auto& p) { p.price = "4.99"; })},
        {"three decimals", item([](auto& p) { p.price = "4.999"; }), "amount-format Price",
            item([](auto& p) { p.price = "1234"; })},
        {"a regular amount in words", subscription([](auto& p) { p.regularAmount = "ten"; }),
            "amount-format RegularAmount", subscription([](auto& p) { p.regularAmount = "10"; })},
        {"a length with a unit in it", subscription([](auto& p) { p.regularLength = "1 month"; }),
            "length-format RegularLength", subscription([](auto& p) { p.regularLength = "12"; })},
        {"no regular unit", subscription([](auto& p) { p.regularUnit = PeriodUnit::Blank; }),
            "regular-terms RegularUnit",
            subscription([](auto& p) { p.regularUnit = PeriodUnit::Years; })},
        {"a trial amount without its length", subscription([](auto& p) {
             // The good page has no second trial, so amount and unit are set here and the length
             // is the one part left blank. The finding names that missing part.
             p.trial2Amount = "1.00";
             p.trial2Unit = PeriodUnit::Weeks;
         }),
            "trial-terms Trial2Length", subscription([](auto& p) {
                p.trial2Amount = "1.00";
                p.trial2Length = "2";
                p.trial2Unit = PeriodUnit::Weeks;
            })},
        {"a trial with amount and length but no unit", subscription([](auto& p) {
             // Amount and length are given again so that the row shows the whole trial; only the
             // blank unit differs from a complete one.
             p.trial1Amount = "1.00";
             p.trial1Length = "2";
             p.trial1Unit = PeriodUnit::Blank;
         }),
            "trial-terms Trial1Unit", subscription([](auto& p) {
                p.trial1Amount = "1.00";
                p.trial1Length = "2";
                p.trial1Unit = PeriodUnit::Days;
            })},
        {"a return address over plain http",
            item([](auto& p) { p.success = "http://shop.example.com/thanks"; }),
            "plain-http Success",
            item([](auto& p) { p.success = "HTTPS://shop.example.com/thanks"; })},
        {"a return address that is no web address",
            item([](auto& p) { p.cancelled = "shop.example.com"; }), "address-scheme Cancelled",
            item([](auto& p) { p.cancelled.clear(); })},
        {"the own picture without its address", cart([](auto& p) { p.ownUrl.clear(); }),
            "image-missing OwnURL", cart([](auto& p) {
                // With a ready-made picture chosen, the empty own address no longer matters.
                p.image.control = "RadioButton24";
                p.ownUrl.clear();
            })},
        {"a long note title", cart([](auto& p) { p.noteTitle = std::string(41, 'n'); }),
            "note-title-long NoteTitle", cart([](auto& p) {
                // The same 41 characters draw nothing once the note is off, since the title is
                // then not checked.
                p.noteTitle = std::string(41, 'n');
                p.includeNote = false;
            })},
        {"a note title one character too long", cart([](auto& p) {
             p.noteTitle = std::string(41, 'n');
             p.includeNote = true;
         }),
            "note-title-long NoteTitle", cart([](auto& p) {
                // Together with the faulty page above, this pins the limit from both sides: 40
                // characters pass and 41 do not.
                p.noteTitle = std::string(40, 'n');
                p.includeNote = true;
            })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing whole lists also catches a second, unexpected finding that a search for the
        // kind would miss.
        EXPECT_EQ(kindsOf(c.fault()), std::vector<std::string>{c.kind});
        EXPECT_TRUE(kindsOf(c.nearMiss()).empty());
    }
}

// A price the money reader reads in the button's currency under the seller's conventions is no
// finding: the builders write it in the service's form. One it cannot read is told why.
TEST(ButtonCheck, APriceIsAFindingOnlyWhenTheMoneyReaderRefusesIt)
{
    // The first character marks decimals and the second groups thousands. So "4.999" is 4999 to
    // the German seller and draws nothing, while the American one has typed three decimals and
    // gets a finding.
    const NumberConventions german{U',', U'.'};
    const NumberConventions american{U'.', U','};
    const struct
    {
        const char* price;
        const char* currency;
        // Left empty, neither mark has a set meaning. "1.234,56" still passes, but "4,999" could
        // be 4999 or 4.999 and is refused with both readings in the message.
        NumberConventions conventions;
        // The full text from describeFinding, with the kind, a colon and the message, so a change
        // of wording must be made here too.
        std::string finding; // empty: none
    } cases[] = {
        {"4.99", "", german, ""},
        {"12", "", german, ""},
        {"4,99", "", german, ""},
        {"1.234,56", "", {}, ""},
        {"4.999", "", german, ""},
        {"4,99 \x80", "EUR", german, ""},
        {"4.999", "", american,
            "amount-format: \"4.999\" has 3 decimals: US Dollar amounts have at most 2"},
        {"4,999", "", {},
            "amount-format: \"4,999\" is 4999 where \",\" groups thousands and 4.999 where it "
            "marks decimals: write the amount without grouping, with a point before its "
            "decimals"},
        {"4,99 \x80", "", german,
            "amount-format: \"4,99 \x80\" is in euros, but the button's currency is US Dollar "
            "(USD)"},
        {"1500,50", "JPY", german,
            "amount-format: \"1500,50\" has decimals: Japanese Yen amounts have none"},
        {"4.", "", german,
            "amount-format: \"4.\" is not read as an amount: write digits, such as 4.99"},
        {"-3", "", german,
            "amount-format: \"-3\" is negative: the service takes no negative amount"},
    };
    for (const auto& c : cases) {
        // The currency belongs in the trace because the same price can pass or fail by it: "4,99
        // \x80", with the euro sign as a Windows-1252 byte, is fine under EUR and refused when the
        // button falls back to US dollars.
        SCOPED_TRACE(std::string(c.price) + " " + c.currency);
        SingleItemPage page = goodItem();
        page.price = c.price;
        page.currency = c.currency;
        // The locale currency is left at its default, under which a blank currency draws no
        // finding. Otherwise the rows without a currency would get a second one.
        const std::vector<ButtonFinding> found = checkButton(page, c.conventions);
        if (c.finding.empty()) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        // ASSERT rather than EXPECT, because the next lines read found[0], which must not happen
        // on an empty list. It ends the whole test, so later rows do not run.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].field, "Price");
        EXPECT_EQ(describeFinding(found[0]), c.finding);
    }
}

// No currency where the seller's locale pays in another one than US dollars: the note says what
// the buyer is charged in. A currency the service does not take is a finding of its own.
TEST(ButtonCheck, TellsWhenTheButtonChargesAnotherCurrencyThanTheSellersOwn)
{
    const struct
    {
        const char* currency;
        // What the seller's locale pays in. It matters only for a blank currency: with EUR here
        // the blank draws a finding, while a chosen USD beside the same EUR draws none.
        const char* localeCurrency;
        std::string finding; // empty: none
    } cases[] = {
        {"", "EUR",
            "currency-missing: No currency is chosen: the buyer will be charged in US Dollar "
            "(USD), not in Euro (EUR); choose the currency of your prices"},
        {"", "GBP",
            "currency-missing: No currency is chosen: the buyer will be charged in US Dollar "
            "(USD), not in Pound Sterling (GBP); choose the currency of your prices"},
        {"", "USD", ""},
        {"", "", ""},
        {"EUR", "EUR", ""},
        {"USD", "EUR", ""},
        {"Euro", "EUR",
            "currency-unknown: \"Euro\" is no currency the service takes: choose one from the "
            "list, such as EUR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " in " + c.localeCurrency);
        const ButtonPage pages[] = {goodItem(), goodSubscription(), goodCart()};
        // Takes a copy, since the array is const and the currency is about to be changed. Every
        // row runs on all three page types, so the rule cannot hold for one and be forgotten for
        // another.
        for (ButtonPage page : pages) {
            // One generic lambda serves whichever record the page holds. It compiles only while
            // each of them has a currency field.
            std::visit([&](auto& record) { record.currency = c.currency; }, page);
            const std::vector<ButtonFinding> found = checkButton(page, {}, c.localeCurrency);
            if (c.finding.empty()) {
                EXPECT_TRUE(found.empty());
                continue;
            }
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].field, "Currency");
            EXPECT_EQ(describeFinding(found[0]), c.finding);
        }
    }
}

TEST(ButtonCheck, AnEmptyPageDrawsWhatTheSellerMustFillIn)
{
    // The lists are compared in order, so this also fixes the order of the findings: e-mail, name,
    // then amount.
    EXPECT_EQ(kindsOf(SingleItemPage::startUp()),
        (std::vector<std::string>{
            "email-missing Email", "name-missing Name", "amount-missing Price"}));
    // A blank regular amount is reported as regular-terms, not as amount-missing like the single
    // item's price. The blank start-up page gets that one finding for its regular terms, not one
    // for each part.
    EXPECT_EQ(kindsOf(SubscriptionPage::startUp()),
        (std::vector<std::string>{
            "email-missing Email", "name-missing Name", "regular-terms RegularAmount"}));
}

} // namespace
