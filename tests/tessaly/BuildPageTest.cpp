// "Build Page" through real files, and the Source Code window's "Select All" and "Copy".
#include "tests/tessaly/DesignerTestSupport.h"

#include "platform/Text.h"
#include "tessaly/ColorSwatch.h"
#include "tessaly/SkyButton.h"
#include "tests/support/ChromiumDom.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringDecoder>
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

const QByteArray Page = "<html>\r\n<head><title>Caf\xe9 \x80"
                        "5</title></head>\r\n"
                        "<body bgcolor=\"#FF0000\" text=\"\" link=\"\">\r\n"
                        "<h1>Caf\xe9 \x80"
                        "5</h1>\r\n<p>Line one\r\nLine <b>two</b></p>\r\n"
                        "<p>Shipping: Free, condition: New, mail me@example.com</p>\r\n"
                        "a.jpg b.jpg \r\n<a href=\"http://auctions.example/?u=me&x=1\">More</a>\r\n"
                        "<img border=\"0\" src=\"top.jpg\">\r\n%NAME% stays</body></html>";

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

        f.PageControl1->setCurrentWidget(f.TabSheet2);
        f.CheckBox2->setChecked(true);
        QTest::keyClicks(f.Edit9, "top.jpg");
        for (const char* link : {"a.jpg", "b.jpg"}) {
            QTest::keyClicks(f.Edit7, link);
            QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
        }
        QTest::keyClicks(f.Edit8, "http://auctions.example/?u=me&x=1");
        desktop.colorAnswers = {QColor(255, 0, 0)};
        QTest::mouseClick(f.Shape1, Qt::LeftButton);
        f.Edit5->setText(templatePath);
    }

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
    QApplication::clipboard()->clear();
    form2().PageLocation->setFocus();
    QTest::keyClick(form2().PageLocation, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form2().PageLocation, Qt::Key_X, Qt::ControlModifier); // no cut: read-only
    QTest::keyClick(form2().PageLocation, Qt::Key_Delete);
    QTest::keyClick(form2().PageLocation, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(form2().PageLocation->text(), outputPath());
    EXPECT_EQ(QApplication::clipboard()->text(), outputPath());
    // The template is only read.
    QFile original(folder.filePath("shop.htm"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), Template);
}

TEST_F(BuildPageTest, SecondBuildReplacesTheShownPageAndTheFile)
{
    fillIn(writeFile("shop.htm", Template));
    build();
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
    ASSERT_TRUE(form2().close());
    ASSERT_FALSE(form2().isVisible());
    EXPECT_TRUE(form1().isVisible()); // closing it only hid it

    form1().Edit1->setText("two");
    build();
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(form2().sourceText(), "<b>two</b>");
    EXPECT_EQ(output(), QByteArray("<b>two</b>"));
}

struct NoTemplateCase
{
    const char* what;
    QString (*path)(const QTemporaryDir&);
};

void PrintTo(const NoTemplateCase& c, std::ostream* out)
{
    *out << c.what;
}

class NoTemplateTest : public BuildPageTest, public ::testing::WithParamInterface<NoTemplateCase>
{
};

TEST_P(NoTemplateTest, ShowsTheMessageAndTouchesNeitherTheWindowNorTheFile)
{
    form1().Edit5->setText(GetParam().path(folder));
    build();

    const auto messages = desktop.callsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].args,
        QStringList({"You must select a template\n\nChoose one with \"Browse\" beside \"Path "
                     "to Template:\" on the \"Settings 2\" page.",
            "Error", QString::number(static_cast<int>(platform::MessageIcon::Error))}));
    EXPECT_EQ(messages[0].parent, &form1());
    EXPECT_FALSE(form2().isVisible());
    EXPECT_FALSE(output().has_value());

    // After a good build, a build without a template leaves its page in place.
    fillIn(writeFile("shop.htm", Template));
    build();
    form1().Edit5->setText(GetParam().path(folder));
    build();
    EXPECT_EQ(desktop.callsOf("message").size(), 2u);
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(form2().sourceText(), decoded(Page));
    EXPECT_EQ(output(), Page);
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form2()));

    QTest::mouseClick(form2().CHButton1, Qt::LeftButton);
    EXPECT_TRUE(form2().Memo1->hasFocus());
    QTest::mouseClick(form2().CHButton2, Qt::LeftButton);
    EXPECT_EQ(desktop.clipboard, decoded(Page)); // with its CR LF line breaks
}

