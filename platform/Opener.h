#pragma once

#include <QString>

#include <chrono>

namespace platform {

// Hands a local file or a web address to the desktop's opener (xdg-open, which asks the desktop
// or its portal for the user's browser) and waits a moment for its answer. False when there is
// no opener or it failed (it ended with a status other than 0); true when it succeeded, or when
// it is still running after `patience`, as it may be while the browser it started runs. The
// opener is started on its own, so that it and the browser outlive the program.
bool openWithDesktop(const QString& fileOrAddress,
    std::chrono::milliseconds patience = std::chrono::milliseconds(1500));

} // namespace platform
