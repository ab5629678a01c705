// The money reader: one row per locale, typed text and currency, with the amount the button
// carries and its minor units, or the words of the refusal.

#include "buttons/MoneyReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace buttons;

// The decimal mark comes first and the grouping mark second. Swapping the two turns "4.999" from a
// refused three-decimal amount into 4999.
constexpr NumberConventions enUS{U'.', U','};
constexpr NumberConventions deDE{U',', U'.'};
// A point is neither of the two French marks here, so "4.999" cannot be settled and is refused,
// while "4,999" is read as having three decimals.
constexpr NumberConventions frFR{U',', U'\u202f'};
// The grouping mark is the typographic apostrophe, yet the table also expects a plain one to
// group, as in "1'234.56". A comma is neither mark, so "4,999" is refused as ambiguous.
constexpr NumberConventions deCH{U'.', U'\u2019'};
// With no marks known, the reader has just the text to go by: "4,99" is still clear, but "1,234"
// could be 1234 or 1.234 and is refused.
constexpr NumberConventions unknown{};

// The same signs and blanks in both encodings the programs meet.
#define EURO_UTF8 "\xe2\x82\xac"
// A single byte here, where UTF-8 takes three. The de_DE rows type both forms and expect the same
// 4.99.
#define EURO_1252 "\x80"
#define POUND_UTF8 "\xc2\xa3"
#define YEN_UTF8 "\xc2\xa5"
#define NNBSP_UTF8 "\xe2\x80\xaf"
#define NBSP_UTF8 "\xc2\xa0"
// Kept as a literal of its own because a hex escape takes in all hex digits that follow it:
// written as "\xa0234" it would swallow the 234. Adjacent literals are joined after their escapes
// are decoded.
#define NBSP_1252 "\xa0"
#define RSQUO_UTF8 "\xe2\x80\x99"
#define RSQUO_1252 "\x92"

// One row of the table. A row fills either written or refusal, and the test chooses its checks by
// whether refusal is empty.
struct Case
{
    const char* locale;
    NumberConventions conventions;
    // The bytes as typed, in UTF-8 or Windows-1252. The reader is not told which of the two it
    // gets.
    std::string typed;
    const char* currency;
    std::string written; // empty when refused
    // The amount in the currency's smallest unit: 4.99 US Dollar gives 499, while 1500 Japanese
    // Yen stays 1500 because the yen has no decimals. Refused rows hold 0, which is not compared.
    std::int64_t units;
    // Compared word for word, so a change to the reader's messages has to be made here too.
    std::string refusal; // empty when read
};

