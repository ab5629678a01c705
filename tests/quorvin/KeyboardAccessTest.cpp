// quorvin's windows with the keyboard alone, and as a screen reader hears them: every control
// Tab reaches has a name of its own, and every command can be reached with Tab and run with a
// key.
#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/KeyboardAudit.h"
#include "tests/support/TableWindowAudit.h"
#include "tests/support/TableWindowWait.h"

#include "platform/Files.h"
#include "quorvin/CartTab.h"
#include "quorvin/SingleItemTab.h"
#include "quorvin/SubscriptionTab.h"

#include <Settings.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>

#include <functional>

namespace {

using generator_ui::THelpForm;
using generator_ui::TMainForm;
using generator_ui::TResultForm;

// Walks the program's windows with Tab, arrow keys, Space, Return, Enter and Escape, and checks
// both the accessible names met on the way and the effect of each command. The base class brings a
// window to the front and runs a test body inside it, going through the fake desktop for dialogs.
// A derived fixture starts from the focused main window, and a table of commands feeds one
// parameterised test on top of that. Effects are read from the desktop's call record, window
// visibility and files in the test's temporary folder.
class KeyboardTest : public GeneratorWindowsTest
{
protected:
    // Matches the fixture, which sets the desktop's temporary folder to this same directory. The
    // tests use it to see the result window's page appear and vanish.
    QString testPage() const { return tempDir.path() + QStringLiteral("/quorvin.html"); }

    // Shows the window as its command does and gives it the keyboard; for the modal windows
    // the fake desktop's showing ends when `whileShown` returns.
    void showAndRun(QWidget* window, const std::function<void()>& whileShown)
    {
        // A window that is not a QDialog is activated and run directly, without entering the
        // desktop's record of modal showings.
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog) {
            ASSERT_TRUE(activate(window));
            whileShown();
            return;
        }
        // Guards against a body that silently never ran. A failed ASSERT inside the lambda leaves
        // only the lambda, so this flag also stays false when activation fails.
        bool ran = false;
        // The lambda holds references to this function's locals, so it has to be queued before the
        // showing below and consumed by it.
        desktop.whileModal.push_back([&](QWidget* shown) {
            ASSERT_TRUE(activate(shown));
            whileShown();
            ran = true;
        });
        desktop.showModal(dialog);
        EXPECT_TRUE(ran);
    }
};

TEST_F(KeyboardTest, EveryFocusStopOfTheSecondaryWindowsHasANameOfItsOwn)
{
    resultForm().setCodeText("<form></form>");
    // Each row gives a window, the control to start from and the stops that must turn up. The list
    // is a minimum: further stops are allowed, but they too need a name of their own.
    const struct
    {
        QWidget* window;
        QWidget* start;
        std::vector<QWidget*> mustReach;
    } windows[] = {
        {&resultForm(), resultForm().ResultBox,
            {resultForm().ResultBox, resultForm().Button1, resultForm().Button2,
                resultForm().CloseButton}},
        {&helpForm(), helpForm().RichEdit1, {helpForm().RichEdit1, helpForm().Button1}},
        {&form2(), form2().Button1, {form2().Button1}},
    };
    for (const auto& w : windows) {
        const std::string title = w.window->windowTitle().toStdString();
        showAndRun(w.window, [&] {
            const std::vector<QWidget*> chain = focusChain(w.start);
            // A null last entry marks a walk that did not return to its start. Stopping here keeps
            // that null out of the name checks.
            ASSERT_TRUE(chain.back()) << "Tab does not come round in " << title;
            expectNamedAndUnique(title, chain);
            for (QWidget* control : w.mustReach)
                EXPECT_NE(std::find(chain.begin(), chain.end(), control), chain.end())
                    << title << ": Tab never reaches " << control->objectName().toStdString();
            // Leaves the window hidden before the next row brings up another.
            w.window->hide();
        });
    }
    // Uniqueness alone would accept any distinct wording, so the names of the large text areas are
    // pinned here. Memo1 is checked although it is not among the required stops.
    EXPECT_EQ(spokenName(resultForm().ResultBox), "Generated code");
    EXPECT_EQ(spokenName(helpForm().RichEdit1), "Help text");
    EXPECT_EQ(spokenName(form2().Memo1), "Resale rights offer");
}

