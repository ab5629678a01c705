// The windows with the real QtDesktop: modal showings run their own event loop and are ended
// from a timer, as a user's click would end them.

#include "buttons/SingleItemMarkup.h"
#include "platform/QtDesktop.h"
#include "platform/Text.h"
#include "quorvin/CartTab.h"
#include "quorvin/GeneratorWindows.h"
#include "quorvin/SingleItemTab.h"
#include "quorvin/SubscriptionTab.h"
#include "tests/support/FakeOpener.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace generator_ui;

TEST(RealDesktop, HelpAndResultWindowsBlockUntilClosedAndCopyAllReachesTheClipboard)
{
    platform::QtDesktop desktop(QStringLiteral("Quorvin"));
    GeneratorWindows windows(desktop);
    windows.showMainWindow();

    bool helpRan = false;
    QWidget* helpModal = nullptr;
    // The handler has to be armed before the click that opens the window: that click does not
    // return while the modal loop runs, so code after it could not close the window.
    whenModal([&](QWidget* modal) {
        helpRan = true;
        helpModal = modal;
        QTest::mouseClick(windows.helpForm.Button1, Qt::LeftButton);
    });
    QTest::mouseClick(windows.mainForm.Button3, Qt::LeftButton); // returns once help is closed
    EXPECT_TRUE(helpRan);
    EXPECT_EQ(helpModal, &windows.helpForm);
    EXPECT_FALSE(windows.helpForm.isVisible());

    QTest::keyClicks(windows.mainForm.TabSheet1->Email, QStringLiteral("sales@example.com"));
    // Taken from the page after the address is typed and before the result window opens, so the
    // clipboard is compared with markup built independently of that window.
    const std::string markup
        = buttons::BuildSingleItemMarkup(windows.mainForm.TabSheet1->readPage());
    bool resultRan = false;
    QWidget* resultModal = nullptr;
    whenModal([&](QWidget* modal) {
        resultRan = true;
        resultModal = modal;
        QTest::mouseClick(windows.resultForm.Button1, Qt::LeftButton);
        // Closing comes last, after the copy, and ends the modal loop that the Return key below is
        // held in.
        QTest::mouseClick(windows.resultForm.CloseButton, Qt::LeftButton);
    });
    QTest::keyClick(windows.mainForm.TabSheet1->Price, Qt::Key_Return);
    EXPECT_TRUE(resultRan);
    EXPECT_EQ(resultModal, &windows.resultForm);
    EXPECT_FALSE(windows.resultForm.isVisible());
    // The clipboard holds Unicode text while the markup is a byte string, so the text is converted
    // to Windows-1252 before the two are compared.
    EXPECT_EQ(platform::toWindows1252(QGuiApplication::clipboard()->text()), markup);
}

// Test hands the page to the desktop's opener and believes its answer, however late it comes: a
// failing opener brings the box with the page's path to copy, a working one does not.
TEST(RealDesktop, TestSaysWhereThePageIsWhenTheOpenerFails)
{
    platform::QtDesktop desktop(QStringLiteral("Quorvin"));
    GeneratorWindows windows(desktop);
    windows.showMainWindow();
    struct Case
    {
        const char* then;
        bool works;
    };
    // The openers fail at once, fail after two seconds, and succeed; the slow one covers a failure
    // reported well after the button was pressed.
    for (const Case& c :
        {Case{"exit 3", false}, Case{"sleep 2; exit 3", false}, Case{"exit 0", true}}) {
        const bool works = c.works;
        SCOPED_TRACE(c.then);
        const FakeOpener opener(c.then);
        QString offered;
        whenModal([&](QWidget*) {
            if (!works) {
                // Armed from inside the result window's handler, because the box opens on top of
                // that window while it is still modal. The path is read before the box is
                // rejected.
                whenModal<QInputDialog>([&](QInputDialog* box) {
                    offered = box->textValue();
                    box->reject();
                });
            }
            QTest::mouseClick(windows.resultForm.Button2, Qt::LeftButton);
            EXPECT_TRUE(opener.addressGiven().endsWith("quorvin.html"));
            EXPECT_TRUE(opener.ended());
            // Waiting here keeps events running while the result window is still open, so a late
            // box can appear and be answered. The 5000 ms outlast the opener that sleeps for two
            // seconds. With a working opener nothing fills in the path, so the wait runs its full
            // 300 ms and returns false, which is why its result is not checked.
            [[maybe_unused]] const bool answered
                = QTest::qWaitFor([&] { return !offered.isEmpty(); }, works ? 300 : 5000);
            QTest::mouseClick(windows.resultForm.CloseButton, Qt::LeftButton);
        });
        QTest::mouseClick(windows.mainForm.TabSheet1->MakeButton, Qt::LeftButton);
        const QByteArray given = opener.addressGiven();
        EXPECT_TRUE(given.startsWith("file:///") && given.endsWith("quorvin.html")) << given.data();
        if (works)
            EXPECT_TRUE(offered.isEmpty());
        else
            EXPECT_TRUE(offered.endsWith(QStringLiteral("quorvin.html"))) << offered.toStdString();
    }
}
