/*
 * Paints button faces from a size, a caption and a style, and the program's icon from the same
 * kind of face. The caption is split at its line breaks; the first line is drawn large and bold,
 * later ones at 0.62 of that size in normal weight. One fit over the whole block sets both sizes,
 * so a long later line also shrinks the first. The icon takes a face without a caption and lays an
 * arrow over it.
 */
#include "ButtonPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The largest bold pixel size at which every line fits its share of the face. Text metrics grow
// in proportion to the pixel size, so one measurement at a reference size gives the answer
// without loading the font at every candidate size.
QFont fittedFont(const QStringList& lines, const QRectF& area, bool firstLarger)
{
    static constexpr int Reference = 100;
    QFont font;
    font.setBold(true);
    font.setPixelSize(Reference);
    const QFontMetricsF metrics(font);
    qreal height = 0;
    // The starting limit stands for a line one unit wide. A line of zero width, as an empty
    // caption gives, sets no limit of its own and must not be divided by.
    qreal scaleForWidth = area.width();
    for (int i = 0; i < lines.size(); ++i) {
        const qreal share = (firstLarger && i > 0) ? 0.62 : 1.0;
        height += metrics.height() * share;
        const qreal width = metrics.horizontalAdvance(lines.at(i)) * share;
        if (width > 0)
            scaleForWidth = std::min(scaleForWidth, area.width() / width);
    }
    // With two lines and a metric height of 120 at the reference size, height is 1.62 * 120 =
    // 194.4; an area 30 high gives 30 / 194.4 = 0.154, so 15 pixels unless a line's width asks for
    // less.
    const qreal scale = std::min(scaleForWidth, area.height() / height);
    // Rounding down keeps the size within the fit; the floor of 6 takes precedence over it.
    font.setPixelSize(std::max(6, int(Reference * scale)));
    return font;
}

} // namespace

QPixmap drawButtonPicture(QSize size, const QString& caption, const ButtonPictureStyle& style)
{
    QPixmap picture(size);
    // A new pixmap has undefined content, and the corners outside the rounded outline are never
    // painted over.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The half-pixel inset centres the one-pixel outline on whole pixels, so it stays sharp and
    // inside the picture.
    const QRectF face = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(face.height(), face.width()) * 0.3;
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, style.top);
    gradient.setColorAt(1, style.bottom);
    QPainterPath outline;
    outline.addRoundedRect(face, radius, radius);
    painter.fillPath(outline, gradient);
    painter.setPen(QPen(style.bottom.darker(160), 1));
    painter.drawPath(outline);
    // A light band across the upper half gives the face its gloss.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawRoundedRect(face.adjusted(2, 1.5, -2, -face.height() / 2), radius / 2, radius / 2);

    const QStringList lines = caption.split(QLatin1Char('\n'));
    const QRectF textArea = face.adjusted(3, 1, -3, -1);
    const QFont large = fittedFont(lines, textArea, true);
    QFont small = large;
    small.setPixelSize(std::max(6, int(large.pixelSize() * 0.62)));
    small.setBold(false);

    qreal total = QFontMetricsF(large).height();
    for (int i = 1; i < lines.size(); ++i)
        total += QFontMetricsF(small).height();
    qreal y = textArea.top() + (textArea.height() - total) / 2;
    painter.setPen(style.text);
    for (int i = 0; i < lines.size(); ++i) {
        const QFont& font = i == 0 ? large : small;
        painter.setFont(font);
        const qreal height = QFontMetricsF(font).height();
        painter.drawText(
            QRectF(textArea.left(), y, textArea.width(), height), Qt::AlignCenter, lines.at(i));
        y += height;
    }
    return picture;
}

QIcon drawProgramIcon()
{
    QIcon icon; // one size: the icon scales it for the others
    for (const int side : {48}) {
        QPixmap image(side, side);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // At side 48 the face is 48 by 30 and starts 6 pixels down. The arrow's points lie on a
        // grid of 32, so s is 1.5.
        const QPixmap face = drawButtonPicture(QSize(side, side * 5 / 8), QString());
        painter.drawPixmap(0, side / 8, face);
        // An arrow cursor pointing at the button.
        const qreal s = side / 32.0;
        QPainterPath arrow;
        arrow.moveTo(16 * s, 12 * s);
        arrow.lineTo(16 * s, 30 * s);
        arrow.lineTo(20.5 * s, 25.5 * s);
        arrow.lineTo(24 * s, 31.5 * s);
        arrow.lineTo(27 * s, 30 * s);
        arrow.lineTo(23.5 * s, 24 * s);
        arrow.lineTo(29 * s, 24 * s);
        arrow.closeSubpath();
        painter.setPen(QPen(Qt::black, std::max(1.0, s)));
        painter.setBrush(Qt::white);
        painter.drawPath(arrow);
        // Painting must end before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(image);
    }
    return icon;
}
