#pragma once

#include <QString>

// The document of a local page after its scripts ran, as headless Chromium serialises it
// (--dump-dom); empty, with the reason in `failure`, when the browser cannot start or fails.
// The browser is the one the build found (CHROMIUM_EXECUTABLE) and runs in a fresh profile.
QString chromiumDom(const QString& page, QString& failure);
