#pragma once

#include <QFont>

class QWidget;

namespace generator_ui {

// The font of every window: the platform's default UI font at 8 points, the nearest match to the
// small dialog font that the windows are laid out for.
QFont dialogFont();

// Sets the font, the dialog-face background and a fixed client size on a top-level window.
void setUpDialogWindow(QWidget* window, int clientWidth, int clientHeight);

} // namespace generator_ui
