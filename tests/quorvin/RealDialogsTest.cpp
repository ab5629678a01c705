// Save, Load and the links with the real QtDesktop: the real file dialogs, message box and input
// box, answered from a timer as a user would answer them.

#include "platform/QtDesktop.h"
#include "quorvin/CartTab.h"
#include "quorvin/GeneratorWindows.h"
#include "quorvin/SingleItemTab.h"
#include "quorvin/SubscriptionTab.h"
#include "tests/support/WhenModal.h"

#include <Settings.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace generator_ui;

namespace {

// Types a file name into the file dialog and presses Enter; records what the dialog offered.
struct FileDialogAnswer
{
    explicit FileDialogAnswer(QString name)
        : typed(std::move(name))
    { }

    QString typed;
    QStringList filters;
    QString offered;
    bool shown = false;

    void arm()
    {
        whenModal<QFileDialog>([this](QFileDialog* dialog) {
            shown = true;
            filters = dialog->nameFilters();
            offered = dialog->selectedFiles().value(0);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return dialog->reject();
            // As a user does: click into the name field, then type. With the field focused,
            // typing deselects the file the dialog had selected in its list, which would
            // otherwise win over the typed name.
            name->setFocus();
            if (auto* list = dialog->findChild<QListView*>(QStringLiteral("listView")))
                list->clearSelection();
            name->setText(typed);
            // Accept as the dialog's own button does; a key press could be taken by the name
            // completer's popup while the folder is still being read.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
};

} // namespace

TEST(RealDialogs, SaveAddsTheDefaultExtensionLoadOffersTheLastFileAndRefusalsAreMessageBoxes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir files(folder.path());
    platform::QtDesktop desktop(QStringLiteral("Quorvin"));
    GeneratorWindows windows(desktop);
    windows.showMainWindow();
    TMainForm& form = windows.mainForm;
    form.PageControl1->setCurrentWidget(form.TabSheet2);

    // A name typed without an extension gets ".cvn".
    FileDialogAnswer save{files.filePath(QStringLiteral("monthly"))};
    save.arm();
    QTest::mouseClick(form.TabSheet2->Button1, Qt::LeftButton);
    ASSERT_TRUE(save.shown);
    EXPECT_EQ(save.filters, QStringList{"Corvane Generator Files (*.cvn *.qvn)"});
    const QString saved = files.filePath(QStringLiteral("monthly.cvn"));
    EXPECT_EQ(QFileInfo(saved).size(), 62);

    // The open dialog opens on nothing chosen yet; loading the subscription file on the cart page
    // is refused in a message box with the program's title, no icon and only an OK button.
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    form.TabSheet3->Edit15->setText(QStringLiteral("kept"));
    FileDialogAnswer open{saved};
    open.arm();
    bool messageShown = false;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        messageShown = true;
        EXPECT_EQ(box->windowTitle(), "Quorvin");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->text(),
            "This file appears to be a subscription button.  Please load it "
            "in the subscription generator.");
        EXPECT_EQ(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(form.TabSheet3->Button8, Qt::LeftButton);
    ASSERT_TRUE(open.shown);
    EXPECT_EQ(open.filters, QStringList{"Quorvin Generator Files (*.cvn *.qvn)"});
    EXPECT_TRUE(messageShown);
    EXPECT_EQ(form.TabSheet3->Edit15->text(), "kept");

    // The next time, the save dialog offers a file named after the item in the folder last
    // chosen, and the open dialog the file last chosen in it.
    FileDialogAnswer saveAgain{files.filePath(QStringLiteral("cart.qvn"))};
    saveAgain.arm();
    QTest::mouseClick(form.TabSheet3->Button7, Qt::LeftButton);
    EXPECT_EQ(saveAgain.offered, files.filePath(QStringLiteral("kept.cvn")));
    EXPECT_TRUE(QFile::exists(files.filePath(QStringLiteral("cart.qvn"))));
    EXPECT_FALSE(QFile::exists(files.filePath(QStringLiteral("cart.qvn.cvn"))));
    FileDialogAnswer openAgain{files.filePath(QStringLiteral("cart.qvn"))};
    openAgain.arm();
    form.TabSheet3->Edit15->setText(QStringLiteral("changed"));
    QTest::mouseClick(form.TabSheet3->Button8, Qt::LeftButton);
    EXPECT_EQ(openAgain.offered, saved);
    EXPECT_EQ(form.TabSheet3->Edit15->text(), "kept");
}

TEST(RealDialogs, TheLinkStandsSelectedInTheInputBoxAndAnyAnswerChangesNothing)
{
    platform::QtDesktop desktop(QStringLiteral("Quorvin"));
    GeneratorWindows windows(desktop);
    windows.showMainWindow();
    TMainForm& form = windows.mainForm;
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    form.TabSheet2->Edit1->setText(QStringLiteral("club@example.com"));

    QString caption, prompt, text, selected;
    whenModal<QInputDialog>([&](QInputDialog* box) {
        auto* field = box->findChild<QLineEdit*>();
        caption = box->windowTitle();
        prompt = box->labelText();
        text = field->text();
        selected = field->selectedText();
        QTest::keyClicks(field, QStringLiteral("typed over"));
        box->accept();
    });
    QTest::mouseClick(form.TabSheet2->Button11, Qt::LeftButton);

    const QString link = QString::fromLatin1(settings::ServiceBaseUrl.data(),
                             qsizetype(settings::ServiceBaseUrl.size()))
        + "/cgi-bin/webscr?cmd=_subscr-find&alias=club@example.com";
    EXPECT_EQ(caption, "Cancel Subscription");
    EXPECT_EQ(prompt, "Send people to this link so they can cancel their subscription:");
    EXPECT_EQ(text, link);
    EXPECT_EQ(selected, link);
    EXPECT_EQ(form.TabSheet2->Edit1->text(), "club@example.com");
    EXPECT_EQ(form.TabSheet2->readPage().email, "club@example.com");
}

TEST(RealDialogs, SaveAsksBeforeReplacingAFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = QDir(folder.path()).filePath(QStringLiteral("other.cvn"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("another page's file\r\n");
    }
    platform::QtDesktop desktop(QStringLiteral("Quorvin"));
    GeneratorWindows windows(desktop);
    windows.showMainWindow();
    TMainForm& form = windows.mainForm;

    // "No": the file stays; the dialog is still open, and is then cancelled.
    FileDialogAnswer first{existing};
    first.arm();
    bool asked = false;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        asked = true;
        EXPECT_TRUE(box->text().contains(QStringLiteral("other.cvn"))) << box->text().toStdString();
        whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        box->button(QMessageBox::No)->click();
    });
    QTest::mouseClick(form.TabSheet1->SaveButton, Qt::LeftButton);
    ASSERT_TRUE(first.shown);
    EXPECT_TRUE(asked);
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("another page's file\r\n"));
    kept.close();

