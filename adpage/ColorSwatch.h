#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace adpage {

// A colour swatch: a rectangle filled with its colour inside a one-pixel black outline. Any
// mouse button pressed on it reports mousePressed; what that does is the window's business.
class ColorSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void mousePressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor color_ = Qt::white;
};

// The colour as the colour text takes it: red in the low byte, then green, then blue.
inline std::uint32_t colorValue(const QColor& color)
{
    const QRgb rgb = color.rgb();
    return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8
        | static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

} // namespace adpage