// Where two different marks occur, the last one marks the decimals whatever the locale, so
// "1.234,56" is 1234.56 under en_US too. A mark repeated between groups of three groups thousands.
// A single mark followed by three digits is the hard case: the conventions decide, and if they do
// not know the mark the amount is refused. "0,999" is an exception, read as decimals since no
// group starts with a lone zero. Plain digits with a fitting point stay as typed, such as "4.9" or
// "007", but a rewritten amount gets the currency's full decimals: "12,5" becomes "12.50".
const Case Cases[] = {
    // en_US
    {"en_US", enUS, "4,99", "USD", "4.99", 499, ""},
    {"en_US", enUS, "4.99", "USD", "4.99", 499, ""},
    {"en_US", enUS, "4,999", "USD", "4999.00", 499900, ""},
    {"en_US", enUS, "4.999", "USD", "", 0,
        "\"4.999\" has 3 decimals: US Dollar amounts have at most 2"},
    {"en_US", enUS, "1.234,56", "USD", "1234.56", 123456, ""},
    {"en_US", enUS, "1,234.56", "USD", "1234.56", 123456, ""},
    {"en_US", enUS, "12", "USD", "12", 1200, ""},
    {"en_US", enUS, "12,5", "USD", "12.50", 1250, ""},
    {"en_US", enUS, "-3", "USD", "", 0, "\"-3\" is negative: the service takes no negative amount"},
    {"en_US", enUS, "4,99 " EURO_UTF8, "USD", "", 0,
        "\"4,99 " EURO_UTF8 "\" is in euros, but the button's currency is US Dollar (USD)"},
    {"en_US", enUS, "4,99 " EURO_UTF8, "EUR", "4.99", 499, ""},
    // de_DE
    {"de_DE", deDE, "4,99", "EUR", "4.99", 499, ""},
    {"de_DE", deDE, "4.99", "EUR", "4.99", 499, ""},
    {"de_DE", deDE, "4,999", "EUR", "", 0, "\"4,999\" has 3 decimals: Euro amounts have at most 2"},
    {"de_DE", deDE, "4.999", "EUR", "4999.00", 499900, ""},
    {"de_DE", deDE, "1.234,56", "EUR", "1234.56", 123456, ""},
    {"de_DE", deDE, "1,234.56", "EUR", "1234.56", 123456, ""},
    {"de_DE", deDE, "12", "EUR", "12", 1200, ""},
    {"de_DE", deDE, "12,5", "EUR", "12.50", 1250, ""},
    {"de_DE", deDE, "-3", "EUR", "", 0, "\"-3\" is negative: the service takes no negative amount"},
    {"de_DE", deDE, "4,99 " EURO_UTF8, "EUR", "4.99", 499, ""},
    {"de_DE", deDE, "4,99 " EURO_1252, "EUR", "4.99", 499, ""},
    {"de_DE", deDE, "-4,99 " EURO_UTF8, "EUR", "", 0,
        "\"-4,99 " EURO_UTF8 "\" is negative: the service takes no negative amount"},
    // fr_FR
    {"fr_FR", frFR, "4,99", "EUR", "4.99", 499, ""},
    {"fr_FR", frFR, "4.99", "EUR", "4.99", 499, ""},
    {"fr_FR", frFR, "4,999", "EUR", "", 0, "\"4,999\" has 3 decimals: Euro amounts have at most 2"},
    {"fr_FR", frFR, "4.999", "EUR", "", 0,
        "\"4.999\" is 4999 where \".\" groups thousands and 4.999 where it marks decimals: write "
        "the amount without grouping, with a point before its decimals"},
    {"fr_FR", frFR, "1.234,56", "EUR", "1234.56", 123456, ""},
    {"fr_FR", frFR, "1,234.56", "EUR", "1234.56", 123456, ""},
    {"fr_FR", frFR, "12", "EUR", "12", 1200, ""},
    {"fr_FR", frFR, "12,5", "EUR", "12.50", 1250, ""},
    {"fr_FR", frFR, "-3", "EUR", "", 0, "\"-3\" is negative: the service takes no negative amount"},
    {"fr_FR", frFR, "4,99 " EURO_UTF8, "EUR", "4.99", 499, ""},
    {"fr_FR", frFR, "1 234,56", "EUR", "1234.56", 123456, ""},
    {"fr_FR", frFR, "1" NNBSP_UTF8 "234,56" NNBSP_UTF8 EURO_UTF8, "EUR", "1234.56", 123456, ""},
    {"fr_FR", frFR, "1" NBSP_UTF8 "234" NBSP_UTF8 "567,8", "EUR", "1234567.80", 123456780, ""},
    {"fr_FR", frFR, "1" NBSP_1252 "234,56 " EURO_1252, "EUR", "1234.56", 123456, ""},
    // de_CH
    {"de_CH", deCH, "4,99", "CHF", "4.99", 499, ""},
    {"de_CH", deCH, "4.99", "CHF", "4.99", 499, ""},
    {"de_CH", deCH, "4,999", "CHF", "", 0,
        "\"4,999\" is 4999 where \",\" groups thousands and 4.999 where it marks decimals: write "
        "the amount without grouping, with a point before its decimals"},
    {"de_CH", deCH, "4.999", "CHF", "", 0,
        "\"4.999\" has 3 decimals: Swiss Franc amounts have at most 2"},
    {"de_CH", deCH, "1.234,56", "CHF", "1234.56", 123456, ""},
    {"de_CH", deCH, "1,234.56", "CHF", "1234.56", 123456, ""},
    {"de_CH", deCH, "12", "CHF", "12", 1200, ""},
    {"de_CH", deCH, "12,5", "CHF", "12.50", 1250, ""},
    {"de_CH", deCH, "-3", "CHF", "", 0, "\"-3\" is negative: the service takes no negative amount"},
    {"de_CH", deCH, "4,99 " EURO_UTF8, "CHF", "", 0,
        "\"4,99 " EURO_UTF8 "\" is in euros, but the button's currency is Swiss Franc (CHF)"},
    {"de_CH", deCH, "1'234.56", "CHF", "1234.56", 123456, ""},
    {"de_CH", deCH, "1" RSQUO_UTF8 "234.56", "CHF", "1234.56", 123456, ""},
    {"de_CH", deCH, "1" RSQUO_1252 "234.56", "CHF", "1234.56", 123456, ""},
    {"de_CH", deCH, "CHF 12.50", "CHF", "12.50", 1250, ""},
    {"de_CH", deCH, "Fr. 12.50", "CHF", "12.50", 1250, ""},
    // Currencies without decimals
    {"de_DE", deDE, "1500", "JPY", "1500", 1500, ""},
    {"de_DE", deDE, "1500,50", "JPY", "", 0,
        "\"1500,50\" has decimals: Japanese Yen amounts have none"},
    {"en_US", enUS, "1500.50", "JPY", "", 0,
        "\"1500.50\" has decimals: Japanese Yen amounts have none"},
    {"de_DE", deDE, "1500,00", "JPY", "1500", 1500, ""},
    {"de_DE", deDE, "1.500", "JPY", "1500", 1500, ""},
    {"en_US", enUS, YEN_UTF8 "1,500", "JPY", "1500", 1500, ""},
    {"de_DE", deDE, "1 500 Ft", "HUF", "1500", 1500, ""},
    {"en_US", enUS, "NT$ 990", "TWD", "990", 990, ""},
    // Signs and codes against the button's currency
    {"en_GB", enUS, POUND_UTF8 "4.99", "GBP", "4.99", 499, ""},
    {"en_GB", enUS, POUND_UTF8 "4.99", "EUR", "", 0,
        "\"" POUND_UTF8 "4.99\" is in pounds sterling, but the button's currency is Euro (EUR)"},
    {"de_DE", deDE, "EUR 4.99", "EUR", "4.99", 499, ""},
    {"de_DE", deDE, "4,99 eur", "EUR", "4.99", 499, ""},
    {"de_DE", deDE, "GBP 4.99", "EUR", "", 0,
        "\"GBP 4.99\" is in Pound Sterling (GBP), but the button's currency is Euro (EUR)"},
    {"en_US", enUS, "$12.50", "CAD", "12.50", 1250, ""},
    {"en_US", enUS, "$12.50", "EUR", "", 0,
        "\"$12.50\" is in dollars, but the button's currency is Euro (EUR)"},
    {"en_US", enUS, "XYZ 4", "USD", "", 0,
        "\"XYZ 4\" is in XYZ, a currency the service does not take"},
    // Whatever the locale, without one
    {"none", unknown, "4,99", "EUR", "4.99", 499, ""},
    {"none", unknown, "1,234", "USD", "", 0,
        "\"1,234\" is 1234 where \",\" groups thousands and 1.234 where it marks decimals: write "
        "the amount without grouping, with a point before its decimals"},
    {"none", unknown, "1,234,567", "USD", "1234567.00", 123456700, ""},
    {"none", unknown, "1.234.567,89", "EUR", "1234567.89", 123456789, ""},
    {"none", unknown, "0,999", "EUR", "", 0,
        "\"0,999\" has 3 decimals: Euro amounts have at most 2"},
    {"none", unknown, "4.990", "EUR", "", 0,
        "\"4.990\" is 4990 where \".\" groups thousands and 4.990 where it marks decimals: write "
        "the amount without grouping, with a point before its decimals"},
    {"en_US", enUS, "4.990", "EUR", "4.99", 499, ""},
    {"none", unknown, "4.9", "USD", "4.9", 490, ""},
    {"none", unknown, "007", "USD", "007", 700, ""},
    {"none", unknown, "007,50", "USD", "7.50", 750, ""},
    {"none", unknown, "0", "USD", "0", 0, ""},
    {"none", unknown, " 4.99 ", "USD", "4.99", 499, ""},
    {"none", unknown, "ten", "USD", "", 0,
        "\"ten\" is not read as an amount: write digits, such as 4.99"},
    {"none", unknown, "", "JPY", "", 0,
        "\"\" is not read as an amount: write digits, such as 1500"},
    {"none", unknown, "4.99.", "USD", "", 0,
        "\"4.99.\" is not read as an amount: write digits, such as 4.99"},
    {"none", unknown, "1,23,456", "USD", "", 0,
        "\"1,23,456\" is not read as an amount: write digits, such as 4.99"},
    {"none", unknown, "1.234,567,8", "USD", "", 0,
        "\"1.234,567,8\" is not read as an amount: write digits, such as 4.99"},
    {"none", unknown, "1,,5", "USD", "", 0,
        "\"1,,5\" is not read as an amount: write digits, such as 4.99"},
    {"none", unknown, "4 99", "USD", "", 0,
        "\"4 99\" is not read as an amount: write digits, such as 4.99"},
    {"none", unknown, "1 234.567", "USD", "", 0,
        "\"1 234.567\" has 3 decimals: US Dollar amounts have at most 2"},
    {"none", unknown, "1'234 567", "USD", "", 0,
        "\"1'234 567\" is not read as an amount: write digits, such as 4.99"},
    {"none", unknown, "12 apples", "USD", "", 0,
        "\"12 apples\" is not read as an amount: write digits, such as 4.99"},
    {"none", unknown, "1e3", "USD", "", 0,
        "\"1e3\" is not read as an amount: write digits, such as 4.99"},
    {"none", unknown, "9999999999999999", "USD", "", 0,
        "\"9999999999999999\" is too large an amount"},
    {"none", unknown, "999999999999999.99", "USD", "999999999999999.99", 99999999999999999, ""},
};

