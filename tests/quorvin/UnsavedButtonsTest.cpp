// Closing the main window over a button that is typed but not saved: the seller is asked Save,
// Discard or Cancel, the desktop's way, and nothing typed goes without that question.

#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/TypeText.h"

#include "buttonfile/ButtonFile.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using generator_ui::GeneratorWindows;
using platform::SaveChoice;

namespace {

class UnsavedButtonsTest : public GeneratorWindowsTest
{
protected:
    // Exit, as the seller presses it; true when the window went.
    bool pressExit()
    {
        QTest::mouseClick(mainForm().Button4, Qt::LeftButton);
        return !mainForm().isVisible();
    }

    std::vector<FakeDesktop::Call> questions() const
    {
        return desktop.callsOf(QStringLiteral("askSaveChanges"));
    }

    QTemporaryDir folder;
};

TEST_F(UnsavedButtonsTest, NothingIsAskedWhenNothingOfAnItemWouldBeLost)
{
    // The seller's own values are kept for the next start anyway; a cleared page holds nothing.
    typeText(mainForm().TabSheet1->Email, QStringLiteral("shop@example.com"));
    typeText(mainForm().TabSheet1->Name, QStringLiteral("Desk lamp"));
    QTest::mouseClick(mainForm().TabSheet1->ClearButton, Qt::LeftButton);
    EXPECT_TRUE(pressExit());
    EXPECT_TRUE(questions().empty());
}

TEST_F(UnsavedButtonsTest, CancelKeepsTheProgramRunningAndDiscardCloses)
{
    typeText(mainForm().TabSheet1->Name, QStringLiteral("Desk lamp"));
    desktop.title = QStringLiteral("Quorvin");
    desktop.saveChangesAnswers = {SaveChoice::Cancel, SaveChoice::Discard};

    EXPECT_FALSE(pressExit());
    ASSERT_EQ(questions().size(), 1u);
    EXPECT_EQ(questions()[0].args,
        (QStringList{QStringLiteral("Save the button \"Desk lamp\" before closing?\n\nIf you do "
                                    "not save it, what you typed for it is lost."),
            QStringLiteral("Quorvin")}));
    EXPECT_EQ(questions()[0].parent, &mainForm());
    EXPECT_EQ(mainForm().TabSheet1->readPage().name, "Desk lamp");

    // The close box asks the same.
    mainForm().close();
    EXPECT_EQ(questions().size(), 2u);
    EXPECT_FALSE(mainForm().isVisible());
    EXPECT_TRUE(desktop.callsOf(QStringLiteral("saveFileName")).empty());
}

TEST_F(UnsavedButtonsTest, SaveWritesTheButtonFileThenCloses)
{
    const QString path = QDir(folder.path()).filePath(QStringLiteral("lamp.cvn"));
    typeText(mainForm().TabSheet1->Name, QStringLiteral("Desk lamp"));
    typeText(mainForm().TabSheet1->Price, QStringLiteral("19.90"));
    desktop.saveChangesAnswers = {SaveChoice::Save};
    desktop.saveAnswers = {path};

    EXPECT_TRUE(pressExit());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), buttonfile::savePage(mainForm().TabSheet1->readPage()));
}

TEST_F(UnsavedButtonsTest, ASaveThatDoesNotHappenKeepsTheProgramRunning)
{
    typeText(mainForm().TabSheet1->Name, QStringLiteral("Desk lamp"));
    // Save, then Cancel in the save dialog; Save into a folder that is not there.
    desktop.saveChangesAnswers = {SaveChoice::Save, SaveChoice::Save};
    desktop.saveAnswers = {std::nullopt, folder.path() + QStringLiteral("/gone/lamp.cvn")};
    EXPECT_FALSE(pressExit());
    EXPECT_FALSE(pressExit());
    EXPECT_EQ(desktop.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_EQ(mainForm().TabSheet1->readPage().name, "Desk lamp");
}

TEST_F(UnsavedButtonsTest, ABeforeSavedOrLoadedButtonIsAskedAboutOnlyOnceChanged)
{
    const QString path = QDir(folder.path()).filePath(QStringLiteral("lamp.cvn"));
    typeText(mainForm().TabSheet3->Edit15, QStringLiteral("Desk lamp"));
    desktop.saveAnswers = {path};
    mainForm().PageControl1->setCurrentWidget(mainForm().TabSheet3);
    QTest::mouseClick(mainForm().TabSheet3->Button7, Qt::LeftButton); // Save
    EXPECT_TRUE(pressExit());
    EXPECT_TRUE(questions().empty());

    // Loaded at the next start, then changed: the question names the page's button.
    windows = std::make_unique<GeneratorWindows>(desktop);
    windows->showMainWindow();
    mainForm().openFile(path);
    typeText(mainForm().TabSheet3->Edit17, QStringLiteral("5"));
    typeText(mainForm().TabSheet2->Edit2, QStringLiteral("Lamp club"));
    desktop.saveChangesAnswers = {SaveChoice::Discard, SaveChoice::Discard};
    EXPECT_TRUE(pressExit());
    ASSERT_EQ(questions().size(), 2u);
    // The page in front first, each brought to the front when asked about.
    EXPECT_TRUE(questions()[0].args.value(0).startsWith(
        QStringLiteral("Save the button \"Desk lamp\" before closing?")));
    EXPECT_TRUE(questions()[1].args.value(0).startsWith(
        QStringLiteral("Save the button \"Lamp club\" before closing?")));
    EXPECT_EQ(mainForm().PageControl1->currentWidget(), mainForm().TabSheet2);
}

} // namespace
