// Small reports, written here, checked against a fixed set of buttons: each row of the table is
// a report the way the payment service writes one, and the findings and counts it must give.
#include "payments/PaymentMatcher.h"
#include "payments/ReportReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace payments {
namespace {

// Runs small written reports through ReportReader and PaymentMatcher and compares everything that
// comes out with fixed expectations. A parameterized test takes each case of a table, reads its
// report row by row, hands each entry to a matcher built from the same six buttons, and then
// compares findings, tally and date order. Most English reports are put together from a header and
// rows that start as a correct desk lamp payment, so a case names just what it changes. Two
// further tests call the summary line and the matcher directly, without a report.
std::vector<ButtonRecord> shopButtons()
{
    // Amounts are in the currency's smallest unit: 499 is 4.99 USD, while 1000 JPY is 1000 yen, as
    // the yen has no decimals. An empty currency is expected to read as USD in the findings. The
    // poster has no item number, so a payment can reach it by name alone.
    return {
        {"1001", "Desk lamp", 499, "", "shop@example.com", "lamp.cvn"},
        {"1002", "Lamp shade", 1250, "", "shop@example.com", "shade.cvn"},
        {"2001", "Teacup", 1000, "JPY", "shop@example.com", "cup.cvn"},
        {"3001", "Oak table", 165375, "", "shop@example.com", "table.cvn"},
        {"", "Poster", 300, "", "shop@example.com", "poster.cvn"},
        {"4001", "Tafel", 4100, "EUR", "laden@example.de", "tafel.cvn"},
    };
}

struct ReportCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold no blanks or
    // punctuation.
    const char* name;
    std::string report;
    std::vector<std::string> findings; // "LINE: KIND: text"
    // In order: payments checked, as asked, differing, not ours. Refunds and currency conversions
    // add nothing to it.
    Tally tally;
    DateOrder dates = DateOrder::Unknown;
};

// GoogleTest finds this operator when it prints a parameter; without it a failure would show the
// case as raw bytes.
std::ostream& operator<<(std::ostream& out, const ReportCase& c)
{
    return out << c.name;
}

// The order of these 23 columns must match the cells in Paid::line(). This string must also stand
// before Cases, which is built from it: globals in one source file are initialised in the order of
// their definitions.
const std::string English
    = "\"Date\",\"Time\",\"TimeZone\",\"Name\",\"Type\",\"Status\",\"Currency\",\"Gross\","
      "\"Fee\",\"Net\",\"From Email Address\",\"To Email Address\",\"Transaction ID\","
      "\"Item Title\",\"Item ID\",\"Shipping and Handling Amount\",\"Insurance Amount\","
      "\"Sales Tax\",\"Option 1 Name\",\"Option 1 Value\",\"Reference Txn ID\",\"Quantity\","
      "\"Balance Impact\"\r\n";

// One English row, every field quoted as the service writes them.
std::string row(std::vector<std::string> cells)
{
    // Cells {"a", "b"} give "a","b" and a line end. The quotes keep the comma of an amount such as
    // 1,653.75 inside its field. Nothing is escaped, so a cell must not contain a double quote
    // itself.
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i ? ",\"" : "\"") + cells[i] + "\"";
    return line + "\r\n";
}

// An English row of a payment received, with the fields a case changes.
struct Paid
{
    // The 15 cannot be a month, which is what settles the date order as month first. Cases set
    // these fields with designated initializers, which must follow the order of declaration, so
    // moving a field here breaks them.
    std::string date = "10/15/2019";
    // Decides how a row counts: an auction payment is expected as not ours even with the lamp's
    // item number 1001.
    std::string type = "Website Payment";
    // A Pending payment with the right price still counts as asked; it only gains a finding.
    std::string status = "Completed";
    std::string currency = "USD";
    // Equals the 499 the button for item 1001 asks, so an unchanged row gives no finding.
    std::string gross = "4.99";
    std::string to = "shop@example.com";
    std::string id = "TX1";
    std::string title = "Desk lamp";
    std::string item = "1001";
    // Shipping, insurance and tax come off the gross before the price is compared: 18.46 - 5.00 -
    // 1.00 - 2.48 leaves 9.98, which for a quantity of 2 is 4.99 a unit.
    std::string shipping = "0.00";
    std::string insurance = "0.00";
    std::string tax = "0.00";
    // A surcharge named in an option does not excuse a higher price: 6.99 with "XL (+2.00)" is
    // still reported against the button's 4.99, with the option quoted in the finding.
    std::string option = "";
    std::string optionValue = "";
    // The transaction a refund or conversion belongs to. The payment may stand further down the
    // report than its refund, as in PartialRefund.
    std::string reference = "";
    std::string quantity = "1";
    std::string impact = "Credit";

