// Rows of a button table into page records: every column as the window's field, and every
// fault a seller can make named with its line and column.

#include "buttonfile/ButtonTable.h"
#include "table/CellValues.h"

#include "tests/support/ReadRows.h"

#include <gtest/gtest.h>

namespace {

using table::RowError;

using Read = Rows<buttonfile::ButtonTable>;

// An entry of records holds a page, or nothing where its row was refused. Refused rows keep their
// place, so an index counts the rows below the header that are not empty.
Read readTable(const std::string& bytes)
{
    return readRows<buttonfile::ButtonTable>(bytes);
}

TEST(ButtonTable, ReadsEveryFieldOfEachKind)
{
    // Header names match in any case and with a space inside, as EMAIL and Include Note show. The
    // rows have one cell for each of the 25 columns, so a column inserted in the middle needs a
    // cell in every row, or the later values slip under the wrong names.
    const Read read = readTable(
        "kind,EMAIL,Name,Number,Price,Success,Cancelled,Image,Shipping,Multiple,Include Note,"
        "NoteTitle,Background,Encrypt,Trial1Amount,Trial1Length,Trial1Unit,Trial2Amount,"
        "Trial2Length,Trial2Unit,RegularAmount,RegularLength,RegularUnit,StopAfter,PaymentCount\n"
        "single,a@b.c,\"Lamp \"\"Deluxe\"\"\",L-1, 19.90 "
        ",https://s,https://c,3,yes,TRUE,1,Note,Black,no"
        ",,,,,,,,,,,\n"
        "Subscription,a@b.c,Club,C7,,,,https://img/x.png,,,,,white,1,1.00,7,d,2.00,1,Week(s),"
        "9.99,1,month(s),yes,12\n"
        "CART,a@b.c,Shade,S2,4.50,,,5,0,,false,,,,,,,,,,,,,,\n"
        ",,,,,,,,,,,,,,,,,,,,,,,,\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].why;
    ASSERT_EQ(read.records.size(), 3u); // the empty row is no record

    // The pages are compared whole, so a field left unset here must come back with the value a
    // default page has.
    buttons::SingleItemPage single;
    single.email = "a@b.c";
    single.name = "Lamp \"Deluxe\"";
    single.number = "L-1";
    single.price = " 19.90 "; // texts exactly as written
    single.success = "https://s";
    single.cancelled = "https://c";
    single.image.control = "RadioButton3";
    single.shipping = true;
    single.multiple = true;
    single.includeNote = true;
    single.noteTitle = "Note";
    single.background = buttons::Background::Black;
    EXPECT_EQ(read.records[0], buttons::ButtonPage(single));

    buttons::SubscriptionPage subscription;
    subscription.email = "a@b.c";
    subscription.name = "Club";
    subscription.number = "C7";
    // An address in the Image cell selects RadioButton10 for this kind and is itself kept in
    // ownUrl. The cell white needs no line here because a default page already has that
    // background.
    subscription.image.control = "RadioButton10";
    subscription.ownUrl = "https://img/x.png";
    subscription.encrypt = true;
    subscription.trial1Amount = "1.00";
    subscription.trial1Length = "7";
    subscription.trial1Unit = buttons::PeriodUnit::Days;
    subscription.trial2Amount = "2.00";
    subscription.trial2Length = "1";
    subscription.trial2Unit = buttons::PeriodUnit::Weeks;
    subscription.regularAmount = "9.99";
    subscription.regularLength = "1";
    subscription.regularUnit = buttons::PeriodUnit::Months;
    subscription.stopAfter = true;
    subscription.paymentCount = "12";
    EXPECT_EQ(read.records[1], buttons::ButtonPage(subscription));

    buttons::CartPage cart;
    cart.email = "a@b.c";
    cart.name = "Shade";
    cart.number = "S2";
    cart.price = "4.50";
    // Image numbers count within the images of one kind: 5 is RadioButton31 for a cart, while 3 is
    // RadioButton3 for a single item. The control can't be derived from the number alone.
    cart.image.control = "RadioButton31";
    EXPECT_EQ(read.records[2], buttons::ButtonPage(cart));
}

TEST(ButtonTable, MissingColumnsAndKindKeepTheStartUpPage)
{
    // Without a Kind column the row is read as a single item. Fields whose columns are missing
    // keep the values of startUp(), so only the name differs.
    const Read read = readTable("Name\nLamp\n");
    ASSERT_TRUE(read.errors.empty());
    buttons::SingleItemPage page = buttons::SingleItemPage::startUp();
    page.name = "Lamp";
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0], buttons::ButtonPage(page));
}

