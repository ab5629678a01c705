// "Build Page" through real files, and the Source Code window's "Select All" and "Copy".
#include "tests/adpage/DesignerTestSupport.h"

#include "adpage/ColorSwatch.h"
#include "adpage/SkyButton.h"
#include "platform/Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Every placeholder, line breaks of all three kinds, and text that must stay as it is.
const QByteArray Template = "<html>\n<head><title>%name%</title></head>\n%body%\n"
                            "<h1>%name%</h1>\r\n<p>%description%</p>\r"
                            "<p>Shipping: %shipping%, condition: %condition%, mail %email%</p>\n"
                            "%picture% %picture% %picture%\n<a href=\"%auction%\">More</a>\n"
                            "%image%\n%NAME% stays</body></html>";

// Template as fillIn's values fill it. All three kinds of line break become CR LF, two picture
// links leave the third %picture% empty behind its space, and %NAME% stays because placeholders
// are case-sensitive. The literal is split after \x80 because the 5 is a hex digit and would be
// read into the escape.
const QByteArray Page = "<html>\r\n<head><title>Caf\xe9 \x80"
                        "5</title></head>\r\n"
                        "<body bgcolor=\"#FF0000\" text=\"\" link=\"\">\r\n"
                        "<h1>Caf\xe9 \x80"
                        "5</h1>\r\n<p>Line one\r\nLine <b>two</b></p>\r\n"
                        "<p>Shipping: Free, condition: New, mail me@example.com</p>\r\n"
                        "a.jpg b.jpg \r\n<a href=\"http://auctions.example/?u=me&x=1\">More</a>\r\n"
                        "<img border=\"0\" src=\"top.jpg\">\r\n%NAME% stays</body></html>";

// sourceText gives Unicode text, so the expected bytes have to be decoded before the two are
// compared: byte 0x80 becomes the euro sign and 0xE9 the accented e.
QString decoded(const QByteArray& bytes)
{
    return platform::fromWindows1252(std::string_view(bytes.constData(), bytes.size()));
}

class BuildPageTest : public DesignerTest
{
protected:
    // Fills both pages as a user would: typing, adding links, ticking, picking a colour.
    void fillIn(const QString& templatePath)
    {
        adpage::TForm1& f = form1();
        typeText(f.Edit1, QString::fromUtf8("Caf\u00e9 \u20ac5"));
        f.Memo2->setPlainText("Line one\nLine <b>two</b>");
        QTest::keyClicks(f.Edit2, "Free");
        QTest::keyClicks(f.Edit3, "New");
        QTest::keyClicks(f.Edit4, "me@example.com");

        // The second tab is brought to the front before its controls are used, because simulated
        // clicks are meant for widgets on view.
        f.PageControl1->setCurrentWidget(f.TabSheet2);
        f.CheckBox2->setChecked(true);
        QTest::keyClicks(f.Edit9, "top.jpg");
        // keyClicks adds to what a field already holds, so the page gets "a.jpg b.jpg" only if
        // each click on the button leaves Edit7 ready for a fresh link.
        for (const char* link : {"a.jpg", "b.jpg"}) {
            QTest::keyClicks(f.Edit7, link);
            QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
        }
        QTest::keyClicks(f.Edit8, "http://auctions.example/?u=me&x=1");
        // The answer must be queued before the click that asks for a colour. Red comes out as
        // bgcolor="#FF0000"; the text and link colours are never picked, so Page has them empty.
        desktop.colorAnswers = {QColor(255, 0, 0)};
        QTest::mouseClick(f.Shape1, Qt::LeftButton);
        f.Edit5->setText(templatePath);
    }

    // The tests look at the file and the window straight after this click, so they rely on the
    // whole build running inside it.
    void build() { QTest::mouseClick(form1().CHButton1, Qt::LeftButton); }
};

