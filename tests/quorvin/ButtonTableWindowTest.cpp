// "Buttons from a Table…" driven as a seller drives it: a table with faults is shown with every
// fault marked and refused, the table mended, a folder chosen and the batch run to its end; the
// files are the command's, byte for byte. A run cancelled half-way keeps what it wrote.

#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/TableWindowWait.h"

#include "platform/Files.h"
#include "quorvin/ButtonTableWindow.h"
#include "quorvin/Commands.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <map>
#include <sstream>
#include <string>

namespace {

// Every file under the folder, by its path inside it, with its bytes.
std::map<QString, std::string> filesIn(const QString& folder)
{
    std::map<QString, std::string> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = platform::readFile(path);
    }
    return files;
}

// Waits, handling events, until the window's batch has ended.
bool waitForTheEnd(const batch::TableWindow& window)
{
    for (int i = 0; i < 600 && window.running(); ++i)
        QTest::qWait(50);
    return !window.running();
}

class ButtonTableWindowTest : public GeneratorWindowsTest
{
protected:
    generator_ui::ButtonTableWindow& window() { return windows->tableWindow; }

    QString writeTable(const QString& name, const std::string& bytes)
    {
        const QString path = tempDir.filePath(name);
        platform::writeFileAtomically(path, bytes);
        return path;
    }

    void chooseTable(const QString& path)
    {
        desktop.openAnswers.push_back(path);
        QTest::mouseClick(window().TableButton, Qt::LeftButton);
        EXPECT_TRUE(waitForTable(window()));
    }
};

} // namespace

TEST_F(ButtonTableWindowTest, ShowsTheFaultsThenWritesWhatTheCommandWrites)
{
    // The main window's button opens the table window.
    QTest::mouseClick(mainForm().TableButton, Qt::LeftButton);
    ASSERT_TRUE(window().isVisible());

    const QString table = writeTable("items.csv",
        "Kind,Name,Price,Email,Encrypt\n"
        "single,Desk lamp,\"19,90\",shop at example,no\n"
        "cart,Shade,4.50,shop@example.com,maybe\n"
        "subscription,Club,,shop@example.com,yes\n");
    chooseTable(table);
    EXPECT_EQ(window().model().rowCount(), 3);
    // The fault names its line and column as the command does, and comes first; the button
    // check's findings on the good rows are notes.
    ASSERT_EQ(window().FaultList->count(), 3);
    EXPECT_EQ(window().FaultList->item(0)->text(),
        "3: column Encrypt: \"maybe\" is no flag: write yes or no (or 1/0, true/false)");
    EXPECT_TRUE(window().FaultList->item(1)->text().startsWith("note: 2: column Email: "));
    EXPECT_TRUE(window().FaultList->item(2)->text().startsWith("note: 4: column "));
    // Choosing the fault takes the view to its cell, which says why.
    window().FaultList->setCurrentRow(0);
    const QModelIndex cell = window().RowsView->currentIndex();
    EXPECT_EQ(cell.row(), 1);
    EXPECT_EQ(cell.column(), 4);
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(),
        "\"maybe\" is no flag: write yes or no (or 1/0, true/false)");
    // With a fault, nothing starts, even with a folder.
    const QString folder = tempDir.filePath("buttons");
    desktop.folderAnswers.push_back(folder);
    QTest::mouseClick(window().FolderButton, Qt::LeftButton);
    EXPECT_EQ(window().FolderEdit->text(), folder);
    EXPECT_FALSE(window().StartButton->isEnabled());

    // Mended, and chosen again: the batch runs to its end.
    writeTable("items.csv",
        "Kind,Name,Price,Email,Encrypt\n"
        "single,Desk lamp,19.90,shop@example.com,no\n"
        "cart,Shade,4.50,shop@example.com,yes\n"
        "subscription,Club,,shop@example.com,yes\n");
    chooseTable(table);
    EXPECT_EQ(window().model().rows().faults, 0u);
    ASSERT_TRUE(window().StartButton->isEnabled());
    QTest::mouseClick(window().StartButton, Qt::LeftButton);
    ASSERT_TRUE(waitForTheEnd(window()));
    EXPECT_EQ(
        window().StatusLabel->text(), "3 buttons written to " + QDir::toNativeSeparators(folder));
    EXPECT_EQ(window().Progress->value(), window().Progress->maximum());

    // The command writes the same bytes.
    const QString byCommand = tempDir.filePath("command");
    std::ostringstream err;
    ASSERT_EQ(generator_ui::commands::batchCommand(table, byCommand, {}, nullptr, err), 0);
    const std::map<QString, std::string> written = filesIn(folder);
    EXPECT_EQ(written.size(), 7u);
    EXPECT_EQ(written, filesIn(byCommand));

    // The index opens in the browser; a browser that does not start is said so.
    ASSERT_TRUE(window().OpenIndexButton->isEnabled());
    QTest::mouseClick(window().OpenIndexButton, Qt::LeftButton);
    ASSERT_EQ(desktop.callsOf("open").size(), 1u);
    EXPECT_EQ(desktop.callsOf("open").back().args.value(0), QDir(folder).filePath("index.html"));
    desktop.openSucceeds = false;
    QTest::mouseClick(window().OpenIndexButton, Qt::LeftButton);
    ASSERT_EQ(desktop.callsOf("message").size(), 1u);
    EXPECT_TRUE(desktop.callsOf("message").back().args.value(0).contains("index.html"));
}

