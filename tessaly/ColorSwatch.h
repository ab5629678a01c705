#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <cstdint>

namespace adpage {

// A colour swatch: a rectangle filled with its colour inside a one-pixel black outline. Any
// mouse button pressed on it clicks it, on the press. It also takes the keyboard focus (drawn as
// a dotted mark inside the outline) and is clicked by Space, Enter or Return, and a screen
// reader hears it as a button named after its role and current colour ("Background colour,
// #FFF8E7"). What a press does is the window's business.
class ColorSwatch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    // What the colour is for, as the screen reader says it before the colour itself.
    void setRoleName(const QString& roleName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateAccessibleName();

    QColor color_ = Qt::white;
    QString roleName_;
};

// The colour as the colour text takes it: red in the low byte, then green, then blue.
inline std::uint32_t colorValue(const QColor& color)
{
    const QRgb rgb = color.rgb();
    return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8
        | static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

} // namespace adpage
