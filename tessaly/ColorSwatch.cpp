#include "tessaly/ColorSwatch.h"

#include "tessaly/EnterClicks.h"

#include "listing/ColorToHtml.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace adpage {

ColorSwatch::ColorSwatch(QWidget* parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void ColorSwatch::setColor(const QColor& color)
{
    color_ = color;
    updateAccessibleName();
    update();
}

void ColorSwatch::setRoleName(const QString& roleName)
{
    roleName_ = roleName;
    updateAccessibleName();
}

void ColorSwatch::updateAccessibleName()
{
    if (roleName_.isEmpty())
        return;
    setAccessibleName(
        roleName_ + QStringLiteral(", ") + QString::fromStdString(ColorToHtml(colorValue(color_))));
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inside, color_);
    if (hasFocus()) {
        // Black and white dots, seen on any colour the swatch may take.
        const QRect mark = inside.adjusted(1, 1, -2, -2);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(mark);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(mark);
    }
}

void ColorSwatch::mousePressEvent(QMouseEvent* event)
{
    // Any button, on the press: the swatch does not wait for a release as a push button does.
    event->accept();
    click();
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void ColorSwatch::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(*this, event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace adpage