TEST(ButtonTable, NamesEveryFaultWithLineAndColumn)
{
    const Read read = readTable("Kind,Name,Image,Shipping,Trial1Unit,Multiple,Price\n"
                                "single,Fine,1,no,,,\n"
                                "gift,Odd,,,,,\n"
                                "single,Lamp,9,maybe,,,\n"
                                "cart,Shade,6,,,yes,\n"
                                "subscription,Club,12,,Fortnight,,3.00\n"
                                "single,\"Two\nlines\",0,,,,\n"
                                "cart,Caf\xC3\xA9 \xE2\x98\x95,,,,,,extra\n");
    const std::vector<RowError> expected{
        {3, "Kind", "\"gift\" is no kind of button: write single, subscription or cart"},
        {4, "Image",
            "\"9\" is neither an image of this kind of button (1 to 8) nor an http:// or "
            "https:// address"},
        {4, "Shipping", "\"maybe\" is no flag: write yes or no (or 1/0, true/false)"},
        {5, "Image",
            "\"6\" is neither an image of this kind of button (1 to 5) nor an http:// or "
            "https:// address"},
        {5, "Multiple", "a cart button has no such field; leave it empty"},
        {6, "Image",
            "\"12\" is neither an image of this kind of button (1 to 10) nor an http:// or "
            "https:// address"},
        {6, "Trial1Unit",
            "\"Fortnight\" is no unit: write Day(s), Week(s), Month(s), Year(s) or D, W, M, Y"},
        {6, "Price", "a subscription button has no such field; leave it empty"},
        {7, "Name", "a line break in a one-line field"},
        {7, "Image",
            "\"0\" is neither an image of this kind of button (1 to 8) nor an http:// or "
            "https:// address"},
        {9, "Name",
            "the character \"\xE2\x98\x95\" (U+2615) cannot go into a button, which holds only "
            "Western European letters and signs: leave it out or write it in words"},
        {9, "8", "a value beyond the last column of the header"},
    };
    EXPECT_EQ(read.errors, expected);
    ASSERT_EQ(read.records.size(), 7u);
    EXPECT_TRUE(read.records[0]);
    for (std::size_t i = 1; i < read.records.size(); ++i)
        EXPECT_FALSE(read.records[i]) << "row " << i;
}

// The Currency column takes an ISO code of the service in any case, or the code with its name as
// the window's list shows it, and keeps it as the code; any other currency is the row's fault.
TEST(ButtonTable, ReadsTheCurrencyAsItsCode)
{
    // With semicolons between the cells, the comma in 4,99 belongs to the price and does not start
    // a new cell.
    const Read read = readTable("Kind;Name;Price;Currency\n"
                                "single;Lamp;4,99;eur\n"
                                "cart;Shade;1500;JPY - Japanese Yen\n"
                                "subscription;Club;;\n"
                                "single;Odd;1;Euro\n");
    const std::vector<RowError> expected{
        {5, "Currency",
            "\"Euro\" is no currency the service takes: write its ISO code, such as EUR"},
    };
    EXPECT_EQ(read.errors, expected);
    ASSERT_EQ(read.records.size(), 4u);
    // Stops the test before an empty entry is dereferenced below, which would be undefined
    // behaviour.
    ASSERT_TRUE(read.records[0] && read.records[1] && read.records[2]);
    EXPECT_EQ(std::get<buttons::SingleItemPage>(*read.records[0]).currency, "EUR");
    EXPECT_EQ(std::get<buttons::SingleItemPage>(*read.records[0]).price, "4,99"); // as written
    EXPECT_EQ(std::get<buttons::CartPage>(*read.records[1]).currency, "JPY");
    EXPECT_EQ(std::get<buttons::SubscriptionPage>(*read.records[2]).currency, "");
    EXPECT_FALSE(read.records[3]);
}

