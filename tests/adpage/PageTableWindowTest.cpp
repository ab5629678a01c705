// "Pages from a Table…" driven as a seller drives it: the template of the main window comes
// along, a table with a fault is refused, the mended table runs to its end, and the pages are
// the command's, byte for byte.

#include "tests/adpage/DesignerTestSupport.h"

#include "adpage/Commands.h"
#include "adpage/PageTableWindow.h"
#include "platform/Files.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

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
        "<!DOCTYPE html><meta charset=\"utf-8\"><h1>%name%</h1><p>%description%</p>\n");
    form1().Edit5->setText(templatePath);
    QTest::mouseClick(form1().TableButton, Qt::LeftButton);
    auto* window = form1().findChild<adpage::PageTableWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->TemplateEdit->text(), templatePath);

    const QString table = writeFile("items.csv",
        "Name,Description,TextColor\n"
        "Lampe \xE2\x82\xAC,Sch\xC3\xB6n,#000000\n"
        "Shade,Fine,black\n");
    desktop.openAnswers.push_back(table);
    QTest::mouseClick(window->TableButton, Qt::LeftButton);
    ASSERT_EQ(window->FaultList->count(), 1);
    EXPECT_EQ(window->FaultList->item(0)->text().left(20), "3: column TextColor:");
    const QString out = folder.filePath("pages");
    window->setFolder(out);
    EXPECT_FALSE(window->StartButton->isEnabled());

    writeFile("items.csv",
        "Name,Description,TextColor\n"
        "Lampe \xE2\x82\xAC,Sch\xC3\xB6n,#000000\n"
        "Shade,Fine,#101010\n");
    window->reloadTable();
    // The cells are shown as the table holds them.
    EXPECT_EQ(window->model().data(window->model().index(0, 0), Qt::DisplayRole).toString(),
        QString::fromUtf8("Lampe \u20AC"));
    ASSERT_TRUE(window->StartButton->isEnabled());
    QTest::mouseClick(window->StartButton, Qt::LeftButton);
    for (int i = 0; i < 600 && window->running(); ++i)
        QTest::qWait(50);
    ASSERT_FALSE(window->running());
    EXPECT_EQ(window->StatusLabel->text(), "2 pages written to " + QDir::toNativeSeparators(out));

    const QString byCommand = folder.filePath("command");
    std::ostringstream err;
    ASSERT_EQ(adpage::commands::batchCommand(templatePath, table, byCommand, nullptr, err), 0);
    EXPECT_EQ(filesIn(out).size(), 2u);
    EXPECT_EQ(filesIn(out), filesIn(byCommand));

    // Without a template nothing starts, and the button says why.
    window->TemplateEdit->clear();
    EXPECT_FALSE(window->StartButton->isEnabled());
    EXPECT_EQ(window->StartButton->toolTip(), "Choose the template first");
}
