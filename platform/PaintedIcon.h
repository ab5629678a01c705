#pragma once

#include <QIcon>
#include <QPainter>

namespace platform {

// An icon at the sizes window decorations use (16, 32 and 48 pixels), each painted by `paint`
// into the square from (0, 0) to (side, side) on a transparent ground.
QIcon paintedIcon(void (*paint)(QPainter& painter, qreal side));

} // namespace platform
