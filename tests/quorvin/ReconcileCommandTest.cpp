// quorvin reconcile: the buttons come from button files, folders of them and batch tables; the
// findings, the summary and the exit status are what a script relies on.

#include "buttonfile/ButtonFile.h"
#include "buttons/CartPage.h"
#include "buttons/SingleItemPage.h"
#include "platform/Error.h"
#include "quorvin/Commands.h"
#include "quorvin/PaymentCheck.h"
#include "tests/support/TranslatedWindows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// What one run leaves for a script: the exit status, and the two output streams kept apart,
// because findings and summary are expected on one and warnings and errors on the other.
struct Outcome
{
    int status;
    std::string out;
    std::string err;
};

// Runs the command inside the test process, on string streams in place of the real ones. The
// program name and "reconcile" are put in front, so callers pass only what follows them; input is
// what the command finds on standard input when a report is given as "-".
Outcome reconcile(const QStringList& arguments, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = generator_ui::commands::runCommand(
        QStringList{"quorvin", "reconcile"} + arguments, in, out, err);
    return {status, out.str(), err.str()};
}

// The file is opened without text mode, so the "\r\n" line ends reach it unchanged. A failed
// ASSERT_TRUE leaves only this helper, not the test that called it.
void write(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

const std::string Header = "\"Date\",\"Name\",\"Type\",\"Status\",\"Currency\",\"Gross\","
                           "\"To Email Address\",\"Transaction ID\",\"Item Title\",\"Item ID\","
                           "\"Quantity\"\r\n";

// One completed USD payment with quantity 1, so the gross is also the price of a unit. The texts
// go between quotes without any escaping and therefore must not contain a quote themselves.
std::string payment(const std::string& id, const std::string& gross, const std::string& title,
    const std::string& item)
{
    return "\"10/15/2019\",\"Jane Roe\",\"Website Payment\",\"Completed\",\"USD\",\"" + gross
        + "\",\"shop@example.com\",\"" + id + "\",\"" + title + "\",\"" + item + "\",\"1\"\r\n";
}

// A shop of three buttons: a lamp saved in a folder below the folder given, a shade in a batch
// table, and a poster given by its file.
class ReconcileCommand : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works on half a shop.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("shop/lamps"));
        buttons::SingleItemPage lamp;
        lamp.email = "shop@example.com";
        lamp.name = "Desk lamp";
        lamp.number = "1001";
        lamp.price = "4.99";
        write(path("shop/lamps/lamp.cvn"), buttonfile::saveButtonFile(lamp));
        // It has a button file's extension but not its contents, which is what brings about the
        // warning checked below.
        write(path("shop/notes.cvn"), "not a button\r\n");
        // The poster is given no item number, so a payment for it has only the title to be matched
        // by.
        buttons::CartPage poster;
        poster.email = "shop@example.com";
        poster.name = "Poster";
        poster.price = "3.00";
        write(path("poster.qvn"), buttonfile::saveButtonFile(poster));
        write(path("items.csv"),
            "Kind,Name,Number,Price,Email\r\ncart,Lamp shade,1002,12.50,shop@example.com\r\n");
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    // One --buttons followed by a folder, a table and a file. The tests put the reports in front
    // of this list.
    QStringList buttons() const
    {
        return {"--buttons", path("shop"), path("items.csv"), path("poster.qvn")};
    }

    // Each test gets a fixture of its own, and the folder is removed with it, so a report written
    // by one test does not exist in the next.
    QTemporaryDir dir;
};

TEST_F(ReconcileCommand, PrintsEachFindingWithItsReportAndLineThenTheSummary)
{
    write(path("may.csv"),
        Header + payment("T1", "4.99", "Desk lamp", "1001")
            + payment("T2", "1.00", "Lamp shade", "1002") + payment("T3", "3.00", "Poster", ""));
    write(path("june.csv"), Header + payment("T4", "9.99", "Vase", "7777"));
    const Outcome outcome = reconcile(QStringList{path("may.csv"), path("june.csv")} + buttons());
    const std::string may = path("may.csv").toStdString();
    const std::string june = path("june.csv").toStdString();
    // The whole output is compared, so the order counts too: findings in the order of the reports
    // on the command line, then one summary over both. 4 payments = 2 as asked + 1 differing + 1
    // not ours.
    EXPECT_EQ(outcome.out,
        may
            + ":3: price-differs: payment T2 for \"Lamp shade\" (item 1002): 1.00 USD a unit, the "
              "button asks 12.50 USD\n"
            + june
            + ":2: unknown-item: payment T4 for \"Vase\" (item 7777): no button has this "
              "item\n"
            + "4 payments checked: 2 as asked, 1 differ, 1 not ours\n");
    // Findings give 1, which a script can tell from the 2 of a run that failed.
    EXPECT_EQ(outcome.status, 1);
    // The folder's file that is no button is passed over, and said so.
    EXPECT_NE(outcome.err.find("notes.cvn does not look like a button file"), std::string::npos)
        << outcome.err;
}

TEST_F(ReconcileCommand, EveryPaymentAsAskedEndsWithZeroAndReadsStandardInput)
{
    const Outcome outcome = reconcile(
        QStringList{"-"} + buttons(), Header + payment("T1", "4.99", "Desk lamp", "1001"));
    EXPECT_EQ(outcome.out, "1 payment checked: 1 as asked, 0 differ, 0 not ours\n");
    EXPECT_EQ(outcome.status, 0);
}

