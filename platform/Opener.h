#pragma once

#include <QString>

#include <functional>

class QObject;

namespace platform {

// Hands a local file or a web address to the desktop's opener (xdg-open, which asks the desktop
// or its portal for the user's browser) and returns at once. `failed` runs on the caller's
// thread, from its event loop, when there is no opener or it fails (it ends with a status other
// than 0), however late that comes; never once `context` is gone. The opener's status comes back
// as its exit status, through no file. It runs in a session of its own and is left running when
// the program ends, so that it and the browser it started outlive the program.
void openWithDesktop(const QString& fileOrAddress, QObject* context, std::function<void()> failed);

} // namespace platform
