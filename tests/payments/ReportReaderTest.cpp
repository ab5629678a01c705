/*
 * Checks how a payment report becomes entries: headers are matched to columns, bytes are turned
 * into UTF-8, and amounts and dates are read by the conventions their values show. The reader
 * tests put a report in a string stream, call next until it returns false, and ask error whether
 * that was the end or a fault. Two parameterised suites run this loop over tables of reports. The
 * amount and date readers remember what earlier values taught them, so the order of calls on one
 * reader is part of what is tested.
 */
#include "payments/ReportReader.h"
#include "payments/ButtonRecord.h"
#include "payments/DateOrder.h"
#include "payments/ReportAmounts.h"
#include "payments/ReportColumns.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace payments {
namespace {

TEST(ReportColumns, HeadersOfEveryLanguageNameTheirColumn)
{
    // Languages may leave a header slot empty, and such slots are skipped. A header listed under
    // two different columns would fail here, since a lookup gives a single column.
    for (const ColumnHeaders& row : columnHeaders()) {
        for (const std::string_view header : row.headers) {
            if (!header.empty()) {
                EXPECT_EQ(columnOfHeader(header), row.column) << header;
            }
        }
    }
    // Blanks around a header and the case of its letters do not count, accented letters included.
    EXPECT_EQ(columnOfHeader("  gross "), ReportColumn::Gross);
    EXPECT_EQ(columnOfHeader("\xC3\xA9tat"), ReportColumn::Status); // "état"
    // The literal is split because a hex escape takes every hex digit after it: unsplit, the "ad"
    // of "adresse" would become part of \x99.
    EXPECT_EQ(columnOfHeader("De l\xE2\x80\x99"
                             "adresse email"),
        ReportColumn::FromEmail);
    EXPECT_EQ(columnOfHeader("Subject"), std::nullopt);
}

struct ReadFault
{
    // Becomes the test's name, so it must be unique within the suite and hold only letters and
    // digits.
    const char* name;
    std::string report;
    // Counted from 1, the header line; 0 when there is no line at all.
    std::size_t line;
    std::string why;
};

class ReportFaults : public testing::TestWithParam<ReadFault>
{
};

TEST_P(ReportFaults, AreNamedWithTheirLine)
{
    std::istringstream in(GetParam().report);
    ReportReader reader(in);
    ReportEntry entry;
    std::size_t rows = 0;
    while (reader.next(entry))
        ++rows;
    // Stops the test here when there is no error, because the next two checks dereference it.
    ASSERT_TRUE(reader.error());
    EXPECT_EQ(reader.error()->line, GetParam().line);
    EXPECT_EQ(reader.error()->why, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportFaults,
    testing::Values(ReadFault{"Empty", "", 0, "the report is empty"},
        ReadFault{"NoGross", "Date,Currency,Item ID\r\n1/2/2019,USD,1\r\n", 1,
            "the report has no column \"Gross\" (\"Brutto\", \"Avant commission\")"},
        ReadFault{"NoItem", "Gross,Currency\r\n1.00,USD\r\n", 1,
            "the report has neither \"Item ID\" nor \"Item Title\": download it with the item's "
            "number or title among its fields"},
        ReadFault{"BadAmount", "Gross,Currency,Item ID\r\n1.00,USD,1\r\nabc,USD,2\r\n", 3,
            "Gross: \"abc\" is no amount in USD"},
        ReadFault{"BadQuantity", "Gross,Currency,Item ID,Quantity\r\n1.00,USD,1,1.5\r\n", 2,
            "Quantity: \"1.5\" is not a whole number"},
        ReadFault{"OpenQuote", "Gross,Currency,Item ID\r\n\"1.00,USD,1\r\n", 2,
            "a quoted value is not closed: its closing quote is missing"}),
    [](const testing::TestParamInfo<ReadFault>& info) { return std::string(info.param.name); });

TEST(ReportReader, ReadsQuotedSeparatorsAndLineBreaksInsideValues)
{
    // A doubled quote inside a quoted value stands for one quote, and the line break inside Jane's
    // name belongs to the value.
    std::istringstream in("Item Title,Gross,Currency,Name\r\n\"Lamp, \"\"big\"\"\",4.99,USD,"
                          "\"Jane\r\nRoe\"\r\nShade,1.00,USD,Joe\r\n");
    ReportReader reader(in);
    ReportEntry entry;
    ASSERT_TRUE(reader.next(entry));
    EXPECT_EQ(entry.itemTitle, "Lamp, \"big\"");
    EXPECT_EQ(entry.name, "Jane\r\nRoe");
    EXPECT_EQ(entry.gross, 499);
    ASSERT_TRUE(reader.next(entry));
    EXPECT_EQ(entry.line, 4u);
    EXPECT_FALSE(reader.next(entry));
    EXPECT_FALSE(reader.error());
}

// A report whose last row's name holds `name` with its first byte at `offset`, after rows that
// fill the report up to there.
std::string reportWithNameAt(std::size_t offset, const std::string& name)
{
    std::string report = "Name,Gross,Currency,Item ID\r\n";
    const std::string filler = "Jane,1.00,USD,1\r\n";
    // The spare byte keeps at least two bytes of padding after a filler row. For offset 65535, the
    // 29-byte header and 3853 rows of 17 bytes make 65530, leaving five x's. The offset must not
    // be less than the header's size, or the subtraction below wraps.
    while (report.size() + filler.size() + 1 < offset)
        report += filler;
    report += std::string(offset - report.size(), 'x') + name + ",1.00,USD,2\r\n";
    return report;
}

struct WholeReportEncoding
{
    const char* name;
    std::string report;
    std::string lastName; // as read, UTF-8
};

class ReportEncoding : public testing::TestWithParam<WholeReportEncoding>
{
};

// The encoding is the whole report's: a character cut by the reader's 64 KiB pieces is still
// one character, and one Windows-1252 byte far down makes the whole report Windows-1252.
TEST_P(ReportEncoding, IsTheWholeReportsWhereverItsBytesLie)
{
    std::istringstream in(GetParam().report);
    ReportReader reader(in);
    ReportEntry entry;
    std::string last;
    while (reader.next(entry))
        last = entry.name;
    // The text after << is evaluated only when the check fails, so why is read only where an error
    // exists.
    EXPECT_FALSE(reader.error()) << reader.error()->why;
    EXPECT_EQ(last.substr(last.find_first_not_of('x')), GetParam().lastName); // no padding
}

// With pieces of 65536 bytes, offset 65535 leaves C3 in the first piece and AB in the second;
// offset 65534 parts E2 82 from AC. At 200000 the lone EB comes after three full pieces of plain
// ASCII, which fit either encoding.
INSTANTIATE_TEST_SUITE_P(Reports, ReportEncoding,
    testing::Values(
        WholeReportEncoding{"Utf8CutByThePiece", reportWithNameAt(65535, "\xC3\xAB"), "\xC3\xAB"},
        WholeReportEncoding{
            "Utf8ThreeBytesCut", reportWithNameAt(65534, "\xE2\x82\xAC"), "\xE2\x82\xAC"},
        WholeReportEncoding{
            "Utf8WithMark", "\xEF\xBB\xBF" + reportWithNameAt(70000, "\xC3\xAB"), "\xC3\xAB"},
        WholeReportEncoding{"Windows1252FarDown", reportWithNameAt(200000, "\xEB"), "\xC3\xAB"},
        WholeReportEncoding{
            "Windows1252AtTheEnd", "Name,Gross,Currency,Item ID\r\nZo\xEB,1,USD,2", "Zo\xC3\xAB"},
        WholeReportEncoding{
            "Semicolons", "Name;Gross;Currency;Item ID\r\nJoe;1,00;EUR;2\r\n", "Joe"},
        WholeReportEncoding{
            "Tabs", "Name\tGross\tCurrency\tItem ID\r\nAnn\t1.00\tUSD\t2\r\n", "Ann"}),
    [](const testing::TestParamInfo<WholeReportEncoding>& info) {
        return std::string(info.param.name);
    });

TEST(ReportReader, AReportOfUtf8AndAnotherEncodingNamesTheFirstByteThatIsNotUtf8)
{
    // The valid two-byte character in the first row rules out reading the later lone EB as
    // Windows-1252. The very first next fails, so no row is handed out before the whole report's
    // encoding is settled.
    std::istringstream in("Name,Gross,Currency,Item ID\r\nZo\xC3\xAB,1.00,USD,1\r\n"
        + reportWithNameAt(90000, "\xEB"));
    ReportReader reader(in);
    ReportEntry entry;
    EXPECT_FALSE(reader.next(entry));
    ASSERT_TRUE(reader.error());
    EXPECT_GT(reader.error()->line, 1000u);
    EXPECT_TRUE(reader.error()->why.starts_with("the byte 0xEB at column ")) << reader.error()->why;
}

TEST(ReportAmounts, DecimalMarkComesFromTheValues)
{
    const buttons::Currency usd = reportCurrency("USD");
    const buttons::Currency jpy = reportCurrency("JPY");
    // Amounts are counted in the currency's smallest unit. "-41,00" can only have a decimal comma,
    // so the point in "1.653,75" and "1.000" is then a thousands mark.
    ReportAmounts german;
    EXPECT_EQ(german.read("-41,00", usd), -4100);
    EXPECT_EQ(german.decimalMark(), ',');
    EXPECT_EQ(german.read("1.653,75", usd), 165375);
    EXPECT_EQ(german.read("1.000", jpy), 1000);
    ReportAmounts english;
    EXPECT_EQ(english.read("1,000", jpy), 1000); // nothing learned yet: yen have no decimals
    EXPECT_EQ(english.decimalMark(), 0);
    EXPECT_EQ(english.read("1,653.75", usd), 165375);
    EXPECT_EQ(english.decimalMark(), '.');
    EXPECT_EQ(english.read("", usd), 0);
    // A zero with the other mark is still accepted, and the next line shows that the point stays
    // the decimal mark. "4.999" is then refused: it has three decimals where dollars have two.
    EXPECT_EQ(english.read("0,00", usd), 0);
    EXPECT_EQ(english.read("4.99", usd), 499);
    EXPECT_EQ(english.read("4.999", usd), std::nullopt);
    EXPECT_EQ(english.read("-", usd), std::nullopt);
}

TEST(ReportAmounts, MoneyIsWrittenInTheServicesForm)
{
    EXPECT_EQ(formatMoney(499, reportCurrency("USD")), "4.99 USD");
    // The sign must survive a whole part of zero: -5 cents divided by 100 gives 0, which carries
    // no minus.
    EXPECT_EQ(formatMoney(-5, reportCurrency("EUR")), "-0.05 EUR");
    EXPECT_EQ(formatMoney(1500, reportCurrency("JPY")), "1500 JPY");
    EXPECT_EQ(formatMoney(100, reportCurrency("XYZ")), "1.00 XYZ");
}

TEST(DateOrder, IsLearnedFromTheFirstDateThatTellsIt)
{
    DateOrderReader reader;
    // Both 3 and 4 could be the month, so nothing is learned; 14 in the next date can only be a
    // day.
    reader.see("03/04/2019");
    EXPECT_EQ(reader.order(), DateOrder::Unknown);
    reader.see("03/14/2019");
    EXPECT_EQ(reader.order(), DateOrder::MonthFirst);
    reader.see("15/03/2019"); // the first answer stays
    EXPECT_EQ(reader.order(), DateOrder::MonthFirst);
    DateOrderReader german;
    german.see("15.10.2019");
    EXPECT_EQ(german.order(), DateOrder::DayFirst);
    DateOrderReader iso;
    // A leading four-digit year settles the order, even though 10 and 05 could each be a month.
    iso.see("2019-10-05");
    EXPECT_EQ(iso.order(), DateOrder::YearFirst);
    EXPECT_EQ(isoDate("3/4/2019", DateOrder::MonthFirst), "2019-03-04");
    EXPECT_EQ(isoDate("3/4/2019", DateOrder::DayFirst), "2019-04-03");
    // Without a known order, or when the text is no date, it comes back unchanged.
    EXPECT_EQ(isoDate("3/4/2019", DateOrder::Unknown), "3/4/2019");
    EXPECT_EQ(isoDate("yesterday", DateOrder::DayFirst), "yesterday");
}

TEST(ButtonRecord, TakesTheItemAmountAndReceiverOfEachPage)
{
    buttons::SingleItemPage single;
    single.email = "shop@example.com";
    single.name = "Caf\xE9 table"; // Windows-1252
    single.number = "1001";
    single.price = "19,90";
    const ButtonRecord a = buttonRecord(single);
    EXPECT_EQ(a.itemName, "Caf\xC3\xA9 table");
    EXPECT_EQ(a.itemNumber, "1001");
    EXPECT_EQ(a.amount, 1990);
    EXPECT_EQ(a.currency, "");
    EXPECT_EQ(a.receiver, "shop@example.com");

    buttons::SubscriptionPage subscription;
    subscription.number = "S1";
    // The regular amount is the one recorded, not the trial's: 900, not 100.
    subscription.trial1Amount = "1.00";
    subscription.regularAmount = "9.00";
    EXPECT_EQ(buttonRecord(subscription).amount, 900);

    buttons::CartPage cart;
    // Could be 1234 or 1.234, so no amount is given until the conventions say that the comma
    // groups thousands; then it is 1234.00.
    cart.price = "1,234";
    EXPECT_EQ(buttonRecord(cart).amount, std::nullopt); // two readings, no conventions
    EXPECT_EQ(buttonRecord(cart, {U'.', U','}).amount, 123400);
}

} // namespace
} // namespace payments
