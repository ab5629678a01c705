#include "tessaly/ProgramIcon.h"

#include "tessaly/SkyButton.h"

#include <QPainterPath>

#include <algorithm>

namespace adpage {

void paintProgramIcon(QPainter& painter, qreal side)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32-unit grid and scaled, so that every size has the same shapes.
    painter.scale(side / 32.0, side / 32.0);
    const qreal line = std::max(1.0, 32.0 / side); // at least one device pixel wide

    // The sheet, its top right corner folded over.
    QPainterPath sheet;
    sheet.moveTo(5, 1.5);
    sheet.lineTo(21, 1.5);
    sheet.lineTo(27, 7.5);
    sheet.lineTo(27, 30.5);
    sheet.lineTo(5, 30.5);
    sheet.closeSubpath();
    painter.setPen(QPen(SkyButton::Shadow, line));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(21, 1.5);
    fold.lineTo(21, 7.5);
    fold.lineTo(27, 7.5);
    fold.closeSubpath();
    painter.setBrush(SkyButton::Face);
    painter.drawPath(fold);

    // The title band and the item's picture.
    painter.setPen(Qt::NoPen);
    painter.setBrush(SkyButton::Face);
    painter.drawRect(QRectF(7.5, 9, 17, 3.5));
    painter.setBrush(QColor(0x4A, 0x8C, 0x3F));
    painter.drawRect(QRectF(7.5, 14.5, 8, 7));
    painter.setBrush(QColor(0xF2, 0xC1, 0x4E));
    painter.drawEllipse(QRectF(8.8, 15.6, 2.6, 2.6));

    // Lines of description beside and under the picture.
    painter.setBrush(QColor(0x60, 0x6C, 0x80));
    for (const qreal y : {15.0, 17.5, 20.0})
        painter.drawRect(QRectF(17.5, y, 7, 1.2));
    for (const qreal y : {24.0, 26.5})
        painter.drawRect(QRectF(7.5, y, 17, 1.2));

    // A price tag hanging over the lower right corner.
    QPainterPath tag;
    tag.moveTo(19, 22);
    tag.lineTo(29, 22);
    tag.lineTo(31, 26);
    tag.lineTo(29, 30);
    tag.lineTo(19, 30);
    tag.closeSubpath();
    painter.setPen(QPen(QColor(0x8A, 0x4B, 0x00), line));
    painter.setBrush(QColor(0xFF, 0xB3, 0x2E));
    painter.drawPath(tag);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(27.6, 26), 1.1, 1.1);
    painter.setBrush(QColor(0x8A, 0x4B, 0x00));
    painter.drawRect(QRectF(20.5, 25.3, 5, 1.4));

    painter.restore();
}

} // namespace adpage
