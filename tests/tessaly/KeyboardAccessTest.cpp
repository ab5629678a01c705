// tessaly's two windows with the keyboard alone, and as a screen reader hears them: every
// control Tab reaches has a name of its own, and every command can be reached with Tab and run
// with a key.
#include "tests/support/KeyboardAudit.h"
#include "tests/support/TableWindowAudit.h"
#include "tests/support/TableWindowWait.h"
#include "tests/tessaly/DesignerTestSupport.h"

#include "tessaly/ColorSwatch.h"
#include "tessaly/PageTableWindow.h"
#include "tessaly/SkyButton.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Works both windows through key presses and checks where the focus goes, what each control is
// called and what its key does. SetUp leaves the main window active with the focus in its first
// field, and from there the tests show a page, press Tab until a control is reached and send the
// key to it. The single commands of the main window are rows of one table, which a parameterised
// test runs in the same fixed order: show the page, prepare, Tab, key, check. Other tests walk
// whole Tab chains or follow cases the table does not fit.
class KeyboardTest : public DesignerTest
{
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        // Qt reports a focus widget only while its window is active. A fatal failure here also
        // keeps the test body from running with keys that would go nowhere.
        ASSERT_TRUE(activate(&form1()));
        form1().Edit1->setFocus(Qt::TabFocusReason);
    }
};

// Every control Tab reaches, on each page of the main window and in the Source Code window, has
// a name, and no two share one within their window.
TEST_F(KeyboardTest, EveryFocusStopHasANameOfItsOwn)
{
    struct Walk
    {
        const char* window;
        std::vector<QWidget*> stops;
    };
    std::vector<Walk> walks;

    std::vector<QWidget*> mainWindow;
    // Tab does not enter the controls of a page that is hidden, so each page is brought to the
    // front and walked by itself; the stops are then judged together as one window.
    for (int page : {0, 1}) {
        showPageByKeys(form1().PageControl1, page);
        const std::vector<QWidget*> chain = focusChain(QApplication::focusWidget());
        // A null last entry marks a walk that never returned to its start, for example because a
        // control keeps Tab to itself.
        ASSERT_TRUE(chain.back()) << "Tab does not come round on page " << page;
        mainWindow.insert(mainWindow.end(), chain.begin(), chain.end());
    }
    walks.push_back({"Velmora", mainWindow});

    form2().ShowSource("<html></html>");
    // The main window was active until now, and the walk needs the focus in this one.
    ASSERT_TRUE(activate(&form2()));
    const std::vector<QWidget*> source = focusChain(form2().Memo1);
    ASSERT_TRUE(source.back()) << "Tab does not come round in the Source Code window";
    walks.push_back({"Source Code", source});

    for (const Walk& walk : walks)
        expectNamedAndUnique(walk.window, walk.stops);
    // The new stops were reached, so they were checked too.
    EXPECT_TRUE(
        mainWindow.end() != std::find(mainWindow.begin(), mainWindow.end(), form1().SpeedButton1));
    EXPECT_TRUE(
        mainWindow.end() != std::find(mainWindow.begin(), mainWindow.end(), form1().Shape3));
}

TEST_F(KeyboardTest, TableWindowIsWalkedByTabWithEveryStopNamed)
{
    form1().Edit5->setText(writeFile("shop.html", "<h1>%name%</h1>"));
    // The answer is queued before the button that asks for a file is clicked, since the fake
    // desktop replies from this list. The file holds a heading and one item, "Lamp".
    desktop.openAnswers.push_back(writeFile("items.csv", "Name\nLamp\n"));
    showPageByKeys(form1().PageControl1, 1);
    ASSERT_TRUE(tabTo(form1().TableButton));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    adpage::PageTableWindow* window = &tableWindow();
    ASSERT_TRUE(window && window->isVisible());
    QTest::mouseClick(window->TableButton, Qt::LeftButton);
    // The table need not be there as soon as the click returns, so the walk starts only once it
    // has been loaded.
    ASSERT_TRUE(waitForTable(*window));
    window->setFolder(folder.filePath("pages"));
    expectTableWindowByKeyboard(*window, {window->TemplateEdit, window->TemplateButton});
}

