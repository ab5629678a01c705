#pragma once

#include <QString>

namespace platform {

// What the user sees, as text: for every visible top-level window a line "window: <title>", then
// one line "<object name>: <value>" for each visible named control inside it (the text of a field
// or label, "checked"/"unchecked" for a check box or radio button, the current page of a page
// control, the text of a message box). Lets a script check a running program without a screen.
QString describeVisibleWindows();

// Clicks the visible button with that object name, as the user would. False when there is none.
bool pressVisibleButton(const QString& objectName);

// Puts the text into the one-line field with that object name, on whichever page of a window it
// is. False when there is no such field.
bool setField(const QString& objectName, const QString& text);

} // namespace platform
