/*
 * Paints a colour framed in black and passes presses on as a signal.
 */
#include "adpage/ColorSwatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace adpage {

ColorSwatch::ColorSwatch(QWidget* parent)
    : QWidget(parent)
{
    // Qt then skips clearing the background, so paintEvent has to cover every pixel; its black
    // fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorSwatch::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), color_);
}

void ColorSwatch::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mousePressed(event->button());
}

} // namespace adpage
