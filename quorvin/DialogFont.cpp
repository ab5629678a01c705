#include "quorvin/DialogFont.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace generator_ui {

QFont dialogFont()
{
    // The windows are laid out for a narrow 8-point dialog font, in which the main window's three
    // tab captions take about 300 pixels and leave room for "Help" and "Exit" on the same row.
    // The platform's font is often wider: take the largest size from 8 points down to 7, in half
    // points, at which those captions still fit, so that no caption or label is cut off. Text
    // widths grow in proportion to the size, so one measurement decides; the size is kept for
    // the other windows.
    static const qreal points = [] {
        static constexpr qreal DesignWidth = 300;
        QFont font = QApplication::font();
        font.setPointSizeF(8);
        const qreal width = QFontMetricsF(font).horizontalAdvance(
            QStringLiteral("Single Item Generator Subscription Generator Shopping Cart"));
        const qreal fitting = width > 0 ? 8 * DesignWidth / width : 8;
        return std::clamp(std::floor(fitting * 2) / 2, qreal(7), qreal(8));
    }();
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

void setUpDialogWindow(QWidget* window, int clientWidth, int clientHeight)
{
    window->setFont(dialogFont());
    window->setBackgroundRole(QPalette::Button);
    window->setAutoFillBackground(true);
    window->setFixedSize(clientWidth, clientHeight);
}

} // namespace generator_ui