// An amount the money reader cannot read, or a currency the service does not take, is a fault
// of the table as the batch command says it: nothing can be made. A price it reads is none.
TEST_F(ButtonTableWindowTest, AnUnreadableAmountIsAFaultOfTheTable)
{
    QTest::mouseClick(mainForm().TableButton, Qt::LeftButton);
    const QString table = writeTable("prices.csv",
        "Kind;Name;Price;Email;Currency\n"
        "single;Lamp;4,99;shop@example.com;EUR\n"
        "cart;Shade;1500,50;shop@example.com;JPY\n"
        "single;Mug;4,99 \xe2\x82\xac;shop@example.com;\n");
    chooseTable(table);
    EXPECT_EQ(window().model().rows().faults, 2u);
    ASSERT_GE(window().FaultList->count(), 2);
    EXPECT_EQ(window().FaultList->item(0)->text(),
        "3: column Price: \"1500,50\" has decimals: Japanese Yen amounts have none");
    EXPECT_EQ(window().FaultList->item(1)->text(),
        "4: column Price: \"4,99 \u20ac\" is in euros, but the button's currency is US Dollar "
        "(USD)");
    desktop.folderAnswers.push_back(tempDir.filePath("buttons"));
    QTest::mouseClick(window().FolderButton, Qt::LeftButton);
    EXPECT_FALSE(window().StartButton->isEnabled());
}

TEST_F(ButtonTableWindowTest, CancelStopsAfterTheFileBeingWrittenAndKeepsWhatWasWritten)
{
    std::string rows = "Kind,Name,Price,Email\n";
    for (int i = 1; i <= 20000; ++i)
        rows += "single,Lamp " + std::to_string(i) + ",1.00,shop@example.com\n";
    chooseTable(writeTable("many.csv", rows));
    const QString folder = tempDir.filePath("many");
    window().setFolder(folder);
    window().show();
    QTest::mouseClick(window().StartButton, Qt::LeftButton);
    ASSERT_TRUE(window().running());
    // Cancel once some buttons are made.
    for (int i = 0; i < 600 && window().Progress->value() == 0; ++i)
        QTest::qWait(20);
    QTest::mouseClick(window().CancelButton, Qt::LeftButton);
    ASSERT_TRUE(waitForTheEnd(window()));

    // What was written stays, each button whole (markup and file), with the index of them.
    const std::map<QString, std::string> written = filesIn(folder);
    std::size_t markups = 0;
    for (const auto& [name, bytes] : written) {
        if (name.endsWith(".html") && name != "index.html") {
            ++markups;
            EXPECT_TRUE(written.count(name.chopped(5) + ".cvn")) << name.toStdString();
        }
    }
    EXPECT_GT(markups, 0u);
    EXPECT_LT(markups, 20000u);
    EXPECT_TRUE(written.count("index.html"));
    EXPECT_TRUE(window().StatusLabel->text().startsWith(
        QStringLiteral("Stopped: %1 of 20000 buttons, %2 files written to ")
            .arg(markups)
            .arg(markups * 2 + 1)))
        << window().StatusLabel->text().toStdString();
}