    std::string line() const
    {
        // Fee and net stay at -0.44 and 4.55 whatever the gross is, so they fit only the default
        // 4.99. The expected findings must therefore not depend on them.
        return row({date, "10:01:02", "PDT", "Jane Roe", type, status, currency, gross, "-0.44",
            "4.55", "jane@example.net", to, id, title, item, shipping, insurance, tax, option,
            optionValue, reference, quantity, impact});
    }
};

// In the cart case the 17.49 payment has no item of its own and is not counted; its two item rows
// are, which gives a tally of 2.
const std::vector<ReportCase> Cases = {
    {"EnglishUsDates", English + Paid{}.line() + Paid{.date = "10/16/2019", .id = "TX2"}.line(), {},
        {2, 2, 0, 0}, DateOrder::MonthFirst},
    {"EnglishDayFirstDates",
        English
            + Paid{.date = "15/10/2019", .gross = "1,653.75", .title = "Oak table", .item = "3001"}
                  .line(),
        {}, {1, 1, 0, 0}, DateOrder::DayFirst},
    {"GermanSemicolonsAndByteOrderMark",
        "\xEF\xBB\xBF\"Datum\";\"Uhrzeit\";\"Zeitzone\";\"Name\";\"Typ\";\"Status\";"
        "\"W\xC3\xA4hrung\";\"Brutto\";\"Geb\xC3\xBChr\";\"Netto\";\"Absender E-Mail-Adresse\";"
        "\"Empf\xC3\xA4nger E-Mail-Adresse\";\"Transaktionscode\";\"Artikelbezeichnung\";"
        "\"Artikelnummer\";\"Versand- und Bearbeitungsgeb\xC3\xBChr\";\"Zugeh\xC3\xB6riger "
        "Transaktionscode\";\"Anzahl\";\"Auswirkung auf Guthaben\"\r\n"
        "\"15.10.2019\";\"10:00:00\";\"MESZ\";\"Max M\xC3\xBCller\";\"Website-Zahlung\";"
        "\"Abgeschlossen\";\"EUR\";\"41,00\";\"-1,20\";\"39,80\";\"max@example.de\";"
        "\"laden@example.de\";\"DE1\";\"Tafel\";\"4001\";\"0,00\";\"\";\"1\";\"Haben\"\r\n"
        "\"16.10.2019\";\"11:00:00\";\"MESZ\";\"Max M\xC3\xBCller\";\"R\xC3\xBC"
        "ckzahlung\";\"Abgeschlossen\";\"EUR\";\"-41,00\";\"1,20\";\"-39,80\";"
        "\"laden@example.de\";\"max@example.de\";\"DE2\";\"Tafel\";\"4001\";\"0,00\";\"DE1\";"
        "\"1\";\"Soll\"\r\n",
        {"3: refunded: 41.00 EUR sent back to Max M\xC3\xBCller, of payment DE1"}, {1, 1, 0, 0},
        DateOrder::DayFirst},
    {"FrenchTabsChangedPrice",
        "Date\tHeure\tFuseau horaire\tNom\tType\t\xC3\x89tat\tDevise\tAvant commission\t"
        "Commission\tNet\tDe l\xE2\x80\x99"
        "adresse email\t\xC3\x80 l'adresse email\tNum\xC3\xA9ro de transaction\t"
        "Titre de l'objet\tNum\xC3\xA9ro de l'objet\tQuantit\xC3\xA9\r\n"
        "20/10/2019\t09:00:00\tCEST\tJean Dupont\tPaiement\tTermin\xC3\xA9\tUSD\t2,50\t-0,30\t"
        "2,20\tjean@example.fr\tshop@example.com\tFR1\tLamp shade\t1002\t2\r\n",
        {"2: price-differs: payment FR1 for \"Lamp shade\" (item 1002): 1.25 USD a unit for 2, "
         "the button asks 12.50 USD"},
        {1, 0, 1, 0}, DateOrder::DayFirst},
    {"Refund",
        English + Paid{}.line()
            + Paid{.type = "Payment Refund",
                .gross = "-4.99",
                .id = "TX9",
                .reference = "TX1",
                .impact = "Debit"}
                  .line(),
        {"3: refunded: 4.99 USD sent back to Jane Roe, of payment TX1"}, {1, 1, 0, 0},
        DateOrder::MonthFirst},
    {"PartialRefund",
        English
            + Paid{.type = "Payment Refund",
                .gross = "-2.00",
                .id = "TX9",
                .reference = "TX1",
                .impact = "Debit"}
                  .line()
            + Paid{}.line(),
        {"2: refunded: 2.00 USD sent back to Jane Roe, of payment TX1"}, {1, 1, 0, 0},
        DateOrder::MonthFirst},
    {"CurrencyConversionTriple",
        English + Paid{}.line()
            + Paid{.type = "General Currency Conversion",
                .gross = "-4.99",
                .id = "CV1",
                .title = "",
                .item = "",
                .reference = "TX1",
                .impact = "Debit"}
                  .line()
            + Paid{.type = "General Currency Conversion",
                .currency = "EUR",
                .gross = "4.50",
                .id = "CV2",
                .title = "",
                .item = "",
                .reference = "TX1"}
                  .line(),
        {}, {1, 1, 0, 0}, DateOrder::MonthFirst},
    {"CartPaymentWithItsItems",
        English
            + Paid{.type = "Shopping Cart Payment Received",
                .gross = "17.49",
                .title = "",
                .item = ""}
                  .line()
            + Paid{.type = "Shopping Cart Item", .gross = "4.99", .impact = "Memo"}.line()
            + Paid{.type = "Shopping Cart Item",
                .gross = "10.00",
                .title = "Lamp shade",
                .item = "1002",
                .impact = "Memo"}
                  .line(),
        {"4: price-differs: cart item TX1 for \"Lamp shade\" (item 1002): 10.00 USD a unit, the "
         "button asks 12.50 USD"},
        {2, 1, 1, 0}, DateOrder::MonthFirst},
    {"PricedOption",
        English + Paid{.gross = "6.99", .option = "Size", .optionValue = "XL (+2.00)"}.line(),
        {"2: price-differs: payment TX1 for \"Desk lamp\" (item 1001): 6.99 USD a unit, option "
         "Size: XL (+2.00), the button asks 4.99 USD"},
        {1, 0, 1, 0}, DateOrder::MonthFirst},
    {"ZeroDecimalCurrency",
        English
            + Paid{.currency = "JPY", .gross = "1,000", .title = "Teacup", .item = "2001"}.line()
            + Paid{.currency = "JPY",
                .gross = "1,500",
                .id = "TX2",
                .title = "Teacup",
                .item = "2001"}
                  .line(),
        {"3: price-differs: payment TX2 for \"Teacup\" (item 2001): 1500 JPY a unit, the button "
         "asks 1000 JPY"},
        {2, 1, 1, 0}, DateOrder::MonthFirst},
    {"AuctionPaymentMixedIn",
        English + Paid{.type = "eBay Auction Payment", .gross = "25.00", .item = "1001"}.line()
            + Paid{.id = "TX2"}.line(),
        {}, {2, 1, 0, 1}, DateOrder::MonthFirst},
    {"ChangedPrice", English + Paid{.gross = "0.99"}.line(),
        {"2: price-differs: payment TX1 for \"Desk lamp\" (item 1001): 0.99 USD a unit, the "
         "button asks 4.99 USD"},
        {1, 0, 1, 0}, DateOrder::MonthFirst},
    {"ChangedCurrency", English + Paid{.currency = "HUF", .gross = "499"}.line(),
        {"2: currency-differs: payment TX1 for \"Desk lamp\" (item 1001): paid in HUF, the "
         "button asks USD"},
        {1, 0, 1, 0}, DateOrder::MonthFirst},
    {"ShippingTaxInsuranceAndQuantity",
        English
            + Paid{.gross = "18.46",
                .shipping = "5.00",
                .insurance = "1.00",
                .tax = "2.48",
                .quantity = "2"}
                  .line(),
        {}, {1, 1, 0, 0}, DateOrder::MonthFirst},
    {"OtherReceiver", English + Paid{.to = "old-shop@example.com"}.line(),
        {"2: receiver-differs: payment TX1 for \"Desk lamp\" (item 1001): paid to "
         "old-shop@example.com, the button's receiver is shop@example.com"},
        {1, 0, 1, 0}, DateOrder::MonthFirst},
    {"UnknownItemAndNameOnly",
        English + Paid{.title = "Desk lamp", .item = "9999"}.line()
            + Paid{.gross = "3.00", .id = "TX2", .title = "POSTER ", .item = ""}.line(),
        {"2: unknown-item: payment TX1 for \"Desk lamp\" (item 9999): no button has this item"},
        {2, 1, 0, 1}, DateOrder::MonthFirst},
    {"PendingAndMemo",
        English + Paid{.status = "Pending"}.line()
            + Paid{.type = "Hold on Balance",
                .gross = "",
                .title = "",
                .item = "",
                .impact = "Memo"}
                  .line(),
        {"2: pending: payment TX1 for \"Desk lamp\" (item 1001) is Pending: the money may still "
         "not come; ship once it is completed"},
        {1, 1, 0, 0}, DateOrder::MonthFirst},
};

