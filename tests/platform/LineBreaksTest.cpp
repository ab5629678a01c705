// The two ways a text box's line breaks become CR LF: what a person typed, where Enter and
// Shift+Enter are both breaks, and a selection of a page's source, where only the box's own
// breaks are.

#include "platform/LineBreaks.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

TEST(LineBreaks, EveryBreakTypedIntoABoxBecomesCrLf)
{
    QPlainTextEdit box;
    box.show();
    QTest::keyClicks(&box, QStringLiteral("one"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("two"));
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&box, QStringLiteral("3\u00a0kg"));
    EXPECT_EQ(
        platform::typedTextWithCrLf(*box.document()), QStringLiteral("one\r\ntwo\r\n3\u00a0kg"));
}

TEST(LineBreaks, ASelectionOfAPageKeepsTheLineSeparatorsOfItsText)
{
    // A page whose text holds U+2028, which the box shows as a break within its line.
    QPlainTextEdit box;
    box.setPlainText(QStringLiteral("<p>a\u2028b</p>\n<p>c\u00a0d</p>"));
    box.selectAll();
    const QString selected = box.textCursor().selectedText();
    EXPECT_EQ(platform::selectionWithCrLf(selected),
        QStringLiteral("<p>a\u2028b</p>\r\n<p>c\u00a0d</p>"));
    // Taken as typed text, the page's own separator would become a break of its own.
    EXPECT_EQ(platform::typedTextWithCrLf(*box.document()),
        QStringLiteral("<p>a\r\nb</p>\r\n<p>c\u00a0d</p>"));
}