TEST_F(BuildPageTest, BuildShowsThePageAndWritesTheSameBytes)
{
    fillIn(writeFile("shop.htm", Template));
    build();

    EXPECT_EQ(output(), Page);
    ASSERT_TRUE(form2().isVisible());
    EXPECT_EQ(form2().sourceText(), decoded(Page));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form2()));
    EXPECT_TRUE(desktop.callsOf("message").empty());
    EXPECT_TRUE(desktop.callsOf("showError").empty());
    // The window says where the page went, in a field the user can select and copy from with
    // the keyboard but not change.
    EXPECT_EQ(form2().PageLocationLabel->text(), "Page written to:");
    EXPECT_EQ(form2().PageLocation->text(), outputPath());
    EXPECT_TRUE(form2().PageLocation->isVisible());
    // Emptied first, so that finding the path there later proves that Ctrl+C copied it.
    QApplication::clipboard()->clear();
    form2().PageLocation->setFocus();
    // Everything is selected before the cut and the delete, which would otherwise have nothing to
    // remove and would prove nothing about the field being read-only.
    QTest::keyClick(form2().PageLocation, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form2().PageLocation, Qt::Key_X, Qt::ControlModifier); // no cut: read-only
    QTest::keyClick(form2().PageLocation, Qt::Key_Delete);
    QTest::keyClick(form2().PageLocation, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(form2().PageLocation->text(), outputPath());
    EXPECT_EQ(QApplication::clipboard()->text(), outputPath());
    // The template is only read.
    QFile original(folder.filePath("shop.htm"));
    // Opened without the Text flag, so line breaks are not translated and the comparison is byte
    // for byte.
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), Template);
}

TEST_F(BuildPageTest, SecondBuildReplacesTheShownPageAndTheFile)
{
    fillIn(writeFile("shop.htm", Template));
    build();
    // This edit must be gone after the second build, which shows that the text box is replaced and
    // not added to.
    form2().Memo1->appendPlainText("edited by the user");

    writeFile("short.htm", "<p>%name%</p>\n");
    form1().Edit1->setText("Lamp");
    form1().Edit5->setText(folder.filePath("short.htm"));
    build();

    EXPECT_EQ(output(), QByteArray("<p>Lamp</p>\r\n")); // nothing of the longer page is left
    EXPECT_EQ(form2().sourceText(), "<p>Lamp</p>\r\n");
}

TEST_F(BuildPageTest, ClosedSourceWindowComesBackWithTheNextBuild)
{
    const QString path = writeFile("shop.htm", "<b>%name%</b>");
    form1().Edit5->setText(path);
    form1().Edit1->setText("one");
    build();
    ASSERT_TRUE(form2().isVisible());
    // The window object has to outlive its closing, since the next build shows it again with the
    // new page.
    ASSERT_TRUE(form2().close());
    ASSERT_FALSE(form2().isVisible());
    EXPECT_TRUE(form1().isVisible()); // closing it only hid it

    form1().Edit1->setText("two");
    build();
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(form2().sourceText(), "<b>two</b>");
    EXPECT_EQ(output(), QByteArray("<b>two</b>"));
}

// The path is a function because the cases are created before any test has its temporary folder;
// each test calls it with its own.
struct NoTemplateCase
{
    const char* what;
    QString (*path)(const QTemporaryDir&);
};

// GoogleTest finds this by argument type and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const NoTemplateCase& c, std::ostream* out)
{
    *out << c.what;
}

// BuildPageTest already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class NoTemplateTest : public BuildPageTest, public ::testing::WithParamInterface<NoTemplateCase>
{
};