TEST_F(KeyboardTest, NamesSayWhatTheControlsAreAndTheSwatchesTheirColour)
{
    // The expected name is the whole text a screen reader is given, so a changed label or a
    // missing colour value fails its row.
    const struct
    {
        QWidget* control;
        const char* name;
    } cases[] = {
        {form1().PageControl1, "Velmora pages"},
        {form1().PageControl1->tabBar(), "Settings"}, // the page in front, as Qt names it
        {form1().Edit1, "Name of Item:"},             // from the label beside it
        {form1().Memo2, "Description:"},
        {form1().Edit9, "Address of the image to show on page"},
        {form1().ComboBox1, "Links of other images"},
        {form1().ComboBox1->lineEdit(), "Selected link"},
        {form1().Edit7, "New link of another image"},
        {form1().Edit6, "Address of the background image"},
        {form1().Edit5, "Path to Template:"},
        {form1().SpeedButton1, "Browse"},
        {form1().Shape1, "Background colour, #FFFFFF"},
        {form1().Shape2, "Text colour, #FFFFFF"},
        {form1().Shape3, "Link colour, #FFFFFF"},
        {form2().Memo1, "Page source"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenName(c.control), c.name) << c.control->objectName().toStdString();
    // The swatch and the add button must report the role of a button, or a listener would not
    // learn that they can be pressed.
    EXPECT_EQ(spokenRole(form1().Shape1), QAccessible::Button);
    EXPECT_EQ(spokenRole(form1().SpeedButton3), QAccessible::Button);

    // A new colour is heard at once, whether it came from the dialog or was cancelled back.
    form1().Shape1->setColor(QColor(0xFF, 0xF8, 0xE7));
    // The name spells the colour in upper-case hex, two digits for each part: 0xFF, 0xF8 and 0xE7
    // give #FFF8E7.
    EXPECT_EQ(spokenName(form1().Shape1), "Background colour, #FFF8E7");
}

// What a command of the table works on: the two windows, the scripted desktop and the test's
// folder.
struct Setting
{
    // References, so a Setting must not outlive the test whose windows it names.
    FakeDesktop& desktop;
    adpage::TForm1& form1;
    adpage::TForm2& form2;
    // The table's functions stand outside the fixture, so its helpers are handed to them as
    // function objects.
    std::function<QString(const QString&, const QByteArray&)> writeFile;
    // Holds no value as long as no page has been written.
    std::function<std::optional<QByteArray>()> output;
};

// One command of the main window, run from the keyboard: Tab to the control, press the key.
struct KeyCommand
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* what;
    int page;
    // May be null when the command needs nothing set up; it runs after the page is shown and
    // before Tab is pressed.
    std::function<void(Setting&)> prepare;
    // A function and not a pointer, because the table is built before any window exists.
    std::function<QWidget*(adpage::TForm1&)> control;
    Qt::Key key;
    std::function<void(Setting&)> check;
};

// GoogleTest finds this through the type's namespace and prints the row by name instead of dumping
// its bytes.
void PrintTo(const KeyCommand& c, std::ostream* out)
{
    *out << c.what;
}

// Puts the links straight into the list, so that a row tests only its own command and not the
// adding as well.
void addLinks(Setting& s, const QStringList& links)
{
    for (const QString& link : links)
        s.form1.ComboBox1->addItem(link);
}

// The swatch's dialog opened on its white, OK took the new colour into the swatch, its colour
// text and its name.
void checkSwatch(Setting& s, adpage::ColorSwatch* swatch, const char* name,
    std::string adpage::AdSettings::*text)
{
    const auto dialogs = s.desktop.callsOf("chooseColor");
    // Exactly one dialog: a key that opened it twice, or not at all, stops the checks here.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].args, QStringList{"#ffffff"});
    EXPECT_EQ(swatch->color(), QColor(0x12, 0x34, 0x56));
    // The member pointer picks which of the three colour texts is read, so a swatch wired to
    // another one's setting fails.
    EXPECT_EQ(s.form1.readAdSettings().*text, "#123456");
    EXPECT_EQ(spokenName(swatch), name);
}

// Must run before the key is pressed, because the dialog takes its answer from this list.
void answerColour(Setting& s)
{
    s.desktop.colorAnswers = {QColor(0x12, 0x34, 0x56)};
}

