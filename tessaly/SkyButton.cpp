/*
 * Paints a push button by hand: face, bevelled border, caption and focus line, in that order, each
 * over the one before. The pressed look follows isDown() at each paint, while clicking stays with
 * QAbstractButton.
 */
#include "tessaly/SkyButton.h"

#include "tessaly/EnterClicks.h"

#include <QKeyEvent>
#include <QPainter>

namespace adpage {

SkyButton::SkyButton(const QString& caption, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background first, so paintEvent has to cover the whole rectangle, as
    // its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize SkyButton::sizeHint() const
{
    const QSize caption = fontMetrics().size(Qt::TextSingleLine, text());
    // Leaves room for the border on both sides and as much again inside it; with a border of 2,
    // the caption gains 24 pixels in width and 12 in height.
    return QSize(caption.width() + 4 * BorderWidth + 16, caption.height() + 4 * BorderWidth + 4);
}

void SkyButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, Face);

    // Raised: light from the top left. Pressed, the border turns round and the caption moves
    // one pixel down and right, as a push button's does.
    const bool down = isDown();
    const QColor topLeft = down ? Shadow : Highlight;
    const QColor bottomRight = down ? Highlight : Shadow;
    // One ring per pass, each a pixel further in. The bottom and right strips come second and so
    // own the two corners they share with the top and left.
    for (int i = 0; i < BorderWidth; ++i) {
        const QRect ring = face.adjusted(i, i, -i, -i);
        painter.fillRect(ring.left(), ring.top(), ring.width(), 1, topLeft);
        painter.fillRect(ring.left(), ring.top(), 1, ring.height(), topLeft);
        painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, bottomRight);
        painter.fillRect(ring.right(), ring.top(), 1, ring.height(), bottomRight);
    }

    QFont captionFont = font();
    captionFont.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(captionFont);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QRect captionArea = face.adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth)
                                  .translated(down ? 1 : 0, down ? 1 : 0);
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, text());

    // The focus: a dotted navy line just inside the border, around the caption.
    if (hasFocus()) {
        painter.setPen(QPen(Shadow, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so right
        // and bottom give up one more. With a border of 2 and a width of 100, the line runs at 3
        // and 96, a pixel clear of the border on either side.
        painter.drawRect(
            face.adjusted(BorderWidth + 1, BorderWidth + 1, -BorderWidth - 2, -BorderWidth - 2));
    }
}

void SkyButton::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(*this, event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace adpage
