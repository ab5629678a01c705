#pragma once

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace generator_ui {

// The look of one order-button picture: the face colours and the caption, whose lines are
// separated by "\n" (the first line is the large one).
struct ButtonPictureStyle
{
    QColor top = QColor(0xFF, 0xD1, 0x4F);    // the face's gradient, top
    QColor bottom = QColor(0xF2, 0x9A, 0x17); // and bottom
    QColor text = QColor(0x1B, 0x2A, 0x4A);
};

// A preview of an order-button picture, drawn by our own code: a rounded button face with a
// caption such as "Buy Now", fitted into exactly `size` pixels.
QPixmap drawButtonPicture(
    QSize size, const QString& caption, const ButtonPictureStyle& style = ButtonPictureStyle());

// The program's icon: an order button with a cursor pointing at it, painted into the square from
// (0, 0) to (side, side) of the painter. The installed icon files are painted by this too.
void paintProgramIcon(QPainter& painter, qreal side);

// A passive preview of an order-button picture, exactly the picture's size. It draws the picture
// when it is first shown, so that the pictures of pages not yet opened cost nothing at start-up.
class ButtonPictureLabel : public QLabel
{
public:
    ButtonPictureLabel(QSize size, QString caption, ButtonPictureStyle style, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString caption_;
    ButtonPictureStyle style_;
    bool drawn_ = false;
};

} // namespace generator_ui
