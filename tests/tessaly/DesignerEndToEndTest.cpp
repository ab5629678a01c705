// tessaly's windows on the real desktop: Qt's own colour dialog and message box, closed from a
// timer as a user would close them, and the real clipboard.
#include "tessaly/DesignerWindows.h"

#include "platform/QtDesktop.h"
#include "tessaly/ColorSwatch.h"
#include "tessaly/SkyButton.h"
#include "tests/support/FakeOpener.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(DesignerEndToEnd, RealColourDialogMessageBoxAndClipboard)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    platform::QtDesktop desktop(QStringLiteral("Velmora"));
    adpage::DesignerWindows windows(desktop, folder.path());
    windows.showMainWindow();
    adpage::TForm1& form1 = windows.form1;
    form1.PageControl1->setCurrentWidget(form1.TabSheet2);

    // The link colour: the dialog opens on the swatch's white; the user picks blue and OK.
    QColor offered;
    whenModal([&offered](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        offered = dialog->currentColor();
        dialog->setCurrentColor(QColor(0, 0, 255));
        dialog->accept();
    });
    QTest::mouseClick(form1.Shape3, Qt::LeftButton);
    EXPECT_EQ(offered, QColor(Qt::white));
    EXPECT_EQ(form1.Shape3->color(), QColor(0, 0, 255));
    EXPECT_EQ(form1.readAdSettings().linkColor, "#0000FF");

    // No template: the error message box, with OK only, answered with Enter.
    form1.Edit5->clear(); // a first start is set to a starter template
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        QTest::keyClick(box, Qt::Key_Enter);
    });
    QTest::mouseClick(form1.CHButton1, Qt::LeftButton);
    EXPECT_TRUE(text.startsWith("You must select a template\n\n")) << text.toStdString();
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_FALSE(windows.form2.isVisible());

    // A build, then "Select All" and "Copy" onto the real clipboard.
    const QString templatePath = folder.filePath("page.htm");
    {
        QFile file(templatePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<a link=\"x\">%name%</a>\n%body%");
    }
    form1.Edit5->setText(templatePath);
    form1.PageControl1->setCurrentWidget(form1.TabSheet1);
    form1.Edit1->setText("Clock");
    QTest::mouseClick(form1.CHButton1, Qt::LeftButton);
    const QString page
        = "<a link=\"x\">Clock</a>\r\n<body bgcolor=\"\" text=\"\" link=\"#0000FF\">";
    ASSERT_TRUE(windows.form2.isVisible());
    QGuiApplication::clipboard()->setText("before");
    QTest::mouseClick(windows.form2.CHButton1, Qt::LeftButton);
    QTest::mouseClick(windows.form2.CHButton2, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), page);

    QFile output(folder.filePath("ebay.html"));
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(output.readAll()), page);
}

// Preview hands its page of the written page at two widths to the desktop's opener and believes
// its answer: a failing opener brings the box that says which file to open, a working one does
// not.
TEST(DesignerEndToEnd, PreviewSaysWhereThePageIsWhenTheOpenerFails)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    platform::QtDesktop desktop(QStringLiteral("Velmora"));
    adpage::DesignerWindows windows(desktop, folder.path());
    windows.showMainWindow();
    const QString templatePath = folder.filePath("page.htm");
    {
        QFile file(templatePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<p>%name%</p>");
    }
    windows.form1.Edit5->setText(templatePath);
    QTest::mouseClick(windows.form1.CHButton1, Qt::LeftButton);
    ASSERT_TRUE(windows.form2.isVisible());
    struct Case
    {
        const char* then;
        bool works;
    };
    for (const Case& c :
        {Case{"exit 3", false}, Case{"sleep 2; exit 3", false}, Case{"exit 0", true}}) {
        const bool works = c.works;
        SCOPED_TRACE(c.then);
        const FakeOpener opener(c.then);
        QString said;
        if (!works) {
            whenModal<QMessageBox>([&](QMessageBox* box) {
                said = box->text();
                box->accept();
            });
        }
        QTest::mouseClick(windows.form2.PreviewButton, Qt::LeftButton);
        EXPECT_TRUE(opener.addressGiven().endsWith("tessaly-preview.html"))
            << opener.addressGiven().toStdString();
        // The failure is shown whenever the opener gives it.
        EXPECT_TRUE(opener.ended());
        [[maybe_unused]] const bool answered
            = QTest::qWaitFor([&] { return !said.isEmpty(); }, works ? 300 : 5000);
        if (works)
            EXPECT_TRUE(said.isEmpty());
        else
            EXPECT_TRUE(said.contains(folder.filePath("ebay.html"))) << said.toStdString();
    }
}

} // namespace
