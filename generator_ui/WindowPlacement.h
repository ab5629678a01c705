#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

// Where a window with the given client size and frame stands when it centres itself on the
// screen: the outer size (client area and frame) decides, as the placement rule asks.
QPoint centredWindowTopLeft(QSize screen, QSize client, QMargins frame);

// Places a top-level window once, centred on a screen of the given size. Before the first show
// the platform may not know the window's frame yet; the position is then computed without it and
// corrected as soon as the platform reports the frame, unless the window was moved meanwhile.
// Later showings leave the window where it stands.
void placeCentredOnce(QWidget* window, QSize screen);
