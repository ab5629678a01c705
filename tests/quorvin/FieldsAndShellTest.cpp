// What a field holds is what the button and the file get, and a browser that cannot be started
// is told to the user: the one-line fields, the characters Windows-1252 cannot hold, and the
// shell's "open" failing for "Test" and the resale link.

#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/TypeText.h"

#include "buttonfile/ButtonFile.h"
#include "buttons/SingleItemMarkup.h"
#include "platform/Files.h"

#include <Settings.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace generator_ui;

// Drives the generator's windows with real key, paste and mouse events and compares what a field
// shows with what reaches the saved file, the markup and the fake desktop. The first two tests put
// text into the single-item page and follow it through saving and loading or through Make Button.
// The last two make the desktop's "open" fail, then succeed, and count the dialogs left in its
// call record. That record grows for the whole test, so an unchanged count after the second click
// means that click asked nothing.
TEST_F(GeneratorWindowsTest, PastedLineBreaksBecomeBlanksAndSaveKeepsEveryLineInPlace)
{
    SingleItemTab& page = *mainForm().TabSheet1;
    QTest::keyClicks(page.Email, QStringLiteral("sales@example.com"));
    page.Name->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("Garden\r\nGnome\nXL\r"));
    QTest::keySequence(page.Name, QKeySequence::Paste);
    // Each break becomes one blank: the CR LF pair counts once, the lone LF once, and the final CR
    // leaves a trailing blank that is kept.
    EXPECT_EQ(page.Name->text(), "Garden Gnome XL ");

    const QString path = tempDir.filePath(QStringLiteral("gnome.cvn"));
    desktop.saveAnswers.push_back(path);
    QTest::mouseClick(page.SaveButton, Qt::LeftButton);
    const std::string saved = platform::readFile(path);
    EXPECT_EQ(saved, buttonfile::savePage(page.readPage()));
    // The value must sit alone between two CR LF pairs, trailing blank included. A break left
    // inside it would push every later field down a line.
    EXPECT_NE(saved.find("\r\nGarden Gnome XL \r\n"), std::string::npos) << saved;

    // Loading it back over a cleared page restores every field in its place.
    const buttons::SingleItemPage before = page.readPage();
    // Without this clearing, the comparison after loading would pass even if Load did nothing.
    page.writePage(buttons::SingleItemPage::cleared());
    desktop.openAnswers.push_back(path);
    QTest::mouseClick(page.LoadButton, Qt::LeftButton);
    EXPECT_EQ(page.readPage(), before);
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

TEST_F(GeneratorWindowsTest, CharactersWindows1252CannotHoldShowAsWhatTheButtonWillGet)
{
    SingleItemTab& page = *mainForm().TabSheet1;
    typeText(page.Name, QStringLiteral("\u0141\u00F3d\u017A \u4E2D \u20AC5"));
    // Of the typed characters, U+0141, U+017A and U+4E2D turn into "?", while U+00F3 and the euro
    // sign exist in Windows-1252 and stay.
    EXPECT_EQ(page.Name->text(), QStringLiteral("?\u00F3d? ? \u20AC5"));
    page.Number->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("\u4E2D-1"));
    QTest::keySequence(page.Number, QKeySequence::Paste);
    EXPECT_EQ(page.Number->text(), "?-1");

    const std::string markup = buttons::BuildSingleItemMarkup(page.readPage());
    // The markup holds single Windows-1252 bytes: F3 for U+00F3 and 80 for the euro sign. The
    // literal is split after each because a hex escape would swallow the following "d" or "5" as
    // another digit.
    EXPECT_NE(markup.find("value=\"?\xF3"
                          "d? ? \x80"
                          "5\""),
        std::string::npos)
        << markup;
    // Make Button says which characters were lost, naming each once, an emoji whole.
    typeText(page.Price, QStringLiteral("5 \U0001F600"));
    QTest::mouseClick(page.MakeButton, Qt::LeftButton);
    QStringList findings;
    for (int i = 0; i < resultForm().FindingsList->count(); ++i)
        findings << resultForm().FindingsList->item(i)->text();
    const auto lost = [](const char* character, const char* code) {
        return QStringLiteral("The character \"%1\" (U+%2) cannot go into a button, which holds "
                              "only Western European letters and signs: it became \"?\". Leave "
                              "it out or write it in words.")
            .arg(QString::fromUtf8(character), QLatin1String(code));
    };
    // U+4E2D stands in both Name and Number and still gives one finding. The emoji is two UTF-16
    // units, yet is reported under its one code point, 1F600.
    for (const QString& expected : {lost("\u0141", "0141"), lost("\u017A", "017A"),
             lost("\u4E2D", "4E2D"), lost("\U0001F600", "1F600")})
        EXPECT_EQ(findings.count(expected), 1) << findings.join('\n').toStdString();
}

TEST_F(GeneratorWindowsTest, TestGivesThePagesPathWhenNoBrowserCanBeStarted)
{
    TResultForm& result = resultForm();
    desktop.openSucceeds = false;
    result.setCodeText(QStringLiteral("<b>button</b>"));
    result.show();

    QTest::mouseClick(result.Button2, Qt::LeftButton);

    ASSERT_EQ(desktop.callsOf("open").size(), 1u);
    const auto boxes = desktop.callsOf("inputBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].args.value(1).contains("No web browser could be started"))
        << boxes[0].args.value(1).toStdString();
    // The box's third argument is the path itself, so the user can copy it, and the page must
    // still be on disk for that path to be of use.
    EXPECT_EQ(boxes[0].args.value(2), result.GetTempFile());
    EXPECT_EQ(platform::readFile(result.GetTempFile()), "<b>button</b>");

    // With a browser, nothing more is said.
    desktop.openSucceeds = true;
    QTest::mouseClick(result.Button2, Qt::LeftButton);
    EXPECT_EQ(desktop.callsOf("inputBox").size(), 1u);
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

TEST_F(GeneratorWindowsTest, ResaleLinkGivesTheAddressWhenNoBrowserCanBeStarted)
{
    // The length is passed explicitly, so the conversion does not depend on a terminating null.
    const QString address = QString::fromUtf8(
        settings::ResaleOfferUrl.data(), qsizetype(settings::ResaleOfferUrl.size()));
    desktop.openSucceeds = false;
    form2().show();
    QTest::mouseClick(form2().Button1, Qt::LeftButton);

    const auto opened = desktop.callsOf("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.value(0), address);
    const auto boxes = desktop.callsOf("inputBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].args.value(1).contains("No web browser could be started"));
    EXPECT_EQ(boxes[0].args.value(2), address);

    desktop.openSucceeds = true;
    QTest::mouseClick(form2().Button1, Qt::LeftButton);
    EXPECT_EQ(desktop.callsOf("inputBox").size(), 1u);
}
