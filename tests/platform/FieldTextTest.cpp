/*
 * Checks that text fields hold text in the form it will be used. A Windows-1252 line gets "?" for
 * each character that encoding lacks and a blank for each line break, a path line changes only the
 * breaks, and a memo only the characters. The first test calls the conversions directly, the
 * second works through real widgets.
 */
#include "platform/FieldText.h"
#include "tests/support/TypeText.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// "Łódź 中" and a letter outside the basic plane: none of them is in Windows-1252.
const QString Foreign = QStringLiteral("\u0141\u00F3d\u017A \u4E2D \U0001F600");
// The last letter takes two UTF-16 units but gives one "?", so this text is one unit shorter than
// Foreign.
const QString ForeignHeld = QStringLiteral("?\u00F3d? ? ?");

} // namespace

TEST(FieldText, RulesOfTheThreeKindsOfField)
{
    struct Case
    {
        QString typed;
        QString line;     // windows1252Line
        QString pathLine; // singleLine
        QString memo;     // windows1252Text
    };
    // A CR LF pair counts as one break, so two pairs give two blanks. The memo keeps U+2028 and
    // U+2029 as breaks, though Windows-1252 has neither.
    const Case cases[] = {
        {"a\r\nb\rc\nd", "a b c d", "a b c d", "a\r\nb\rc\nd"},
        {"\r\n\r\n", "  ", "  ", "\r\n\r\n"},
        {QStringLiteral("x\u2028y\u2029z"), "x y z", "x y z", QStringLiteral("x\u2028y\u2029z")},
        {Foreign, ForeignHeld, Foreign, ForeignHeld},
        {QStringLiteral("\u20AC \u2013 \u2122 \u201Cq\u201D caf\u00E9\t<&>"),
            QStringLiteral("\u20AC \u2013 \u2122 \u201Cq\u201D caf\u00E9\t<&>"),
            QStringLiteral("\u20AC \u2013 \u2122 \u201Cq\u201D caf\u00E9\t<&>"),
            QStringLiteral("\u20AC \u2013 \u2122 \u201Cq\u201D caf\u00E9\t<&>")},
        {QStringLiteral("\u0142\u00F3d\u017A\n/t.htm"), "?\u00F3d? /t.htm",
            QStringLiteral("\u0142\u00F3d\u017A /t.htm"), "?\u00F3d?\n/t.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(platform::windows1252Line(c.typed), c.line);
        EXPECT_EQ(platform::singleLine(c.typed), c.pathLine);
        EXPECT_EQ(platform::windows1252Text(c.typed), c.memo);
    }
}

TEST(FieldText, FieldsHoldWhatIsTypedPastedOrSetAsTheyWillUseIt)
{
    // QApplication keeps references to argc and argv, so they are declared before it and outlive
    // it; the widgets come after it because they need it to exist.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QApplication app(argc, argv);

    QLineEdit line;
    platform::keepWindows1252Line(line);
    typeText(&line, Foreign);
    EXPECT_EQ(line.text(), ForeignHeld);
    EXPECT_EQ(line.cursorPosition(), ForeignHeld.size());

    // A paste in the middle: its line breaks become blanks, the cursor ends after it.
    line.setText(QStringLiteral("[]"));
    line.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("one\r\ntwo\n\u0141"));
    line.paste();
    EXPECT_EQ(line.text(), "[one two ?]");
    // One before the paste plus the nine characters of "one two ?"; the raw clipboard text has
    // ten.
    EXPECT_EQ(line.cursorPosition(), 10);
    line.setText(QStringLiteral("set\nby the program \u4E2D"));
    EXPECT_EQ(line.text(), "set by the program ?");

    QLineEdit path;
    platform::keepSingleLine(path);
    path.insert(QStringLiteral("/tmp/\u0142\u00F3d\u017A\n/t.htm"));
    EXPECT_EQ(path.text(), QStringLiteral("/tmp/\u0142\u00F3d\u017A /t.htm"));

    platform::Windows1252TextEdit memo;
    typeText(&memo, QStringLiteral("caf\u00E9 \u0141"));
    QGuiApplication::clipboard()->setText(QStringLiteral("\nsecond \u4E2D line\n"));
    memo.paste();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("caf\u00E9 ?\nsecond ? line\n"));
    // One undo takes back the paste and its replacement together.
    memo.clear();
    // Clearing also empties the undo history, so were the replacement a step of its own, one undo
    // would leave the raw pasted text.
    memo.paste();
    memo.undo();
    EXPECT_EQ(memo.toPlainText(), "");
}