// Escape while a batch runs asks first; No goes on, Yes stops the batch and closes the window.
TEST_F(ButtonTableWindowTest, EscapeWhileRunningAsksFirst)
{
    std::string rows = "Kind,Name,Price,Email\n";
    for (int i = 1; i <= 20000; ++i)
        rows += "single,Lamp " + std::to_string(i) + ",1.00,shop@example.com\n";
    chooseTable(writeTable("many.csv", rows));
    window().setFolder(tempDir.filePath("many"));
    window().show();
    QTest::mouseClick(window().StartButton, Qt::LeftButton);
    ASSERT_TRUE(window().running());

    desktop.askAnswers = {false};
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EQ(desktop.callsOf("ask").size(), 1u);
    EXPECT_TRUE(window().isVisible());

    desktop.askAnswers = {true};
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(window().running());
    EXPECT_FALSE(window().isVisible());
}

// A table is read off the window's thread: nothing starts while it is read, and a table chosen
// meanwhile is the one shown in the end.
TEST_F(ButtonTableWindowTest, TheTableChosenLastIsShownAndNothingStartsWhileReading)
{
    std::string rows = "Kind,Name,Price,Email\n";
    for (int i = 1; i <= 20000; ++i)
        rows += "single,Lamp " + std::to_string(i) + ",1.00,shop@example.com\n";
    const QString large = writeTable("many.csv", rows);
    const QString small
        = writeTable("few.csv", "Kind,Name,Price,Email\nsingle,Desk lamp,19.90,s@example.com\n");
    window().setFolder(tempDir.filePath("out"));
    window().openTable(large);
    ASSERT_TRUE(window().reading());
    EXPECT_FALSE(window().StartButton->isEnabled());
    EXPECT_EQ(window().StatusLabel->text(), QString::fromUtf8("Reading the table\u2026"));
    window().openTable(small);
    ASSERT_TRUE(waitForTable(window()));
    EXPECT_EQ(window().model().rowCount(), 1);
    EXPECT_EQ(window().model().data(window().model().index(0, 1), Qt::DisplayRole).toString(),
        "Desk lamp");
    EXPECT_TRUE(window().StartButton->isEnabled());
}

// A seller who must fix cells: the table's path typed or pasted, the table opened in the
// spreadsheet (the desktop's opener), mended there and read again, without choosing it anew.
TEST_F(ButtonTableWindowTest, TheTableIsTypedOpenedInTheSpreadsheetAndReadAgain)
{
    const QString table = writeTable("items.csv",
        "Kind,Name,Price,Email\n"
        "single,Desk lamp,19.90,shop@example.com\n"
        "single,Vase,,shop@example.com\n");
    window().show();
    EXPECT_FALSE(window().TableEdit->isReadOnly());
    EXPECT_FALSE(window().SpreadsheetButton->isEnabled());
    EXPECT_FALSE(window().ReadAgainButton->isEnabled());
    EXPECT_TRUE(window().RowsNote->text().contains("by their line in the table's file"));

    window().TableEdit->setFocus();
    QTest::keyClicks(window().TableEdit, QDir::toNativeSeparators(table));
    QTest::keyClick(window().TableEdit, Qt::Key_Return);
    ASSERT_TRUE(waitForTable(window()));
    EXPECT_EQ(window().model().rowCount(), 2);

    QTest::mouseClick(window().SpreadsheetButton, Qt::LeftButton);
    ASSERT_EQ(desktop.callsOf("open").size(), 1u);
    EXPECT_EQ(desktop.callsOf("open")[0].args.value(0), table);

    writeTable("items.csv",
        "Kind,Name,Price,Email\n"
        "single,Desk lamp,19.90,shop@example.com\n"
        "single,Vase,12.00,shop@example.com\n"
        "single,Bowl,8.00,shop@example.com\n");
    QTest::mouseClick(window().ReadAgainButton, Qt::LeftButton);
    ASSERT_TRUE(waitForTable(window()));
    EXPECT_EQ(window().model().rowCount(), 3);
    EXPECT_TRUE(desktop.callsOf("openFileName").empty());

    // No program to open it with: the seller is told where the file is.
    desktop.openSucceeds = false;
    QTest::mouseClick(window().SpreadsheetButton, Qt::LeftButton);
    ASSERT_EQ(desktop.callsOf("message").size(), 1u);
    EXPECT_TRUE(
        desktop.callsOf("message")[0].args.value(0).contains(QDir::toNativeSeparators(table)));
}