// The refusal suggests "Day(s)": the singular, the plural and the "(s)" form are all a unit, in
// any case, as are the code letters.
TEST(ButtonTable, ReadsUnitsInEveryFormTheMessageImplies)
{
    // The refused forms mark the limits: Da and Mon are cut short, Day(s lacks its bracket, and s
    // or (s) is an ending without a word. Blanks around a unit are ignored, unlike those around a
    // price, which are kept.
    const struct
    {
        const char* unit;
        buttons::PeriodUnit expected; // None: refused
    } cases[] = {
        {"Day", buttons::PeriodUnit::Days},
        {"Days", buttons::PeriodUnit::Days},
        {"day(s)", buttons::PeriodUnit::Days},
        {"d", buttons::PeriodUnit::Days},
        {"WEEK", buttons::PeriodUnit::Weeks},
        {"weeks", buttons::PeriodUnit::Weeks},
        {"Month", buttons::PeriodUnit::Months},
        {"month", buttons::PeriodUnit::Months},
        {"Months", buttons::PeriodUnit::Months},
        {" MONTH(S) ", buttons::PeriodUnit::Months},
        {"year", buttons::PeriodUnit::Years},
        {"Years", buttons::PeriodUnit::Years},
        {"Dayss", buttons::PeriodUnit::None},
        {"Da", buttons::PeriodUnit::None},
        {"Day(s", buttons::PeriodUnit::None},
        {"Mon", buttons::PeriodUnit::None},
        {"(s)", buttons::PeriodUnit::None},
        {"s", buttons::PeriodUnit::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const Read read
            = readTable(std::string("Kind,RegularUnit\nsubscription,\"") + c.unit + "\"\n");
        ASSERT_EQ(read.records.size(), 1u);
        if (c.expected == buttons::PeriodUnit::None) {
            EXPECT_FALSE(read.records[0]);
            ASSERT_EQ(read.errors.size(), 1u);
            EXPECT_EQ(read.errors[0].why,
                table::quoted(c.unit)
                    + " is no unit: write Day(s), Week(s), Month(s), Year(s) or D, W, M, Y");
            continue;
        }
        EXPECT_TRUE(read.errors.empty()) << read.errors[0].why;
        // The EXPECT above lets the loop go on to the other units after a failure, so the page can
        // be missing here and is tested before it is dereferenced.
        if (read.records[0]) {
            EXPECT_EQ(
                std::get<buttons::SubscriptionPage>(*read.records[0]).regularUnit, c.expected);
        }
    }
}

// The message for an unknown column ends with this text and is compared exactly, so a change to
// the names or their order there must be made here too.
const std::string ButtonColumns
    = "The columns are Kind, Email, Name, Number, Price, Success, Cancelled, Image, Shipping, "
      "Multiple, IncludeNote, NoteTitle, Background, Encrypt, Currency, Trial1Amount, "
      "Trial1Length, "
      "Trial1Unit, Trial2Amount, Trial2Length, Trial2Unit, RegularAmount, RegularLength, "
      "RegularUnit, StopAfter, PaymentCount.";

TEST(ButtonTable, NamesFaultsOfTheHeader)
{
    table::Faults errors;
    // Case is ignored, so name and NAME are the same column, and the fault falls on the second,
    // spelled as in the header. The empty name is no fault by itself.
    table::Row header{1, {{"Kind", {}}, {"Colour", {}}, {"name", {}}, {"", {}}, {"NAME", {}}}};
    const buttonfile::ButtonTable buttons(header, errors);
    const std::vector<RowError> expected{
        {1, "Colour", "no such column: " + ButtonColumns},
        {1, "NAME", "the column is named twice"},
    };
    EXPECT_EQ(errors.listed(), expected);

    // Values under a column without a name are faults; an empty column is not.
    errors = {};
    // Faults in the header do not stop rows from being read: red under the unknown Colour is
    // passed over, and so is the missing fifth cell.
    EXPECT_TRUE(buttons.read({2, {{"single", {}}, {"red", {}}, {"x", {}}, {"", {}}}}, errors));
    EXPECT_FALSE(buttons.read({3, {{"single", {}}, {}, {"x", {}}, {"oops", {}}}}, errors));
    EXPECT_EQ(errors.listed(),
        (std::vector<RowError>{{3, "4", "a value under a column without a name"}}));
}

TEST(ButtonTable, FormatsErrorsForTheTerminal)
{
    EXPECT_EQ(table::formatError("t.csv", {7, "Image", "why"}), "t.csv:7: column Image: why");
    // An empty column name and a line number of 0 each drop out of the text together with their
    // punctuation.
    EXPECT_EQ(table::formatError("t.csv", {3, "", "why"}), "t.csv:3: why");
    EXPECT_EQ(table::formatError("t.csv", {0, "", "why"}), "t.csv: why");
}

} // namespace