// Return, Space and the keypad's Enter, which Qt reports as a key of its own, are spread over the
// rows, as are the commands of both pages.
const KeyCommand Commands[] = {
    {"BuildWithReturn", 1,
        [](Setting& s) { s.form1.Edit5->setText(s.writeFile("t.html", "<p>page</p>")); },
        [](adpage::TForm1& f) -> QWidget* { return f.CHButton1; }, Qt::Key_Return,
        [](Setting& s) {
            EXPECT_TRUE(s.form2.isVisible());
            // The template has no placeholder and no line break, so the page must equal it byte
            // for byte.
            EXPECT_EQ(s.output(), QByteArray("<p>page</p>"));
        }},
    {"ExitWithSpace", 0, nullptr, [](adpage::TForm1& f) -> QWidget* { return f.CHButton2; },
        Qt::Key_Space, [](Setting& s) { EXPECT_FALSE(s.form1.isVisible()); }},
    {"EnterInTheLinkFieldAdds", 1,
        [](Setting& s) {
            addLinks(s, {"first"});
            s.form1.Edit7->setText("second");
        },
        [](adpage::TForm1& f) -> QWidget* { return f.Edit7; }, Qt::Key_Return,
        [](Setting& s) {
            // "first" was there before, which shows that the new link goes to the end and replaces
            // nothing.
            EXPECT_EQ(items(*s.form1.ComboBox1), QStringList({"first", "second"}));
            EXPECT_TRUE(s.form1.Edit7->text().isEmpty());
        }},
    {"AddWithSpace", 1, [](Setting& s) { s.form1.Edit7->setText("link"); },
        [](adpage::TForm1& f) -> QWidget* { return f.SpeedButton3; }, Qt::Key_Space,
        [](Setting& s) { EXPECT_EQ(items(*s.form1.ComboBox1), QStringList({"link"})); }},
    {"DeleteKeyOnTheListRemovesTheSelectedLink", 1,
        [](Setting& s) {
            addLinks(s, {"first", "second", "third"});
            // The middle link is chosen, so removing the first or the last by mistake would show:
            // index 1 leaves "first" and "third".
            s.form1.ComboBox1->setCurrentIndex(1);
        },
        [](adpage::TForm1& f) -> QWidget* { return f.ComboBox1; }, Qt::Key_Delete,
        [](Setting& s) {
            EXPECT_EQ(items(*s.form1.ComboBox1), QStringList({"first", "third"}));
        }},
    {"DeleteWithReturn", 1,
        [](Setting& s) {
            addLinks(s, {"first", "second"});
            s.form1.ComboBox1->setCurrentIndex(0);
        },
        [](adpage::TForm1& f) -> QWidget* { return f.SpeedButton4; }, Qt::Key_Return,
        [](Setting& s) { EXPECT_EQ(items(*s.form1.ComboBox1), QStringList({"second"})); }},
    {"BrowseWithReturn", 1,
        [](Setting& s) { s.desktop.openAnswers = {QString("/templates/shop.html")}; },
        [](adpage::TForm1& f) -> QWidget* { return f.SpeedButton1; }, Qt::Key_Return,
        [](Setting& s) { EXPECT_EQ(s.form1.Edit5->text(), "/templates/shop.html"); }},
    {"BackgroundSwatchWithSpace", 1, answerColour,
        [](adpage::TForm1& f) -> QWidget* { return f.Shape1; }, Qt::Key_Space,
        [](Setting& s) {
            checkSwatch(s, s.form1.Shape1, "Background colour, #123456",
                &adpage::AdSettings::backgroundColor);
        }},
    {"TextSwatchWithReturn", 1, answerColour,
        [](adpage::TForm1& f) -> QWidget* { return f.Shape2; }, Qt::Key_Return,
        [](Setting& s) {
            checkSwatch(s, s.form1.Shape2, "Text colour, #123456", &adpage::AdSettings::textColor);
        }},
    {"LinkSwatchWithEnter", 1, answerColour, [](adpage::TForm1& f) -> QWidget* { return f.Shape3; },
        Qt::Key_Enter,
        [](Setting& s) {
            checkSwatch(s, s.form1.Shape3, "Link colour, #123456", &adpage::AdSettings::linkColor);
        }},
};

// Takes the start focus from KeyboardTest and adds only the table row as its parameter.
class KeyCommandTest : public KeyboardTest, public ::testing::WithParamInterface<KeyCommand>
{
};

