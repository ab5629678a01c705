#pragma once

#include <QPoint>
#include <QSize>

namespace platform {

// Where a window of the given outer size (frame included) stands when it centres itself on a
// screen of the given size: top = screen height / 2 - window height / 2, then left likewise,
// each halving an integer division that rounds toward zero (an odd size loses its half pixel).
constexpr QPoint centredTopLeft(QSize screen, QSize outer)
{
    return QPoint(screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2);
}

} // namespace platform