class ReconcileTable : public testing::TestWithParam<ReportCase>
{
};

TEST_P(ReconcileTable, GivesTheFindingsAndCounts)
{
    const ReportCase& c = GetParam();
    std::istringstream in(c.report);
    ReportReader reader(in);
    // A new matcher for each case, since it adds up its tally over all the entries it checks.
    PaymentMatcher matcher(shopButtons());
    std::vector<std::string> findings;
    ReportEntry entry;
    while (reader.next(entry)) {
        for (const PaymentFinding& finding : matcher.check(entry).findings)
            findings.push_back(std::to_string(finding.line) + ": " + describeFinding(finding));
    }
    // Asked after the loop, because the end of the loop alone does not tell a finished report from
    // a broken one. The assertion stops here, as findings from half a report would only mislead.
    ASSERT_FALSE(reader.error()) << reader.error()->line << ": " << reader.error()->why;
    EXPECT_EQ(findings, c.findings);
    EXPECT_EQ(matcher.tally(), c.tally) << summaryLine(matcher.tally());
    // The order comes from the dates read, so it is compared once all rows are through.
    EXPECT_EQ(reader.dateOrder(), c.dates);
    // The colons on both sides match the finding's kind, not the same words in an item's title.
    const bool unknownItem = std::any_of(c.findings.begin(), c.findings.end(),
        [](const std::string& f) { return f.find(": unknown-item: ") != std::string::npos; });
    // The tally alone cannot decide this: an unknown item and an auction payment both give {2, 1,
    // 0, 1}, yet only the unknown item must raise the flag.
    EXPECT_EQ(matcher.anyDiffers(), c.tally.differ > 0 || unknownItem);
}

