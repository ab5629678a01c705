#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Types the text into the widget as a keyboard does, one character (a whole code point) per key
// event; QTest::keyClicks knows only the letters of Latin-1.
inline void typeText(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(
            QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}
