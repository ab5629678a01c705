// "Pages from a Table…" driven as a seller drives it: the template of the main window comes
// along, a table with a fault is refused, the mended table runs to its end, the page check's
// findings come up as notes of their rows, and the pages are the command's, byte for byte. A run
// cancelled half-way keeps what it wrote, with an index of it.

#include "tests/support/TableWindowWait.h"
#include "tests/tessaly/DesignerTestSupport.h"

#include "platform/Files.h"
#include "tessaly/Commands.h"
#include "tessaly/PageTableWindow.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

namespace {

std::map<QString, std::string> filesIn(const QString& folder)
{
    std::map<QString, std::string> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = platform::readFile(QDir(folder).filePath(name));
    return files;
}

} // namespace

TEST_F(DesignerTest, PageTableWindowWritesWhatTheCommandWrites)
{
    const QString templatePath = writeFile("shop.html",
        "<!DOCTYPE html><meta charset=\"utf-8\">%body%<h1>%name%</h1><p>%description%</p>\n"
        "<p>%email%</p>\n");
    form1().Edit5->setText(templatePath);
    QTest::mouseClick(form1().TableButton, Qt::LeftButton);
    adpage::PageTableWindow* window = &tableWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->TemplateEdit->text(), templatePath);

    const QString table = writeFile("items.csv",
        "Name,Description,TextColor\n"
        "Lampe \xE2\x82\xAC,Sch\xC3\xB6n,#000000\n"
        "Shade,Fine,black\n");
    desktop.openAnswers.push_back(table);
    QTest::mouseClick(window->TableButton, Qt::LeftButton);
    ASSERT_TRUE(waitForTable(*window));
    ASSERT_EQ(window->FaultList->count(), 1);
    EXPECT_EQ(window->FaultList->item(0)->text().left(20), "3: column TextColor:");
    const QString out = folder.filePath("pages");
    window->setFolder(out);
    EXPECT_FALSE(window->StartButton->isEnabled());

    writeFile("items.csv",
        "Name,Description,TextColor,Email\n"
        "Lampe \xE2\x82\xAC,Sch\xC3\xB6n,#000000,\n"
        "Shade,Fine,#101010,me@example.com\n");
    window->reloadTable();
    ASSERT_TRUE(waitForTable(*window));
    // The cells are shown as the table holds them.
    EXPECT_EQ(window->model().data(window->model().index(0, 0), Qt::DisplayRole).toString(),
        QString::fromUtf8("Lampe \u20AC"));
    ASSERT_TRUE(window->StartButton->isEnabled());
    QTest::mouseClick(window->StartButton, Qt::LeftButton);
    for (int i = 0; i < 600 && window->running(); ++i)
        QTest::qWait(50);
    ASSERT_FALSE(window->running());
    EXPECT_EQ(window->StatusLabel->text(),
        "2 pages written to " + QDir::toNativeSeparators(out)
            + ". The check found 1 note: see the list.");
    // The check's finding is a note of the row it came from, in the command's words.
    const QString note = QStringLiteral(
        "note: 3: 002-Shade.html:2: contact-details: The e-mail address me@example.com (from "
        "%email%): auction sites do not allow contact details in a listing");
    ASSERT_EQ(window->FaultList->count(), 1);
    EXPECT_EQ(window->FaultList->item(0)->text(), note);
    EXPECT_EQ(window->model().headerData(1, Qt::Vertical, Qt::ToolTipRole).toString(), note.mid(9));
    // Every cell of that row shows it; the other row is clean.
    EXPECT_EQ(
        window->model().data(window->model().index(1, 2), Qt::ToolTipRole).toString(), note.mid(9));
    EXPECT_TRUE(window->model().data(window->model().index(1, 2), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(window->model().data(window->model().index(0, 2), Qt::ToolTipRole).isValid());
    window->FaultList->setCurrentRow(0);
    EXPECT_EQ(window->RowsView->currentIndex().row(), 1);

    const QString byCommand = folder.filePath("command");
    std::ostringstream err;
    ASSERT_EQ(adpage::commands::batchCommand(templatePath, table, byCommand, nullptr, err), 0);
    EXPECT_EQ(filesIn(out).size(), 3u); // the two pages and the index
    EXPECT_EQ(filesIn(out), filesIn(byCommand));

    // A second run finds the note again, and lists it once.
    window->setFolder(folder.filePath("again"));
    QTest::mouseClick(window->StartButton, Qt::LeftButton);
    for (int i = 0; i < 600 && window->running(); ++i)
        QTest::qWait(50);
    ASSERT_EQ(window->FaultList->count(), 1);
    EXPECT_EQ(window->model().headerData(1, Qt::Vertical, Qt::ToolTipRole).toString(), note.mid(9));

    // Without a template nothing starts, and the button says why.
    window->TemplateEdit->clear();
    EXPECT_FALSE(window->StartButton->isEnabled());
    EXPECT_EQ(window->StartButton->toolTip(), "Choose the template first");
}

TEST_F(DesignerTest, PageTableWindowCancelKeepsThePagesWrittenAndTheirIndex)
{
    form1().Edit5->setText(writeFile("shop.html", "<h1>%name%</h1>\n"));
    std::string rows = "Name\n";
    for (int i = 1; i <= 20000; ++i)
        rows += "Lamp " + std::to_string(i) + "\n";
    desktop.openAnswers.push_back(writeFile("many.csv", QByteArray::fromStdString(rows)));
    QTest::mouseClick(form1().TableButton, Qt::LeftButton);
    adpage::PageTableWindow* window = &tableWindow();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->TableButton, Qt::LeftButton);
    ASSERT_TRUE(waitForTable(*window));
    const QString out = folder.filePath("many");
    window->setFolder(out);
    QTest::mouseClick(window->StartButton, Qt::LeftButton);
    ASSERT_TRUE(window->running());
    // The template cannot change under a running batch.
    EXPECT_TRUE(window->TemplateEdit->isReadOnly());
    EXPECT_FALSE(window->TemplateButton->isEnabled());
    for (int i = 0; i < 600 && window->Progress->value() == 0; ++i)
        QTest::qWait(20);
    QTest::mouseClick(window->CancelButton, Qt::LeftButton);
    for (int i = 0; i < 600 && window->running(); ++i)
        QTest::qWait(50);
    ASSERT_FALSE(window->running());
    EXPECT_FALSE(window->TemplateEdit->isReadOnly());

    // Every page written stays whole, and the index has an entry for each and no other.
    const std::map<QString, std::string> written = filesIn(out);
    ASSERT_TRUE(written.count("index.html"));
    const std::size_t pages = written.size() - 1;
    EXPECT_GT(pages, 0u);
    EXPECT_LT(pages, 20000u);
    const std::string& index = written.at("index.html");
    std::size_t entries = 0;
    for (std::size_t at = index.find("<div class=\"page\">"); at != std::string::npos;
         at = index.find("<div class=\"page\">", at + 1))
        ++entries;
    EXPECT_EQ(entries, pages);
    EXPECT_TRUE(index.ends_with("</html>\r\n"));
    for (const auto& [name, bytes] : written) {
        if (name == "index.html")
            continue;
        EXPECT_TRUE(bytes.starts_with(
            "<h1>Lamp " + name.section('-', 2).chopped(5).toStdString() + "</h1>"))
            << name.toStdString();
    }
    EXPECT_TRUE(window->StatusLabel->text().startsWith(
        QStringLiteral("Stopped: %1 of 20000 pages, %2 files written to ")
            .arg(pages)
            .arg(pages + 1)))
        << window->StatusLabel->text().toStdString();
}

