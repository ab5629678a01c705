/*
 * Drives the generator's windows with synthetic mouse and key events and checks what they then
 * hold, show or ask of the desktop. Effects are read from two places: the widgets themselves, and
 * the fixture's desktop object, which records calls and runs the callbacks queued in whileModal
 * while a modal window is open. Such a callback has to be queued before the click that opens the
 * window. Expected markup is computed by the buttons functions from a SingleItemPage record
 * instead of being spelled out, so a test must first establish that the page and its record agree.
 */
#include "tests/quorvin/GeneratorWindowsFixture.h"

#include "buttons/CodeScrambler.h"
#include "buttons/SingleItemMarkup.h"
#include "platform/Text.h"

#include <Settings.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

using namespace generator_ui;

using buttons::SingleItemPage;

namespace {

// Types a filled-in page the way a user would, with characters that must reach the markup
// untouched: quotes, angle brackets, blanks at the ends, and 8-bit letters.
void fillPage(TMainForm& form)
{
    QTest::keyClicks(form.TabSheet1->Email, QStringLiteral("sales@example.com"));
    QTest::keyClicks(form.TabSheet1->Name, QStringLiteral(" Caf"));
    form.TabSheet1->Name->insert(QStringLiteral("\u00e9")); // no key of the test keyboard gives it
    // insert leaves the cursor behind the letter it put in, so these keys continue the same name,
    // and the blank at its end is typed like any other character.
    QTest::keyClicks(form.TabSheet1->Name, QStringLiteral(" \"Deluxe\" <set> & more "));
    QTest::keyClicks(form.TabSheet1->Number, QStringLiteral("A-17"));
    QTest::keyClicks(form.TabSheet1->Price, QStringLiteral("19.95"));
    QTest::keyClicks(form.TabSheet1->Success, QStringLiteral("http://example.com/thanks"));
    QTest::keyClicks(form.TabSheet1->Cancelled, QStringLiteral("http://example.com/sorry"));
    // The page's record names the chosen image by the object name of its radio button, which is
    // why filledPage carries the text "RadioButton7".
    QTest::mouseClick(form.TabSheet1->RadioButton7, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet1->Shipping, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet1->IncludeNote, Qt::LeftButton);
    QTest::keyClicks(form.TabSheet1->NoteTitle, QStringLiteral("Gift note"));
    QTest::mouseClick(form.TabSheet1->Black, Qt::LeftButton);
}

// The record that readPage must give after fillPage; change the two together. Fields that are not
// set here keep the defaults of SingleItemPage, so those defaults have to match what the untouched
// widgets report.
SingleItemPage filledPage()
{
    SingleItemPage page;
    page.email = "sales@example.com";
    // The accented letter is one byte here, E9 in Windows-1252, while the widget holds it as
    // U+00E9. The blank after it also ends the hex escape, which would otherwise swallow any hex
    // digits that follow.
    page.name = " Caf\xE9 \"Deluxe\" <set> & more ";
    page.number = "A-17";
    page.price = "19.95";
    page.success = "http://example.com/thanks";
    page.cancelled = "http://example.com/sorry";
    page.image = {"RadioButton7"};
    page.shipping = true;
    page.includeNote = true;
    page.noteTitle = "Gift note";
    page.background = buttons::Background::Black;
    return page;
}

} // namespace

