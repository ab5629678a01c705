#pragma once

#include <QAbstractButton>

namespace adpage {

// The push button of tessaly's two windows: a plain sky-blue face inside a raised two-pixel
// border (blue highlight on the top and left, navy on the bottom and right, sunken while
// pressed), the caption centred and antialiased in the window's font. It takes the keyboard
// focus like any push button and shows it with a dotted line inside the border; it never shows
// a picture.
class SkyButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SkyButton(const QString& caption, QWidget* parent = nullptr);

    static constexpr QColor Face{166, 202, 240};
    static constexpr QColor Highlight{0, 0, 255};
    static constexpr QColor Shadow{0, 0, 128};
    static constexpr int BorderWidth = 2;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace adpage