TEST_F(KeyboardTest, TableWindowIsWalkedByTabWithEveryStopNamed)
{
    const QString table = tempDir.filePath("items.csv");
    // One header line and one item are enough to give the window a row to walk through.
    platform::writeFileAtomically(table, "Kind,Name,Price,Email\nsingle,Lamp,1.00,s@example.com\n");
    batch::TableWindow& window = windows->tableWindow;
    window.openTable(table);
    // The walk may start only once the table is in; a failure here ends the test before the
    // keyboard audit.
    ASSERT_TRUE(waitForTable(window));
    window.setFolder(tempDir.filePath("buttons"));
    expectTableWindowByKeyboard(window, {});
}

TEST_F(KeyboardTest, ResultWindowCopiesTestsAndClosesFromTheKeyboard)
{
    resultForm().setCodeText("<form>code</form>");
    showAndRun(&resultForm(), [&] {
        TResultForm& result = resultForm();
        result.ResultBox->setFocus(Qt::TabFocusReason);

        ASSERT_TRUE(tabTo(result.Button1));
        QTest::keyClick(result.Button1, Qt::Key_Space); // "Copy All"
        EXPECT_EQ(desktop.clipboard, "<form>code</form>");
        // Copying hands the focus back to the text, so the next walk to "Test" sets out from there
        // and not from the copy button.
        EXPECT_EQ(QApplication::focusWidget(), result.ResultBox);

        ASSERT_TRUE(tabTo(result.Button2));
        QTest::keyClick(result.Button2, Qt::Key_Return); // "Test"
        ASSERT_EQ(desktop.callsOf("open").size(), 1u);
        // Seeing the page now gives meaning to the check after closing: its absence there shows it
        // was deleted, not that it was never written.
        EXPECT_TRUE(QFile::exists(testPage()));

        ASSERT_TRUE(tabTo(result.CloseButton));
        QTest::keyClick(result.CloseButton, Qt::Key_Return); // "Close"
        EXPECT_FALSE(result.isVisible());
    });
    EXPECT_FALSE(QFile::exists(testPage()));
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

// Escape closes each secondary window from wherever the focus is, with the clean-up of its
// close box: the result window deletes its test page.
TEST_F(KeyboardTest, EscapeClosesTheResultHelpAndPromotionalWindows)
{
    resultForm().setCodeText("<form>code</form>");
    showAndRun(&resultForm(), [&] {
        QTest::mouseClick(resultForm().Button2, Qt::LeftButton); // writes the test page
        ASSERT_TRUE(QFile::exists(testPage()));
        // The click may have moved the focus, so it is put back in the text. Escape is then sent
        // to the focused control and has to take effect from there.
        resultForm().ResultBox->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(resultForm().isVisible());
    });
    EXPECT_FALSE(QFile::exists(testPage()));

    showAndRun(&helpForm(), [&] {
        helpForm().RichEdit1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(helpForm().isVisible());
    });

    form2().showInFront();
    showAndRun(&form2(), [&] {
        form2().Button1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(form2().isVisible());
    });
    // The record covers all three windows, so a count of one also shows that Escape in the
    // promotional window did not open the offer.
    EXPECT_TRUE(desktop.callsOf("open").size() == 1u); // only the result window's test
}

// The help window closes on Return wherever the focus is, also while the text is being read,
// and on Space once Tab has reached its button.
TEST_F(KeyboardTest, HelpClosesOnReturnFromItsTextAndFromItsButton)
{
    // Return and Enter are separate key codes in Qt, the main key and the keypad one, so the text
    // is tried with both. Space is tried only on the button.
    const struct
    {
        const char* how;
        std::function<QWidget*(THelpForm&)> focus;
        Qt::Key key;
    } cases[] = {
        {"Return in the text", [](THelpForm& h) -> QWidget* { return h.RichEdit1; },
            Qt::Key_Return},
        {"Enter in the text", [](THelpForm& h) -> QWidget* { return h.RichEdit1; }, Qt::Key_Enter},
        {"Return on OK", [](THelpForm& h) -> QWidget* { return h.Button1; }, Qt::Key_Return},
        {"Space on OK", [](THelpForm& h) -> QWidget* { return h.Button1; }, Qt::Key_Space},
    };
    // The same help window is shown again for each row, which also proves that it can be reopened
    // after being closed. Focus is reset to the text first, so rows do not depend on where the
    // last one ended.
    for (const auto& c : cases) {
        showAndRun(&helpForm(), [&] {
            helpForm().RichEdit1->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(tabTo(c.focus(helpForm()))) << c.how;
            QTest::keyClick(QApplication::focusWidget(), c.key);
            EXPECT_FALSE(helpForm().isVisible()) << c.how;
        });
    }
}

TEST_F(KeyboardTest, PromotionalWindowOpensTheOfferFromTheKeyboardAndStaysOpen)
{
    form2().showInFront();
    showAndRun(&form2(), [&] {
        ASSERT_TRUE(tabTo(form2().Button1));
        QTest::keyClick(form2().Button1, Qt::Key_Return);
    });
    const auto opened = desktop.callsOf("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.value(0).toStdString(), settings::ResaleOfferUrl);
    // Visibility is checked after the key has been handled, since opening the offer must not close
    // the window as a side effect.
    EXPECT_TRUE(form2().isVisible());
}

// Starts each test with the main window active and the focus in the first page's Email field. It
// does not need showAndRun, because the base fixture has already shown this window. If activation
// fails in SetUp, GoogleTest skips the test body.
class MainWindowKeyboardTest : public KeyboardTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(activate(&mainForm()));
        mainForm().TabSheet1->Email->setFocus(Qt::TabFocusReason);
    }
};

