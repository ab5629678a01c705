#include "DialogFont.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QWidget>

QFont dialogFont()
{
    // The windows are laid out for a narrow 8-point dialog font, in which the main window's three
    // tab captions take about 300 pixels and leave room for "Help" and "Exit" on the same row.
    // The platform's font is often wider: take the largest size from 8 points down to 7 at which
    // those captions still fit, so that no caption or label is cut off.
    static constexpr qreal DesignWidth = 300;
    const QString sample
        = QStringLiteral("Single Item Generator Subscription Generator Shopping Cart");
    QFont font = QApplication::font();
    for (qreal points = 8; points > 7; points -= 0.5) {
        font.setPointSizeF(points);
        if (QFontMetricsF(font).horizontalAdvance(sample) <= DesignWidth)
            return font;
    }
    font.setPointSizeF(7);
    return font;
}

void setUpDialogWindow(QWidget* window, int clientWidth, int clientHeight)
{
    window->setFont(dialogFont());
    window->setBackgroundRole(QPalette::Button);
    window->setAutoFillBackground(true);
    window->setFixedSize(clientWidth, clientHeight);
}