INSTANTIATE_TEST_SUITE_P(Reports, ReconcileTable, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST(SummaryLine, CountsAsTheSellerReadsThem)
{
    EXPECT_EQ(summaryLine({5, 3, 1, 1}), "5 payments checked: 3 as asked, 1 differ, 1 not ours");
}

} // namespace
} // namespace payments

namespace payments {
namespace {

// Buttons that share an item number: a payment matches when one of them asks what was paid, and
// is compared with the first of them when none does; a payment without a number finds its button
// by name, whatever the case and the blanks around it.
TEST(PaymentMatcher, ButtonsSharingAKeyAreTriedInTheirOrder)
{
    // The receiver stays at its default here and in the payments below, so item, amount and
    // currency decide the outcome.
    const auto button
        = [](std::string number, std::string name, std::int64_t amount, std::string currency) {
              ButtonRecord record;
              record.itemNumber = std::move(number);
              record.itemName = std::move(name);
              record.amount = amount;
              record.currency = std::move(currency);
              return record;
          };
    // The order matters: of the two buttons for 1002, the EUR one comes first and is the one a
    // payment matching neither is compared with.
    PaymentMatcher matcher({button("7", "Lamp", 100, "USD"), button("1002", "Shade", 1250, "EUR"),
        button("1002", "Shade", 1000, "JPY"), button("", "Desk lamp", 499, "USD")});
    const auto payment
        = [](std::string id, std::string title, std::int64_t gross, std::string currency) {
              ReportEntry entry;
              entry.line = 2;
              entry.kind = EntryKind::Payment;
              entry.itemId = std::move(id);
              entry.itemTitle = std::move(title);
              entry.gross = gross;
              entry.currency = std::move(currency);
              return entry;
          };
    // The first button for 1002 asks 1250 EUR and does not fit; the second asks exactly 1000 JPY.
    auto outcome = matcher.check(payment("1002", "", 1000, "JPY"));
    EXPECT_EQ(outcome.verdict, Verdict::AsAsked);
    // Must stop the test on failure, as the next line dereferences the button.
    ASSERT_TRUE(outcome.button);
    EXPECT_EQ(outcome.button->currency, "JPY");
    outcome = matcher.check(payment(" 1002 ", "", 1250, "EUR"));
    EXPECT_EQ(outcome.verdict, Verdict::AsAsked);
    // The amount fits the EUR button but the currency fits neither.
    outcome = matcher.check(payment("1002", "", 1250, "USD"));
    EXPECT_EQ(outcome.verdict, Verdict::Differs);
    ASSERT_TRUE(outcome.button);
    EXPECT_EQ(outcome.button->currency, "EUR"); // the first of the item's buttons
    outcome = matcher.check(payment("", "  desk LAMP ", 499, "USD"));
    EXPECT_EQ(outcome.verdict, Verdict::AsAsked);
    // The title, amount and currency all fit the desk lamp, but a number no button has is not
    // followed by a search by name.
    outcome = matcher.check(payment("1003", "Desk lamp", 499, "USD")); // the number rules
    EXPECT_EQ(outcome.verdict, Verdict::NotOurs);
    // The five checks above, in one tally. The parentheses around Tally are needed because the
    // preprocessor would otherwise split the macro's arguments at the commas inside the braces.
    EXPECT_EQ(matcher.tally(), (Tally{5, 3, 1, 1}));
}

} // namespace
} // namespace payments
