/*
 * Runs headless Chromium to its end on one local page and hands back what it printed, blocking the
 * caller for up to 30 seconds while it starts and 120 seconds while it works.
 */
#include "tests/support/ChromiumDom.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

QString chromiumDom(const QString& page, QString& failure, const QStringList& extraArguments)
{
    QTemporaryDir profile; // a fresh profile: nothing read from or left in the user's own
    // Declared after the profile, so destroyed before it: the browser has ended by the time its
    // folder is removed.
    QProcess chromium;
    chromium.start(QStringLiteral(CHROMIUM_EXECUTABLE),
        QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-quic", "--user-data-dir=" + profile.path(), "--dump-dom"}
            + extraArguments + QStringList{QUrl::fromLocalFile(page).toString()});
    if (!chromium.waitForStarted(30000)) {
        failure = "cannot start " CHROMIUM_EXECUTABLE ": " + chromium.errorString();
        return {};
    }
    if (!chromium.waitForFinished(120000) || chromium.exitCode() != 0) {
        failure = "chromium failed: " + QString::fromLocal8Bit(chromium.readAllStandardError());
        // This matters after a timeout; after a non-zero exit the process has already ended.
        chromium.kill();
        return {};
    }
    return QString::fromUtf8(chromium.readAllStandardOutput());
}
