#pragma once

#include <QString>
#include <QStringList>

// The document of a local page after its scripts ran, as headless Chromium serialises it
// (--dump-dom); empty, with the reason in `failure`, when the browser cannot start or fails.
// The browser is the one the build found (CHROMIUM_EXECUTABLE) and runs in a fresh profile.
// `extraArguments` go to the browser before the page: "--allow-file-access-from-files" lets a
// test page read the documents of the local pages in its frames.
QString chromiumDom(const QString& page, QString& failure, const QStringList& extraArguments = {});
