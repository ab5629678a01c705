#pragma once

class QStyle;

namespace generator_ui {

// The style of the main window's tab row and group boxes: the application's style with less
// padding beside the tab captions (so that the three tabs end before "Help") and group-box frames
// drawn as plain rounded outlines (the default style loads a picture from its resources for them,
// which costs the program's start-up an image plug-in). One instance, owned by the application.
QStyle* windowStyle();

} // namespace generator_ui