TEST_F(BuildPageTest, CopyTakesTheSelectionOrTheWholePageWhenNothingIsSelected)
{
    fillIn(writeFile("shop.htm", Template));
    build();

    QTest::mouseClick(form2().CHButton2, Qt::LeftButton);
    EXPECT_EQ(desktop.clipboard, decoded(Page)); // with its CR LF line breaks

    // The first two lines, selected with the keyboard.
    QTest::keyClick(form2().Memo1, Qt::Key_Down, Qt::ShiftModifier);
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
    form1().Edit5->clear();
    typeText(form1().Edit5, path);
    EXPECT_EQ(form1().Edit5->text(), path);
    build();

    EXPECT_TRUE(desktop.callsOf("message").empty());
    EXPECT_TRUE(desktop.callsOf("showError").empty());
    EXPECT_EQ(output(), QByteArray("<b>Lamp</b>"));
}

TEST_F(BuildPageTest, FieldsTakeAnyCharacterOneLineWhereTheyHaveOne)
{
    adpage::TForm1& f = form1();
    f.Edit1->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("Garden\r\nGnome \u0141"));
    QTest::keySequence(f.Edit1, QKeySequence::Paste);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("Garden Gnome \u0141"));
    // The description keeps its lines and every character.
    typeText(f.Memo2, QStringLiteral("\u0141\u00F3d\u017A"));
    QApplication::clipboard()->setText(QStringLiteral("\n\u4E2D"));
    f.Memo2->paste();
    EXPECT_EQ(f.Memo2->toPlainText(), QStringLiteral("\u0141\u00F3d\u017A\n\u4E2D"));
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    typeText(f.Edit7, QStringLiteral("pic \u4E2D.jpg"));
    QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(f.ComboBox1->itemText(0), QStringLiteral("pic \u4E2D.jpg"));

    // An ASCII template makes a Windows-1252 page: what the code page lacks goes in as a
    // character reference, which the browser shows as the character.
    f.Edit5->setText(writeFile("t.htm", "%name%|%description%|%picture%"));
    build();
    EXPECT_EQ(output(),
        QByteArray("Garden Gnome &#321;|&#321;\xF3"
                   "d&#378;\r\n&#20013;|pic &#20013;.jpg"));
}

// A template as templates are written today: UTF-8, saying so, with characters of its own that
// Windows-1252 has (©, —, €) and one it lacks in the value (☕).
TEST_F(BuildPageTest, Utf8TemplateMakesAUtf8PageThatTheSourceWindowAndChromiumShowRight)
{
    const QByteArray templateBytes
        = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
          "<title>%name%</title></head>\n<body>\n"
          "<p id=\"shipping\">%shipping%</p>\n"
          "<footer>\xC2\xA9 2024 \xE2\x80\x94 Shop \xE2\x82\xAC</footer>\n"
          "</body></html>\n";
    form1().Edit5->setText(writeFile("today.html", templateBytes));
    typeText(form1().Edit1, QStringLiteral("Teapot \u2615"));
    typeText(form1().Edit2, QStringLiteral("\u00A32.70 \u2014 fast"));
    build();

    const QByteArray expected = "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\">"
                                "<title>Teapot \xE2\x98\x95</title></head>\r\n<body>\r\n"
                                "<p id=\"shipping\">\xC2\xA3"
                                "2.70 \xE2\x80\x94 fast</p>\r\n"
                                "<footer>\xC2\xA9 2024 \xE2\x80\x94 Shop \xE2\x82\xAC</footer>\r\n"
                                "</body></html>\r\n";
    ASSERT_EQ(output(), expected);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(*output());
    EXPECT_FALSE(utf8.hasError());

    // The window shows the page as text, and Copy takes the characters.
    const QString shown = form2().Memo1->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("\u00A32.70 \u2014 fast"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\u00A9 2024 \u2014 Shop \u20AC")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Teapot \u2615")));
    QTest::mouseClick(form2().CHButton1, Qt::LeftButton);
    QTest::mouseClick(form2().CHButton2, Qt::LeftButton);
    EXPECT_EQ(desktop.clipboard, decoded);

    // The browser reads it as it is written: no character is replaced.
    QString failure;
    const QString dom = chromiumDom(outputPath(), failure);
    ASSERT_FALSE(dom.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(dom.contains(QStringLiteral("<p id=\"shipping\">\u00A32.70 \u2014 fast</p>")))
        << dom.toStdString();
    EXPECT_TRUE(dom.contains(QStringLiteral("<title>Teapot \u2615</title>")));
    EXPECT_TRUE(dom.contains(QStringLiteral("\u00A9 2024 \u2014 Shop \u20AC")));
    EXPECT_FALSE(dom.contains(QChar(0xFFFD)));
}