TEST_P(KeyCommandTest, RunsFromTheKeyboard)
{
    const KeyCommand& command = GetParam();
    Setting setting{desktop, form1(), form2(),
        [this](const QString& name, const QByteArray& bytes) { return writeFile(name, bytes); },
        [this] { return output(); }};
    // The page comes first, since Tab cannot reach a control on a hidden page.
    showPageByKeys(form1().PageControl1, command.page);
    if (command.prepare)
        command.prepare(setting);
    QWidget* control = command.control(form1());
    // Fatal, because the key would otherwise go to whichever control Tab stopped at.
    ASSERT_TRUE(tabTo(control)) << "Tab never reaches " << control->objectName().toStdString();
    // Sent to the widget that holds the focus, as a real keyboard would, and not directly to the
    // wanted control.
    QTest::keyClick(QApplication::focusWidget(), command.key);
    command.check(setting);
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

// Names each test after its row, such as
// MainWindow/KeyCommandTest.RunsFromTheKeyboard/BuildWithReturn.
INSTANTIATE_TEST_SUITE_P(MainWindow, KeyCommandTest, ::testing::ValuesIn(Commands),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(KeyboardTest, DeleteInTheListsFieldEditsTextOnceTheUserHasChangedIt)
{
    showPageByKeys(form1().PageControl1, 1);
    form1().ComboBox1->addItem("first");
    form1().ComboBox1->setCurrentIndex(0);
    ASSERT_TRUE(tabTo(form1().ComboBox1));
    QLineEdit* field = form1().ComboBox1->lineEdit();
    // Moves the cursor to the front and drops any selection, so the next key adds a letter instead
    // of replacing the text.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_X); // the field no longer shows the link as chosen
    QTest::keyClick(field, Qt::Key_Delete);
    // "first" became "xfirst", and Delete took the "f" after the cursor; the list itself is
    // untouched.
    EXPECT_EQ(field->text(), "xirst");
    EXPECT_EQ(items(*form1().ComboBox1), QStringList({"first"}));

    // With nothing selected Delete removes nothing either.
    form1().ComboBox1->setCurrentIndex(-1);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(items(*form1().ComboBox1), QStringList({"first"}));
}

TEST_F(KeyboardTest, DeleteInTheOpenListRemovesTheHighlightedLink)
{
    showPageByKeys(form1().PageControl1, 1);
    for (const char* link : {"first", "second", "third"})
        form1().ComboBox1->addItem(link);
    ASSERT_TRUE(tabTo(form1().ComboBox1));
    QTest::keyClick(form1().ComboBox1->lineEdit(), Qt::Key_Down, Qt::AltModifier); // opens it
    QAbstractItemView* list = form1().ComboBox1->view();
    ASSERT_TRUE(list->isVisible());
    // Moves only the highlight to "third". The box's own current link stays as it was, so Delete
    // has to go by the open list.
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(items(*form1().ComboBox1), QStringList({"first", "second"}));
}

TEST_F(KeyboardTest, SourceWindowSelectsAndCopiesFromTheKeyboard)
{
    form2().ShowSource("<p>all</p>");
    ASSERT_TRUE(activate(&form2()));
    form2().Memo1->setFocus(Qt::TabFocusReason);
    // Passes only if Tab leaves the text box instead of typing a tab into the source.
    ASSERT_TRUE(tabTo(form2().CHButton1));
    QTest::keyClick(form2().CHButton1, Qt::Key_Return); // "Select All"
    ASSERT_TRUE(tabTo(form2().CHButton2));
    QTest::keyClick(form2().CHButton2, Qt::Key_Space); // "Copy"
    // The copy takes what is selected, so this also proves that "Select All" reached the whole
    // text.
    EXPECT_EQ(desktop.clipboard, "<p>all</p>");
}

// A focused sky-blue button and a focused swatch show it: the focused one differs from the same
// control unfocused.
TEST_F(KeyboardTest, FocusedButtonsAndSwatchesDrawAFocusMark)
{
    showPageByKeys(form1().PageControl1, 1);
    // The element type is spelled out because the three controls have different classes, from
    // which no common type could be deduced.
    for (QWidget* control :
        std::initializer_list<QWidget*>{form1().CHButton1, form1().Shape2, form1().SpeedButton1}) {
        // Takes the focus away from the control before its first picture; otherwise the previous
        // round could leave it where it is needed absent.
        form1().Edit5->setFocus(Qt::TabFocusReason);
        const QImage unfocused = control->grab().toImage();
        ASSERT_TRUE(tabTo(control));
        const QImage focused = control->grab().toImage();
        // Any difference in the pixels is enough: the test asks that the focus can be seen, not
        // how it is drawn.
        EXPECT_NE(focused, unfocused) << control->objectName().toStdString();
    }
}

} // namespace