// Sends each row through findCurrency and readAmount. The last two rows mark the upper limit:
// fifteen digits before the point are read, and with two decimals they give 99999999999999999
// minor units, which still fits in 64 bits. Sixteen digits are refused as too large.
TEST(MoneyReader, ReadsEachCaseAsTheTableSays)
{
    for (const Case& c : Cases) {
        // The rows share one loop, so the trace is what tells which locale, currency and text a
        // failure belongs to.
        SCOPED_TRACE(std::string(c.locale) + " " + c.currency + " \"" + c.typed + "\"");
        const Currency* currency = findCurrency(c.currency);
        // The pointer is dereferenced in the next step. A code missing from the currency list ends
        // the whole test here, and the rows after it do not run.
        ASSERT_NE(currency, nullptr);
        const AmountReading reading = readAmount(c.typed, *currency, c.conventions);
        // Checked for both kinds of row: for an amount that should be read, the empty text proves
        // that no refusal was given.
        EXPECT_EQ(reading.refusal, c.refusal);
        if (c.refusal.empty()) {
            // Asserted before minorUnits is dereferenced, since a refused text has no amount to
            // look at.
            ASSERT_TRUE(reading.read());
            EXPECT_EQ(*reading.minorUnits, c.units);
            EXPECT_EQ(reading.written, c.written);
        } else {
            EXPECT_FALSE(reading.read());
        }
    }
}

// The decimals of a currency decide how amounts are read and written: "1500,50" is refused for the
// yen, while "1500,00" passes as 1500 because the dropped decimals are zero.
TEST(MoneyReader, CurrenciesWithoutDecimalsAreTheServiceOnes)
{
    std::string none;
    for (const Currency& currency : currencies()) {
        // Each code is followed by a blank, which is why the expected text ends in one. The codes
        // are joined in list order, so a reordering of these three fails as well.
        if (currency.decimals == 0)
            none += std::string(currency.code) + " ";
    }
    EXPECT_EQ(none, "HUF JPY TWD ");
    EXPECT_EQ(serviceDefaultCurrency().code, "USD");
    // This compares pointers, not codes: both spellings must lead to the same entry. The row "4,99
    // eur" shows that the reader ignores case too.
    EXPECT_EQ(findCurrency("eur"), findCurrency("EUR"));
    // An unknown code gives null, so callers have to check before they dereference.
    EXPECT_EQ(findCurrency("XYZ"), nullptr);
}

} // namespace