// Templates whose <meta> charset stands where Chromium still takes it, or where it passes it over
// and another browser might not: the page Chromium shows has the seller's characters either way.
TEST_F(BuildPageTest, ChromiumShowsTheValuesOfPagesWhoseCharsetComesLate)
{
    const struct
    {
        const char* what;
        QByteArray templateBytes;
    } cases[] = {
        {"after a 2 KB style in the head",
            "<html><head><style>/*" + QByteArray(2000, 'x')
                + "*/</style><meta charset=\"utf-8\"></head><body><h1>%name%</h1>"},
        {"across byte 1,024",
            "<body><p>" + QByteArray(1005, 'y') + "<meta charset=utf-8><h1>%name%</h1>"},
        {"inside <noscript> in the head",
            "<head><style>" + QByteArray(1100, 'x')
                + "</style><noscript><meta charset=utf-8></noscript></head><h1>%name%</h1>"},
        {"after 1,024 bytes of the body, which Chromium passes over",
            "<body><p>" + QByteArray(1030, 'y') + "<meta charset=utf-8><h1>%name%</h1>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form1().Edit5->setText(writeFile("late.html", c.templateBytes));
        form1().Edit1->clear();
        typeText(form1().Edit1, QStringLiteral("Caf\u00E9 \u20AC"));
        build();
        ASSERT_TRUE(output().has_value());
        QString failure;
        const QString dom = chromiumDom(outputPath(), failure);
        ASSERT_FALSE(dom.isEmpty()) << failure.toStdString();
        EXPECT_TRUE(dom.contains(QStringLiteral("<h1>Caf\u00E9 \u20AC</h1>"))) << dom.toStdString();
    }
}

// The same characters in an ISO-8859-2 page: every one beyond ASCII is a reference, and the
// findings and the text box read the page in its own encoding.
TEST_F(BuildPageTest, PageInAnotherDeclaredEncodingGetsReferencesAndIsShownInIt)
{
    form1().Edit5->setText(writeFile("latin2.html",
        "<meta charset=\"iso-8859-2\"><h1>\xA3\xF3"
        "d\xBC: %name%</h1><p>%shipping%</p>"));
    typeText(form1().Edit1, QStringLiteral("\u0141ad\u0105"));
    typeText(form1().Edit2, QStringLiteral("\u00A32.70"));
    build();
    EXPECT_EQ(output(),
        QByteArray("<meta charset=\"iso-8859-2\"><h1>\xA3\xF3"
                   "d\xBC: &#321;ad&#261;</h1>"
                   "<p>&#163;2.70</p>"));
    EXPECT_EQ(form2().Memo1->toPlainText(),
        QStringLiteral("<meta charset=\"iso-8859-2\"><h1>\u0141\u00F3d\u017A: &#321;ad&#261;</h1>"
                       "<p>&#163;2.70</p>"));
}

// Save As writes the page where the user says, as built, and after an edit the text shown in the
// page's encoding; a file that cannot be written is reported and nothing else changes.
TEST_F(BuildPageTest, SaveAsKeepsThePageInAFileOfTheUsersChoice)
{
    form1().Edit5->setText(writeFile("t.html", "<p>%name%</p>\n<p>\xA9</p>"));
    typeText(form1().Edit1, QStringLiteral("Lamp \u2615"));
    build();
    const QByteArray page = "<p>Lamp &#9749;</p>\r\n<p>\xA9</p>";
    ASSERT_EQ(output(), page);

    const QString kept = folder.filePath("lamp.html");
    desktop.saveAnswers = {kept};
    QTest::mouseClick(form2().SaveAsButton, Qt::LeftButton);
    const auto asked = desktop.callsOf("saveFileName");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].args.join('|').contains(QStringLiteral("*.html")))
        << asked[0].args.join('|').toStdString();
    EXPECT_TRUE(asked[0].args.contains(QStringLiteral("html")));
    QFile saved(kept);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), page);
    saved.close();
    EXPECT_EQ(output(), page); // ebay.html is still the page of the build

    // Edited in the window: the text shown goes out in the page's encoding (Windows-1252 here).
    QTest::keyClick(form2().Memo1, Qt::Key_End, Qt::ControlModifier);
    typeText(form2().Memo1, QStringLiteral(" \u00E9\u4E2D"));
    desktop.saveAnswers = {kept};
    QTest::mouseClick(form2().SaveAsButton, Qt::LeftButton);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), page + " \xE9&#20013;");
    saved.close();

    // Cancelled: nothing written; into a missing folder: the error box, and nothing else.
    QTest::mouseClick(form2().SaveAsButton, Qt::LeftButton);
    desktop.saveAnswers = {folder.filePath("no-such-folder/x.html")};
    QTest::mouseClick(form2().SaveAsButton, Qt::LeftButton);
    EXPECT_EQ(desktop.callsOf("showError").size(), 1u);
    EXPECT_EQ(output(), page);
}