TEST_P(NoTemplateTest, ShowsTheMessageAndTouchesNeitherTheWindowNorTheFile)
{
    form1().Edit5->setText(GetParam().path(folder));
    build();

    const auto messages = desktop.callsOf("message");
    // An ASSERT, because the next lines index the first message and must not run when there is
    // none.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].args,
        QStringList({"You must select a template", "Error",
            QString::number(static_cast<int>(platform::MessageIcon::Error))}));
    EXPECT_EQ(messages[0].parent, &form1());
    EXPECT_FALSE(form2().isVisible());
    EXPECT_FALSE(output().has_value());

    // After a good build, a build without a template leaves its page in place.
    fillIn(writeFile("shop.htm", Template));
    build();
    form1().Edit5->setText(GetParam().path(folder));
    build();
    // One message from the first build and one from the last: the good build in between adds none.
    EXPECT_EQ(desktop.callsOf("message").size(), 2u);
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(form2().sourceText(), decoded(Page));
    EXPECT_EQ(output(), Page);
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in the case.
// The case names end up in the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, NoTemplateTest,
    ::testing::Values(NoTemplateCase{"Empty", [](const QTemporaryDir&) { return QString(); }},
        NoTemplateCase{"Folder", [](const QTemporaryDir& dir) { return dir.path(); }},
        NoTemplateCase{
            "MissingFile", [](const QTemporaryDir& dir) { return dir.filePath("missing.htm"); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BuildPageTest, UnwritableOutputStillShowsThePageAndNamesFileAndReason)
{
    // The output folder's path runs through a file, so ebay.html cannot be created.
    const QString notAFolder = writeFile("plain-file", "x");
    start(notAFolder);
    form1().Edit5->setText(writeFile("shop.htm", "<i>%name%</i>"));
    form1().Edit1->setText("Vase");
    build();

    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(form2().sourceText(), "<i>Vase</i>");
    const auto errors = desktop.callsOf("showError");
    ASSERT_EQ(errors.size(), 1u);
    const QString message = errors[0].args[0];
    const QString named = "Cannot create file " + notAFolder + "/ebay.html: ";
    EXPECT_TRUE(message.startsWith(named)) << message.toStdString();
    // The reason is the system's own wording, so the test only checks that something follows the
    // colon.
    EXPECT_GT(message.size(), named.size()) << "no reason given";
    EXPECT_TRUE(desktop.callsOf("message").empty());
    EXPECT_EQ(form2().PageLocationLabel->text(), "Page not written:");
    EXPECT_EQ(form2().PageLocation->text(), notAFolder + "/ebay.html");
}

TEST_F(BuildPageTest, AFailedBuildAfterAGoodOneNoLongerSaysThePageWasWritten)
{
    form1().Edit5->setText(writeFile("shop.htm", "<i>%name%</i>"));
    build();
    ASSERT_EQ(form2().PageLocationLabel->text(), "Page written to:");

    // ebay.html becomes a folder: the next build cannot replace it.
    ASSERT_TRUE(QFile::remove(outputPath()));
    // The file had to be removed first, since mkdir fails where the name is taken. A folder of
    // that name then makes writing the page fail while the path stays the same.
    ASSERT_TRUE(QDir(folder.path()).mkdir("ebay.html"));
    build();
    EXPECT_EQ(desktop.callsOf("showError").size(), 1u);
    EXPECT_EQ(form2().PageLocationLabel->text(), "Page not written:");
    EXPECT_EQ(form2().PageLocation->text(), outputPath());
}

TEST_F(BuildPageTest, SelectAllThenCopyPutsTheWholePageOnTheClipboard)
{
    fillIn(writeFile("shop.htm", Template));
    build();
    // A widget has the focus only while its window is active, so without this wait the hasFocus
    // check below could fail on a slow window system.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form2()));

    QTest::mouseClick(form2().CHButton1, Qt::LeftButton);
    EXPECT_TRUE(form2().Memo1->hasFocus());
    QTest::mouseClick(form2().CHButton2, Qt::LeftButton);
    // The Copy button goes through the test desktop, which records the text here; the path field
    // in the first test copies by itself and so is checked on the system clipboard.
    EXPECT_EQ(desktop.clipboard, decoded(Page)); // with its CR LF line breaks
}

TEST_F(BuildPageTest, CopyTakesOnlyTheSelectionAndNothingWhenNothingIsSelected)
{
    fillIn(writeFile("shop.htm", Template));
    build();
    desktop.clipboard = "kept";

    QTest::mouseClick(form2().CHButton2, Qt::LeftButton);
    EXPECT_EQ(desktop.clipboard, "kept");
    EXPECT_TRUE(desktop.callsOf("setClipboardText").empty());

    // The first two lines, selected with the keyboard.
    QTest::keyClick(form2().Memo1, Qt::Key_Down, Qt::ShiftModifier);
    // Shift+Down from the top selects the first line with its break and stops at the start of the
    // second; Shift+End takes in the rest of that line but not its break. One CR LF is therefore
    // expected, between the two lines.
    QTest::keyClick(form2().Memo1, Qt::Key_End, Qt::ShiftModifier);
    QTest::mouseClick(form2().CHButton2, Qt::LeftButton);
    EXPECT_EQ(desktop.clipboard, "<html>\r\n<head><title>Caf\u00e9 \u20ac5</title></head>");
}

} // namespace

TEST_F(BuildPageTest, TemplateUnderAFolderWithLettersOutsideWindows1252IsFound)
{
    // The path is a file name: "łódź" stays as typed, it is not page text.
    const QString sub = QStringLiteral("\u0142\u00F3d\u017A");
    ASSERT_TRUE(QDir(folder.path()).mkdir(sub));
    const QString path = writeFile(sub + QStringLiteral("/shop \u4E2D.htm"), "<b>%name%</b>");
    QTest::keyClicks(form1().Edit1, QStringLiteral("Lamp"));
    form1().PageControl1->setCurrentWidget(form1().TabSheet2);
    typeText(form1().Edit5, path);
    // Checked before the build, so that a field which replaced letters is told apart from a file
    // that was not found.
    EXPECT_EQ(form1().Edit5->text(), path);
    build();

    EXPECT_TRUE(desktop.callsOf("message").empty());
    EXPECT_TRUE(desktop.callsOf("showError").empty());
    EXPECT_EQ(output(), QByteArray("<b>Lamp</b>"));
}

TEST_F(BuildPageTest, FieldsShowWhatThePageGetsOneLineWhereTheyHaveOne)
{
    adpage::TForm1& f = form1();
    f.Edit1->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("Garden\r\nGnome \u0141"));
    QTest::keySequence(f.Edit1, QKeySequence::Paste);
    // The pasted CR LF turns into one space, not two, and the letter that Windows-1252 lacks into
    // a question mark.
    EXPECT_EQ(f.Edit1->text(), "Garden Gnome ?");
    // The description keeps its lines; only what Windows-1252 cannot hold is replaced.
    typeText(f.Memo2, QStringLiteral("\u0141\u00F3d\u017A"));
    QApplication::clipboard()->setText(QStringLiteral("\n\u4E2D"));
    f.Memo2->paste();
    // Of the four letters typed, the accented o and the d exist in Windows-1252 and stay, while
    // the first and last become question marks. The paste then adds a line break, which is kept,
    // and one more replaced character.
    EXPECT_EQ(f.Memo2->toPlainText(), QStringLiteral("?\u00F3d?\n?"));
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    typeText(f.Edit7, QStringLiteral("pic \u4E2D.jpg"));
    QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(f.ComboBox1->itemText(0), "pic ?.jpg");

    f.Edit5->setText(writeFile("t.htm", "%name%|%description%|%picture%"));
    build();
    // The file repeats what the fields showed, with the description's line break as CR LF and the
    // accented o as byte 0xF3. The literal is split there because the following d is a hex digit
    // too.
    EXPECT_EQ(output(),
        QByteArray("Garden Gnome ?|?\xF3"
                   "d?\r\n?|pic ?.jpg"));
}
