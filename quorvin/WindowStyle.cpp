/*
 * Changes two details of a Qt style through a proxy and passes other metrics and primitives on to
 * QProxyStyle. A widget given this style has its group-box outline painted here with the palette's
 * window colour, darkened.
 */
#include "quorvin/WindowStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace generator_ui {

namespace {

class WindowStyle : public QProxyStyle
{
public:
    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The frame starts below the title, as the default style's does.
        static constexpr int TopGap = 3;
        // A box without a title or check mark has its frame 3 pixels down. Otherwise the taller of
        // indicator and font counts: 13 and 16 give 16 + 3 = 19.
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top = box && !box->isCheckable() && box->title().isEmpty()
            ? TopGap
            : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                  option->fontMetrics.height())
                + TopGap;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(option->palette.color(QPalette::Window).darker(125));
        // The half-pixel inset centres the one-pixel pen on whole pixels, so that antialiasing
        // does not smear the straight edges.
        painter->drawRoundedRect(
            QRectF(option->rect.adjusted(0, top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter->restore();
    }
};

} // namespace

QStyle* windowStyle()
{
    // Becomes null when the application deletes the style, so no dangling pointer is returned.
    static QPointer<QStyle> style;
    if (!style) {
        style = new WindowStyle;
        style->setParent(qApp); // destroyed with the application
    }
    return style;
}

} // namespace generator_ui