// Each page's focus chain, walked with Tab and with the arrow keys through each group of radio
// buttons, has a name for every stop and no name twice; the pages' own controls (a "Save" on
// each) are told apart by the page in front.
TEST_F(MainWindowKeyboardTest, EveryFocusStopOfEachPageHasANameOfItsOwn)
{
    TMainForm& form = mainForm();
    // Indexed by tab position, so the rows must stay in the order of the pages. The table, help
    // and exit buttons belong to the form itself and are required only in the walk from the first
    // page.
    const std::vector<QWidget*> mustReach[] = {
        {form.TabSheet1->Email, form.TabSheet1->RadioButton1, form.TabSheet1->RadioButton9,
            form.TabSheet1->OwnURL, form.TabSheet1->Encrypt, form.TabSheet1->MakeButton,
            form.TabSheet1->Button13, form.TableButton, form.Button3, form.Button4},
        {form.TabSheet2->Edit8, form.TabSheet2->ComboBox3, form.TabSheet2->Edit14,
            form.TabSheet2->Button11, form.TabSheet2->Button15},
        {form.TabSheet3->Edit4, form.TabSheet3->Edit20, form.TabSheet3->Button12},
    };
    for (int page = 0; page < 3; ++page) {
        showPageByKeys(form.PageControl1, page);
        // The walk starts from whatever control has the focus after the page change, so no start
        // control is needed per page.
        const std::vector<QWidget*> chain = keyboardReach(QApplication::focusWidget());
        ASSERT_TRUE(chain.back()) << "Tab does not come round on page " << page;
        expectNamedAndUnique(form.PageControl1->tabText(page).toStdString(), chain);
        for (QWidget* control : mustReach[page])
            EXPECT_NE(std::find(chain.begin(), chain.end(), control), chain.end())
                << "page " << page << ": Tab never reaches " << control->objectName().toStdString();
    }
}

