/*
 * Checks how the result window passes its code on: as text to the clipboard and as bytes to a
 * temporary page that is then opened. Code and CodeBytes are the same text in these two forms, so
 * a character changed on either way shows up. The fake desktop records what was opened or
 * reported, and the tests read its calls afterwards. The page lives no longer than the window is
 * shown, so its bytes must be read before the window closes.
 */
#include "tests/quorvin/GeneratorWindowsFixture.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace generator_ui;

namespace {

// A code text with what a box could change on the way out: no-break spaces, 8-bit letters,
// quotes and no line end.
const QString Code = QStringLiteral("<form action=\"x\">\u00a0Caf\u00e9 \u00a0 'q' &amp;</form>");
// Split after \xA0 because a hex escape takes in every hex digit that follows, and the C, a and f
// of the next word are such digits.
const std::string CodeBytes = "<form action=\"x\">\xA0"
                              "Caf\xE9 \xA0 'q' &amp;</form>";

// The marker keeps a file that is not there apart from an empty one.
std::string fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

} // namespace

TEST_F(GeneratorWindowsTest, CopyAllPutsExactlyTheTextOnTheClipboardFocusedAndSelected)
{
    TResultForm& result = resultForm();
    result.setCodeText(Code);
    result.show();
    mainForm().TabSheet1->Email->setFocus(); // the focus starts elsewhere

    QTest::mouseClick(result.Button1, Qt::LeftButton);

    EXPECT_EQ(desktop.clipboard, Code);
    EXPECT_EQ(result.focusWidget(), result.ResultBox);
    const QTextCursor cursor = result.ResultBox->textCursor();
    EXPECT_EQ(cursor.selectionStart(), 0);
    EXPECT_EQ(cursor.selectionEnd(), Code.size());
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

TEST_F(GeneratorWindowsTest, TestWritesTheBoxBytesOpensThemAndHidingDeletesThePage)
{
    TResultForm& result = resultForm();
    const QString page = tempDir.path() + QStringLiteral("/quorvin.html");
    EXPECT_EQ(result.GetTempFile(), page);

    std::string written;
    // Runs while the window is shown modally. The bytes are fetched before Close is pressed, since
    // hiding the window deletes the page.
    desktop.whileModal.push_back([&](QWidget*) {
        result.setCodeText(Code);
        QTest::mouseClick(result.Button2, Qt::LeftButton);
        written = fileBytes(page);
        QTest::mouseClick(result.CloseButton, Qt::LeftButton);
    });
    desktop.showModal(&result);

    EXPECT_EQ(written, CodeBytes);
    const auto opened = desktop.callsOf("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.value(0), page);
    EXPECT_FALSE(result.isVisible());
    EXPECT_FALSE(QFile::exists(page));

    // Closing without a test page reports nothing.
    result.show();
    result.close();
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

TEST_F(GeneratorWindowsTest, TestThatCannotCreateThePageShowsTheErrorAndOpensNothing)
{
    TResultForm& result = resultForm();
    // This folder is never created, so creating the page in it has to fail.
    desktop.tempFolder = tempDir.path() + QStringLiteral("/missing/");
    result.setCodeText(Code);
    result.show();

    QTest::mouseClick(result.Button2, Qt::LeftButton);

    const auto errors = desktop.callsOf("showError");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].args.value(0),
        QStringLiteral("Cannot create file ") + platform::fullPath(result.GetTempFile()));
    EXPECT_TRUE(desktop.callsOf("open").empty());
    EXPECT_TRUE(result.isVisible());
}