    // "Yes": the page's file replaces it.
    FileDialogAnswer second{existing};
    second.arm();
    bool askedAgain = false;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        askedAgain = true;
        box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(form.TabSheet1->SaveButton, Qt::LeftButton);
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(QFileInfo(existing).size(), 34); // the single item page's start-up file
}

// The folder dialog takes the name of a new folder (a batch makes it), and the question before
// closing over an unsaved button answers with the button the seller pressed.
TEST(RealDialogs, TheFolderDialogTakesANewFolderAndTheCloseQuestionItsThreeAnswers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    platform::QtDesktop desktop(QStringLiteral("Quorvin"));

    const QString fresh = QDir(folder.path()).filePath(QStringLiteral("new buttons"));
    FileDialogAnswer answer{fresh};
    answer.arm();
    const std::optional<QString> chosen
        = desktop.folderName(nullptr, {{}, {}, {}, folder.path() + QLatin1Char('/')});
    ASSERT_TRUE(answer.shown);
    EXPECT_EQ(chosen, fresh);

    const std::pair<QMessageBox::StandardButton, platform::SaveChoice> answers[] = {
        {QMessageBox::Save, platform::SaveChoice::Save},
        {QMessageBox::Discard, platform::SaveChoice::Discard},
        {QMessageBox::Cancel, platform::SaveChoice::Cancel},
    };
    for (const auto& [button, choice] : answers) {
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        whenModal<QMessageBox>([&, button = button](QMessageBox* box) {
            defaultButton = box->standardButton(box->defaultButton());
            box->button(button)->click();
        });
        EXPECT_EQ(
            desktop.askSaveChanges(nullptr, QStringLiteral("Save?"), QStringLiteral("Q")), choice);
        EXPECT_EQ(defaultButton, QMessageBox::Save);
    }
}