// The start state is checked twice, through readPage and on the widgets directly, so that a widget
// whose state readPage does not report is covered as well.
TEST_F(GeneratorWindowsTest, StartsWithTheSingleItemPageInFrontAndEveryFieldAtItsStartValue)
{
    TMainForm& form = mainForm();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Tarvik's Corvane Generator");
    EXPECT_EQ(form.size(), QSize(499, 567));
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
    const QStringList tabs = {form.PageControl1->tabText(0), form.PageControl1->tabText(1),
        form.PageControl1->tabText(2)};
    EXPECT_EQ(
        tabs, (QStringList{"Single Item Generator", "Subscription Generator", "Shopping Cart"}));

    EXPECT_EQ(form.TabSheet1->readPage(), SingleItemPage::startUp());
    // findChildren descends into nested groups, so a field added to the page later is checked
    // without being listed here.
    for (const QLineEdit* field : form.TabSheet1->findChildren<QLineEdit*>())
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    for (const QCheckBox* box : form.TabSheet1->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    QStringList checked;
    for (const QRadioButton* radio : form.TabSheet1->findChildren<QRadioButton*>()) {
        if (radio->isChecked())
            checked << radio->objectName();
    }
    // Exactly one button of each of the two groups may be checked: the image choice and the
    // background. The comparison is ordered, so RadioButton1 has to be found before White.
    EXPECT_EQ(checked, (QStringList{"RadioButton1", "White"}));
    EXPECT_FALSE(resultForm().isVisible());
    EXPECT_FALSE(helpForm().isVisible());
    EXPECT_FALSE(form2().isVisible());

    // Tab goes from the e-mail field through the groups, the bottom row, Save and Load.
    QStringList order;
    // The focus chain is a ring through the whole window. The walk therefore skips widgets outside
    // the page instead of stopping at them, and ends when it is back at the e-mail field; the test
    // comes after the step because start and end are the same widget. Whether a widget is enabled
    // is not looked at, so OwnURL and NoteTitle are listed either way.
    QWidget* widget = form.TabSheet1->Email;
    do {
        // The currency list's own edit field, which has no name, goes with the list.
        if (widget->focusPolicy() & Qt::TabFocus && form.TabSheet1->isAncestorOf(widget)
            && !widget->objectName().isEmpty())
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != form.TabSheet1->Email);
    EXPECT_EQ(order.join(' ').toStdString(),
        "Email Name Number Price Success Cancelled RadioButton1 RadioButton2 RadioButton3 "
        "RadioButton4 RadioButton5 RadioButton6 RadioButton7 RadioButton8 RadioButton9 OwnURL "
        "Shipping Multiple IncludeNote NoteTitle White Black Currency Encrypt MakeButton "
        "ClearButton SaveButton LoadButton Button13");
}

TEST_F(GeneratorWindowsTest, MakeButtonShowsExactlyTheMarkupOrItsScramblingOfThePressAlone)
{
    TMainForm& form = mainForm();
    fillPage(form);
    ASSERT_EQ(form.TabSheet1->readPage(), filledPage());
    // Only valid as the expected text because the assertion before it has shown that the page on
    // screen equals this record.
    const std::string markup = buttons::BuildSingleItemMarkup(filledPage());

    QStringList shown;
    // Runs while the result window is open and appends its text. One callback serves one showing,
    // so four are queued for the four presses below, and the size of shown tells how many presses
    // have opened the window.
    const auto record = [&](QWidget*) { shown << resultForm().codeText(); };
    desktop.whileModal = {record, record, record, record};

    QTest::mouseClick(form.TabSheet1->MakeButton, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(platform::toWindows1252(shown.at(0)), markup);

    // A second press shows only its own text, not the first one's with it.
    form.TabSheet1->Name->setText(QStringLiteral("Other"));
    SingleItemPage second = filledPage();
    second.name = "Other";
    QTest::mouseClick(form.TabSheet1->MakeButton, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(platform::toWindows1252(shown.at(1)), buttons::BuildSingleItemMarkup(second));

    // Encrypted: the scrambler's output alone, continuing the run's one filler sequence.
    QTest::mouseClick(form.TabSheet1->Encrypt, Qt::LeftButton);
    second.encrypt = true;
    QTest::mouseClick(form.TabSheet1->MakeButton, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet1->MakeButton, Qt::LeftButton);
    // A scrambler that has produced nothing yet must match the window's at its first encrypted
    // press, so the two plain presses before it may not use up any filler. The two scramble calls
    // below have to stay in the order of the presses, since the second continues where the first
    // ended.
    buttons::CodeScrambler fresh;
    const std::string plain = buttons::BuildSingleItemMarkup(second);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(platform::toWindows1252(shown.at(2)), fresh.scramble(plain));
    EXPECT_EQ(platform::toWindows1252(shown.at(3)), fresh.scramble(plain));
    EXPECT_EQ(shown.at(3).indexOf(QStringLiteral("business")), -1);
    EXPECT_EQ(modalShowings("ResultForm"), 4);
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

// A table of keys is sent straight to the widgets and the result windows are counted after each.
// Enter from the keypad carries KeypadModifier and still counts as plain; Shift, Control and Alt
// do not.
TEST_F(GeneratorWindowsTest, PlainEnterInTheFieldsRunsMakeButtonAndOnAnotherButtonPressesIt)
{
    TMainForm& form = mainForm();
    QTest::keyClicks(form.TabSheet1->Price, QStringLiteral("5.00"));

    struct Case
    {
        QWidget* widget;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int showings; // result windows shown after the key
    };
    // The counts are running totals, so the order of the rows matters. The first five rows each
    // open one more window, from 1 to 5, and the last four must leave the total at 5. A row
    // inserted among the first five shifts the numbers of those after it.
    const Case cases[] = {
        {form.TabSheet1->Price, Qt::Key_Return, Qt::NoModifier, 1},
        {form.TabSheet1->Price, Qt::Key_Enter, Qt::KeypadModifier, 2},
        {form.TabSheet1->Email, Qt::Key_Return, Qt::NoModifier, 3},
        {form.TabSheet1->Encrypt, Qt::Key_Return, Qt::NoModifier, 4},
        {form.TabSheet1->RadioButton1, Qt::Key_Return, Qt::NoModifier, 5},
        {form.TabSheet1->Price, Qt::Key_Return, Qt::ShiftModifier, 5},
        {form.TabSheet1->Price, Qt::Key_Return, Qt::ControlModifier, 5},
        {form.TabSheet1->Price, Qt::Key_Return, Qt::AltModifier, 5},
        {form.TabSheet1->Price, Qt::Key_Escape, Qt::NoModifier, 5},
    };
    for (const Case& c : cases) {
        QTest::keyClick(c.widget, c.key, c.modifiers);
        EXPECT_EQ(modalShowings("ResultForm"), c.showings)
            << c.widget->objectName().toStdString() << " key " << c.key << " mod " << c.modifiers;
    }
    // This also shows that Return on the Encrypt box did not tick it: with the box ticked the
    // window would hold scrambled text and differ from the plain markup.
    EXPECT_EQ(platform::toWindows1252(resultForm().codeText()),
        buttons::BuildSingleItemMarkup(form.TabSheet1->readPage()));

    // Enter with the focus on "Clear" clears the page instead of building a button.
    QTest::keyClick(form.TabSheet1->ClearButton, Qt::Key_Return);
    EXPECT_EQ(modalShowings("ResultForm"), 5);
    EXPECT_EQ(form.TabSheet1->readPage(), SingleItemPage::cleared());

    // Escape closes nothing either.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(GeneratorWindowsTest, ClearAfterOwnImageAddressAndBlackSelectsTheFirstPresetAndWhite)
{
    TMainForm& form = mainForm();
    QTest::mouseClick(form.TabSheet1->RadioButton9, Qt::LeftButton);
    QTest::keyClicks(form.TabSheet1->OwnURL, QStringLiteral("http://example.com/my-button.png"));
    QTest::mouseClick(form.TabSheet1->Black, Qt::LeftButton);
    QTest::keyClicks(form.TabSheet1->Name, QStringLiteral("Anything"));
    // Without these two preconditions the checks after Clear could pass on a page that had never
    // left its start state.
    ASSERT_TRUE(form.TabSheet1->RadioButton9->isChecked());
    ASSERT_TRUE(form.TabSheet1->Black->isChecked());
    // Gives the result window a text that Clear could destroy, so that finding it again at the end
    // proves that Clear leaves that window alone.
    resultForm().setCodeText(QStringLiteral("earlier code"));

    QTest::mouseClick(form.TabSheet1->ClearButton, Qt::LeftButton);

    EXPECT_TRUE(form.TabSheet1->RadioButton1->isChecked());
    EXPECT_FALSE(form.TabSheet1->RadioButton9->isChecked());
    EXPECT_TRUE(form.TabSheet1->OwnURL->text().isEmpty());
    EXPECT_TRUE(form.TabSheet1->White->isChecked());
    EXPECT_FALSE(form.TabSheet1->Black->isChecked());
    EXPECT_EQ(form.TabSheet1->readPage(), SingleItemPage::cleared());
    EXPECT_EQ(resultForm().codeText(), "earlier code");
    EXPECT_EQ(modalShowings("ResultForm"), 0);
}

TEST_F(GeneratorWindowsTest, HelpIsShownModallyAndClosedByOk)
{
    bool shownWhileBlocked = false;
    // The callback runs while the help window is open, the one moment at which its visibility can
    // be seen and its button pressed. Once the click on Button3 has returned, the window is hidden
    // again.
    desktop.whileModal.push_back([&](QWidget* window) {
        shownWhileBlocked = window == &helpForm() && window->isVisible();
        QTest::mouseClick(helpForm().Button1, Qt::LeftButton);
    });
    QTest::mouseClick(mainForm().Button3, Qt::LeftButton);

    EXPECT_EQ(modalShowings("HelpForm"), 1);
    EXPECT_TRUE(shownWhileBlocked);
    EXPECT_FALSE(helpForm().isVisible());
    EXPECT_EQ(helpForm().windowTitle(), "Corvane Generator Help");
    const QStringList lines = THelpForm::helpText().split('\n');
    EXPECT_EQ(lines.value(0), "Corvane Generator");
    // Holds for each line of the text as written, before any wrapping by the window: 96 characters
    // pass, 97 fail.
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 96) << line.toStdString();
}

// Encrypt Code only scrambles the markup: the help must not promise a seller that the button's
// details, the price among them, are out of a buyer's reach.
TEST_F(GeneratorWindowsTest, HelpSaysABuyerCanStillChangeTheScrambledPrice)
{
    const QString shown = helpForm().RichEdit1->toPlainText();
    const QStringList paragraphs = shown.split(QStringLiteral("\n\n"));
    const auto encrypt = std::find_if(paragraphs.begin(), paragraphs.end(),
        [](const QString& paragraph) { return paragraph.startsWith("It can also encrypt"); });
    // Stops the test when the paragraph is not found, because the end iterator must not be
    // dereferenced below.
    ASSERT_NE(encrypt, paragraphs.end()) << shown.toStdString();
    // The paragraph may be wrapped in the middle of a phrase, so its line breaks become blanks
    // before phrases such as "change the price" are searched for.
    const QString sentence = QString(*encrypt).replace('\n', ' ');
    EXPECT_FALSE(sentence.contains("nobody")) << sentence.toStdString();
    EXPECT_TRUE(sentence.contains("change the price")) << sentence.toStdString();
    EXPECT_TRUE(shown.contains("Tick \"Encrypt Code\" to have the code secured."));
}

TEST_F(GeneratorWindowsTest, GetResaleRightsTwiceGivesOneWindowThatOpensTheOffer)
{
    QTest::mouseClick(mainForm().TabSheet1->Button13, Qt::LeftButton);
    QTest::mouseClick(mainForm().TabSheet1->Button13, Qt::LeftButton);

    // Counting visible windows by title catches a second window created beside the first, which
    // form2() alone would not reveal.
    int open = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        open += window->isVisible() && window->windowTitle() == "Get Resale Rights!" ? 1 : 0;
    EXPECT_EQ(open, 1);
    EXPECT_TRUE(form2().isVisible());
    // The offer is a tool window that does not block the main window, which is what lets the
    // second click above reach Button13 while the offer is open.
    EXPECT_TRUE(form2().windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(form2().isModal());
    EXPECT_TRUE(desktop.callsOf("showModal").empty());

    QTest::mouseClick(form2().Button1, Qt::LeftButton);
    const auto opened = desktop.callsOf("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.value(0).toStdString(), settings::ResaleOfferUrl);
    EXPECT_TRUE(form2().isVisible());
}

// Runs the real event loop, because the exit code that the Exit button leads to is only seen as
// the return value of exec.
TEST_F(GeneratorWindowsTest, ExitEndsTheProgramWithThePromotionalWindowOpen)
{
    QTest::mouseClick(mainForm().TabSheet1->Button13, Qt::LeftButton);
    ASSERT_TRUE(form2().isVisible());

    // The click waits for the first turn of the event loop: a request to quit that is made before
    // exec runs has no effect, and exec would then go on.
    QTimer::singleShot(0, [this] { QTest::mouseClick(mainForm().Button4, Qt::LeftButton); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // If Exit fails to end the loop, the watchdog does so after 10 seconds with code 99, so the
    // test fails on the exit code instead of hanging.
    watchdog.start(10000);
    const int exitCode = QApplication::exec();

    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(mainForm().isVisible());
    EXPECT_FALSE(form2().isVisible());
    EXPECT_TRUE(desktop.calls.empty()); // nothing asked, nothing saved
}
