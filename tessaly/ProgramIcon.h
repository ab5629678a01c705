#pragma once

#include <QPainter>

namespace adpage {

// tessaly's icon: an auction page (a sheet with a folded corner, a sky-blue title band, a picture
// and lines of text) with a price tag, painted into the square from (0, 0) to (side, side) of the
// painter. The installed icon files are painted by this too.
void paintProgramIcon(QPainter& painter, qreal side);

} // namespace adpage
