#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

namespace platform {

// Where a window of the given outer size (frame included) stands when it centres itself on a
// screen of the given size: top = screen height / 2 - window height / 2, then left likewise,
// each halving an integer division that rounds toward zero (an odd size loses its half pixel).
constexpr QPoint centredTopLeft(QSize screen, QSize outer)
{
    return QPoint(screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2);
}

// Where a window with the given client size and frame stands when it centres itself: the outer
// size (client area and frame) decides.
QPoint centredWindowTopLeft(QSize screen, QSize client, QMargins frame);

// Places a top-level window once, centred on a screen of the given size. Before the first show
// the platform may not know the window's frame yet; the position is then computed without it and
// corrected as soon as the platform reports the frame, unless the window was moved meanwhile.
// Later showings leave the window where it stands.
void placeCentredOnce(QWidget* window, QSize screen);

} // namespace platform