TEST_F(MainWindowKeyboardTest, PictureChoicesAreNamedAfterTheirPictures)
{
    TMainForm& form = mainForm();
    // Expected names cover controls labelled by a picture, by a label beside them, and by a
    // combination such as "Trial Period 2, Bill: $", where the visible label alone would not tell
    // similar fields apart.
    const struct
    {
        QWidget* control;
        const char* name;
    } cases[] = {
        {form.PageControl1, "Tarvik's Corvane Generator pages"},
        {form.TabSheet1->RadioButton1, "Buy Now, gold"},
        {form.TabSheet1->RadioButton2, "Buy Now, blue"},
        {form.TabSheet1->RadioButton6, "Buy Now, all cards"},
        {form.TabSheet1->RadioButton8, "Pay Now with quorvin"},
        {form.TabSheet1->Image8, "Pay Now with quorvin"}, // the picture says the same
        {form.TabSheet1->OwnURL, "Address of your own image"},
        {form.TabSheet1->Price, "Price of Item / Service:"}, // from the label beside it
        {form.TabSheet2->RadioButton16, "Subscribe, slim"},
        {form.TabSheet2->Edit10, "Trial Period 2, Bill: $"},
        {form.TabSheet2->ComboBox3, "Recurring Billing Cycle, unit"},
        {form.TabSheet3->RadioButton25, "Add to Cart, blue, wide"},
        {form.TabSheet3->Edit20, "Address of your own image"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenName(c.control), c.name) << c.control->objectName().toStdString();
    // A picture standing in for the caption must not change the role: the control is still
    // announced as a radio button.
    EXPECT_EQ(spokenRole(form.TabSheet1->RadioButton8), QAccessible::RadioButton);
    QAccessibleInterface* encrypt = QAccessible::queryAccessibleInterface(form.TabSheet1->Encrypt);
    // The query can return null, so this has to stop the test before the description is read.
    ASSERT_TRUE(encrypt);
    EXPECT_FALSE(encrypt->text(QAccessible::Description).isEmpty());
}

// One command of the main window, run from the keyboard: the page brought to the front with the
// keys, Tab to the control, the key pressed.
struct MainCommand
{
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* what;
    // Zero-based tab index, 0 to 2, brought to the front before the control is looked for.
    int page;
    // A function rather than a pointer, because the table is built before any test has created its
    // windows.
    std::function<QWidget*(TMainForm&)> control;
    Qt::Key key;
    // What the command left behind: the desktop's record of dialogs and the windows.
    std::function<void(generator_ui::GeneratorWindows&, FakeDesktop&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MainCommand. Failures then show the command's name instead of the raw bytes of the struct.
void PrintTo(const MainCommand& c, std::ostream* out)
{
    *out << c.what;
}

// Looks only at modal showings, by object name. Windows that are opened without showModal leave no
// such entry, which is why the rows for the resale offer and the table window test isVisible
// instead. It takes the desktop as an argument because the table's checks run outside the fixture.
bool shown(const FakeDesktop& desktop, const char* window)
{
    for (const FakeDesktop::Call& call : desktop.callsOf(QStringLiteral("showModal")))
        if (call.args.value(0) == QLatin1String(window))
            return true;
    return false;
}

// Some rows press Return in an entry field, others press a key on the button itself. Each row runs
// as a separate test with fresh windows and an empty call record, which is why its checks can
// expect exact counts.
const MainCommand MainCommands[] = {
    {"MakeWithReturnInPrice", 0, [](TMainForm& f) -> QWidget* { return f.TabSheet1->Price; },
        Qt::Key_Return,
        [](generator_ui::GeneratorWindows&, FakeDesktop& d) {
            EXPECT_TRUE(shown(d, "ResultForm"));
        }},
    {"MakeSubscriptionWithReturnInName", 1,
        [](TMainForm& f) -> QWidget* { return f.TabSheet2->Edit2; }, Qt::Key_Return,
        [](generator_ui::GeneratorWindows&, FakeDesktop& d) {
            EXPECT_TRUE(shown(d, "ResultForm"));
        }},
    {"MakeCartWithEnterOnItsButton", 2,
        [](TMainForm& f) -> QWidget* { return f.TabSheet3->Button9; }, Qt::Key_Enter,
        [](generator_ui::GeneratorWindows&, FakeDesktop& d) {
            EXPECT_TRUE(shown(d, "ResultForm"));
        }},
    {"ClearWithSpace", 0, [](TMainForm& f) -> QWidget* { return f.TabSheet1->ClearButton; },
        Qt::Key_Space,
        [](generator_ui::GeneratorWindows& w, FakeDesktop& d) {
            // Means something only because the test body fills this field before the key is
            // pressed.
            EXPECT_TRUE(w.mainForm.TabSheet1->Name->text().isEmpty());
            EXPECT_FALSE(shown(d, "ResultForm"));
        }},
    {"ClearFormWithReturn", 2, [](TMainForm& f) -> QWidget* { return f.TabSheet3->Button10; },
        Qt::Key_Return,
        [](generator_ui::GeneratorWindows& w, FakeDesktop& d) {
            EXPECT_TRUE(w.mainForm.TabSheet3->Edit15->text().isEmpty());
            // Return in an entry field makes a button on the other pages. Here it is pressed on
            // Button10, so it must clear the page without also bringing up the result window.
            EXPECT_FALSE(shown(d, "ResultForm"));
        }},
    {"SaveWithReturn", 0, [](TMainForm& f) -> QWidget* { return f.TabSheet1->SaveButton; },
        Qt::Key_Return,
        [](generator_ui::GeneratorWindows&, FakeDesktop& d) {
            // No file name is queued in the desktop's answers, so the row checks that the dialog
            // was asked for and not that anything was written.
            EXPECT_EQ(d.callsOf("saveFileName").size(), 1u);
        }},
    {"LoadWithSpace", 1, [](TMainForm& f) -> QWidget* { return f.TabSheet2->Button2; },
        Qt::Key_Space,
        [](generator_ui::GeneratorWindows&, FakeDesktop& d) {
            EXPECT_EQ(d.callsOf("openFileName").size(), 1u);
        }},
    {"HelpWithReturn", 0, [](TMainForm& f) -> QWidget* { return f.Button3; }, Qt::Key_Return,
        [](generator_ui::GeneratorWindows&, FakeDesktop& d) { EXPECT_TRUE(shown(d, "HelpForm")); }},
    {"ResaleRightsWithReturn", 1, [](TMainForm& f) -> QWidget* { return f.TabSheet2->Button15; },
        Qt::Key_Return,
        [](generator_ui::GeneratorWindows& w, FakeDesktop&) {
            EXPECT_TRUE(w.form2.isVisible());
            // The offer must come up alongside the main window and not replace it.
            EXPECT_TRUE(w.mainForm.isVisible());
        }},
    {"CancelSubscriptionWithSpace", 1,
        [](TMainForm& f) -> QWidget* { return f.TabSheet2->Button11; }, Qt::Key_Space,
        [](generator_ui::GeneratorWindows&, FakeDesktop& d) {
            const auto boxes = d.callsOf("inputBox");
            // Leaves only this lambda when it fails, which is enough to protect the index below;
            // the test body then carries on with its last check.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].args.value(0), "Cancel Subscription");
        }},
    {"ViewCartWithReturn", 2, [](TMainForm& f) -> QWidget* { return f.TabSheet3->Button12; },
        Qt::Key_Return,
        [](generator_ui::GeneratorWindows&, FakeDesktop& d) {
            const auto boxes = d.callsOf("inputBox");
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].args.value(0), "View Cart");
        }},
    {"TableWindowWithReturn", 0, [](TMainForm& f) -> QWidget* { return f.TableButton; },
        Qt::Key_Return,
        [](generator_ui::GeneratorWindows& w, FakeDesktop&) {
            EXPECT_TRUE(w.tableWindow.isVisible());
        }},
    {"ExitWithSpace", 2, [](TMainForm& f) -> QWidget* { return f.Button4; }, Qt::Key_Space,
        [](generator_ui::GeneratorWindows& w, FakeDesktop&) {
            EXPECT_FALSE(w.mainForm.isVisible());
        }},
};

// Joins the focused main window of the base fixture with one row of the table. SetUp is inherited,
// so every command starts from the same page and field.
class MainCommandTest : public MainWindowKeyboardTest,
                        public ::testing::WithParamInterface<MainCommand>
{
};

TEST_P(MainCommandTest, RunsFromTheKeyboard)
{
    const MainCommand& command = GetParam();
    TMainForm& form = mainForm();
    // Something to clear on every page.
    form.TabSheet1->Name->setText("item");
    // The text is set directly, without keystrokes, so preparing it does not move the focus the
    // keyboard walk depends on.
    form.TabSheet3->Edit15->setText("item");
    showPageByKeys(form.PageControl1, command.page);
    QWidget* control = command.control(form);
    ASSERT_TRUE(tabTo(control)) << "Tab never reaches " << control->objectName().toStdString();
    // Sent to the control that really has the focus, as a key press would be, once tabTo has
    // confirmed that Tab leads there.
    QTest::keyClick(QApplication::focusWidget(), command.key);
    command.check(*windows, desktop);
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

// Names each instance after its command, for example
// MainWindow/MainCommandTest.RunsFromTheKeyboard/ClearWithSpace, so one command can be picked with
// a test filter. Without the function the names would end in plain indexes that shift when a row
// is inserted.
INSTANTIATE_TEST_SUITE_P(MainWindow, MainCommandTest, ::testing::ValuesIn(MainCommands),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
