#include "quorvin/ButtonPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace generator_ui {

namespace {

// Captions are drawn as outlines of the font at one reference size, scaled to fit: every picture
// then uses the same two loaded fonts, instead of loading the font at a new size for each.
constexpr qreal ReferencePixels = 100;
constexpr qreal SmallShare = 0.62; // the lines after the first, relative to the first

QFont referenceFont(bool bold)
{
    QFont font;
    font.setBold(bold);
    font.setPixelSize(int(ReferencePixels));
    return font;
}

// Paints the button face and its caption into the rectangle.
void paintButtonPicture(QPainter& painter, const QRectF& bounds, const QString& caption,
    const ButtonPictureStyle& style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF face = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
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

    if (caption.isEmpty()) {
        painter.restore();
        return;
    }

    // The largest scale at which every line fits the face: the first line large and bold, the
    // others smaller. Text metrics grow in proportion to the size.
    const QStringList lines = caption.split(QLatin1Char('\n'));
    const QFont large = referenceFont(true);
    const QFont small = referenceFont(false);
    const QFontMetricsF largeMetrics(large);
    const QFontMetricsF smallMetrics(small);
    const QRectF area = face.adjusted(3, 1, -3, -1);
    qreal height = 0;
    qreal scale = area.width();
    for (int i = 0; i < lines.size(); ++i) {
        const qreal share = i == 0 ? 1.0 : SmallShare;
        const QFontMetricsF& metrics = i == 0 ? largeMetrics : smallMetrics;
        height += metrics.height() * share;
        const qreal width = metrics.horizontalAdvance(lines.at(i)) * share;
        if (width > 0)
            scale = std::min(scale, area.width() / width);
    }
    scale = std::min(scale, area.height() / height);

    painter.setBrush(style.text);
    qreal y = area.top() + (area.height() - height * scale) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        const qreal share = i == 0 ? 1.0 : SmallShare;
        const QFontMetricsF& metrics = i == 0 ? largeMetrics : smallMetrics;
        const qreal lineScale = scale * share;
        QPainterPath text;
        text.addText(0, metrics.ascent(), i == 0 ? large : small, lines.at(i));
        const qreal width = metrics.horizontalAdvance(lines.at(i)) * lineScale;
        QTransform place;
        place.translate(area.left() + (area.width() - width) / 2, y);
        place.scale(lineScale, lineScale);
        painter.drawPath(place.map(text));
        y += metrics.height() * lineScale;
    }
    painter.restore();
}

} // namespace

QPixmap drawButtonPicture(QSize size, const QString& caption, const ButtonPictureStyle& style)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintButtonPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), caption, style);
    return picture;
}

void paintProgramIcon(QPainter& painter, qreal side)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintButtonPicture(
        painter, QRectF(0, side / 8, side, side * 5 / 8), QString(), ButtonPictureStyle());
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
    painter.restore();
}

ButtonPictureLabel::ButtonPictureLabel(
    QSize size, QString caption, ButtonPictureStyle style, QWidget* parent)
    : QLabel(parent)
    , caption_(std::move(caption))
    , style_(style)
{
    setFixedSize(size);
}

void ButtonPictureLabel::showEvent(QShowEvent* event)
{
    if (!drawn_) {
        drawn_ = true;
        setPixmap(drawButtonPicture(size(), caption_, style_));
    }
    QLabel::showEvent(event);
}

} // namespace generator_ui