// The summary is in the user's language, with its plural forms.
TEST_F(ReconcileCommand, TheSummaryTakesTheCataloguesWordsAndPlurals)
{
    const struct
    {
        const char* language;
        const char* summary;
    } cases[] = {
        {"en", "1 payment checked: 1 as asked, 0 differ, 0 not ours\n"},
        {"de", "1 Zahlung geprüft: 1 wie verlangt, 0 abweichend, 0 nicht unsere\n"},
    };
    for (const auto& c : cases) {
        // Destroyed at the end of each round, before the next language's catalogue is installed.
        const translated_windows::Installed language(
            translated_windows::catalogue("quorvin", c.language));
        const Outcome outcome = reconcile(
            QStringList{"-"} + buttons(), Header + payment("T1", "4.99", "Desk lamp", "1001"));
        EXPECT_EQ(outcome.out, c.summary) << c.language;
    }
}

TEST_F(ReconcileCommand, AReportThatCannotBeReadEndsWithTwoAndNoSummary)
{
    write(path("bad.csv"),
        Header + payment("T1", "1.00", "Desk lamp", "1001")
            + payment("T2", "lots", "Desk lamp", "1001"));
    const Outcome bad = reconcile(QStringList{path("bad.csv")} + buttons());
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out.find("payments checked"), std::string::npos) << bad.out;
    EXPECT_NE(
        bad.err.find(path("bad.csv").toStdString() + ":3: Gross: \"lots\" is no amount in USD"),
        std::string::npos)
        << bad.err;

    const Outcome missing = reconcile(QStringList{path("none.csv")} + buttons());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Cannot open file"), std::string::npos) << missing.err;

    write(path("broken.csv"), "Kind,Name,Price\r\nrocket,X,1.00\r\n");
    const Outcome table = reconcile({path("may.csv"), "--buttons", path("broken.csv")}, "");
    EXPECT_EQ(table.status, 2);
    EXPECT_NE(table.err.find(path("broken.csv").toStdString() + ":2:"), std::string::npos)
        << table.err;
}

TEST_F(ReconcileCommand, AWrongCommandLineIsNamed)
{
    // In turn: a report without buttons, buttons without a report, and an option the command does
    // not know, which the message has to name.
    EXPECT_EQ(reconcile({path("may.csv")}).status, 2);
    EXPECT_EQ(reconcile({"--buttons", path("shop")}).status, 2);
    const Outcome strict = reconcile({"-", "--strict", "--buttons", path("shop")});
    EXPECT_EQ(strict.status, 2);
    EXPECT_NE(strict.err.find("--strict"), std::string::npos) << strict.err;
}

} // namespace

// A folder of many files is read on several threads; the buttons, the warnings and the error are
// those of reading the files one by one, in their order.
TEST(ReconcileButtons, ReadOnSeveralThreadsTheyAreTheOnesReadOneByOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("shop"));
    buttons::SingleItemPage item;
    item.email = "shop@example.com";
    for (int i = 0; i < 900; ++i) {
        item.number = std::to_string(1000 + i);
        // The prices repeat every 50 files: 1.00 for i = 0, 50.00 for i = 49 and 1.00 again for i
        // = 50.
        item.price = std::to_string(1 + i % 50) + ".00";
        // Padding to four digits (7 gives item-0007.cvn) makes the order of the names the order of
        // the numbers.
        const QString name = dir.filePath(QString("shop/item-%1.cvn").arg(i, 4, 10, QChar('0')));
        // i % 97 == 5 holds for 5, 102, 199 and so on up to 878: ten files that are no buttons.
        // That leaves the 890 buttons and ten warnings expected below.
        write(name, i % 97 == 5 ? "not a button\r\n" : buttonfile::saveButtonFile(item));
    }
    const QStringList paths{dir.filePath("shop")};
    std::vector<std::string> alone;
    // The last argument is the number of threads; the run on one thread gives the order that the
    // run on three must reproduce.
    const auto one = generator_ui::paymentcheck::loadButtons(paths, &alone, nullptr, 1);
    std::vector<std::string> together;
    const auto several = generator_ui::paymentcheck::loadButtons(paths, &together, nullptr, 3);
    ASSERT_EQ(one.size(), 890u);
    ASSERT_EQ(several.size(), one.size());
    // Compared index by index, so a button that is right but in another place fails as well.
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(several[i].source, one[i].source);
        EXPECT_EQ(several[i].itemNumber, one[i].itemNumber);
        EXPECT_EQ(several[i].amount, one[i].amount);
    }
    EXPECT_EQ(alone.size(), 10u);
    EXPECT_EQ(together, alone);

    // Two files too large to be buttons, one in the first third and one in the last: the first
    // is named, however the reading was shared.
    const std::string large(1'000'001, 'x');
    // Both files held valid buttons until now (100 % 97 is 3, 800 % 97 is 24); opening them for
    // writing replaces the contents. With the files shared out in thirds, another thread may come
    // upon item-0800 before item-0100 is reached, and the earlier name must still win.
    write(dir.filePath("shop/item-0100.cvn"), large);
    write(dir.filePath("shop/item-0800.cvn"), large);
    for (const unsigned threads : {1u, 3u}) {
        try {
            // Has to throw: the line after it is reached only when no error came.
            generator_ui::paymentcheck::loadButtons(paths, nullptr, nullptr, threads);
            ADD_FAILURE() << "no error on " << threads << " threads";
        } catch (const platform::Error& error) {
            EXPECT_TRUE(error.message().contains("item-0100.cvn"))
                << threads << ": " << error.message().toStdString();
        }
    }
}
