/*
 * Paints the icon afresh at three sizes, so none is scaled from another.
 */
#include "platform/PaintedIcon.h"

#include <QPixmap>

namespace platform {

QIcon paintedIcon(void (*paint)(QPainter& painter, qreal side))
{
    QIcon icon;
    for (const int side : {16, 32, 48}) {
        QPixmap image(side, side);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(painter, side);
        // Painting must end before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(image);
    }
    return icon;
}

} // namespace platform