// Past a thousand, the run's notes are counted and not listed: the index page has them all.
TEST_F(DesignerTest, PageTableWindowListsTheFirstThousandNotesAndCountsTheRest)
{
    adpage::PageTableWindow* window = &tableWindow();
    const QString templatePath = writeFile("shop.html", "<p>%email%</p>\n");
    window->setTemplate(templatePath);
    std::string rows = "Name,Email\n";
    for (int i = 1; i <= 1001; ++i)
        rows += "Lamp " + std::to_string(i) + ",me@example.com\n";
    const QString table = writeFile("many.csv", QByteArray::fromStdString(rows));
    window->openTable(table);
    ASSERT_TRUE(waitForTable(*window));
    const QString out = folder.filePath("pages");
    window->setFolder(out);
    QTest::mouseClick(window->StartButton, Qt::LeftButton);
    for (int i = 0; i < 600 && window->running(); ++i)
        QTest::qWait(50);
    ASSERT_FALSE(window->running());

    // The command prints each finding on a line of its own.
    std::ostringstream err;
    ASSERT_EQ(adpage::commands::batchCommand(
                  templatePath, table, folder.filePath("command"), nullptr, err),
        0);
    const std::string findings = err.str();
    const auto found = std::count(findings.begin(), findings.end(), '\n');
    ASSERT_GT(found, 1000);
    EXPECT_EQ(window->FaultList->count(), 1000);
    EXPECT_TRUE(window->FaultList->item(0)->text().startsWith("note: 2: 0001-Lamp-1.html"));
    EXPECT_EQ(window->StatusLabel->text(),
        QStringLiteral("1001 pages written to %1. The check found %2 notes; the list holds the "
                       "first 1000, the index page every page's.")
            .arg(QDir::toNativeSeparators(out))
            .arg(found));
    const std::string index = platform::readFile(QDir(out).filePath("index.html"));
    EXPECT_NE(index.find("<a href=\"1001-Lamp-1001.html\">Lamp 1001</a>"), std::string::npos);
}
