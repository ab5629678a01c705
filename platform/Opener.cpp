#include "platform/Opener.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

namespace platform {

bool openWithDesktop(const QString& fileOrAddress, std::chrono::milliseconds patience)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    const QString target = fileOrAddress.contains(QLatin1String("://"))
        ? fileOrAddress
        : QUrl::fromLocalFile(fileOrAddress).toString(QUrl::FullyEncoded);

    // A shell started on its own runs the opener and writes its exit status into a file of
    // ours; the target and the file's name go in as arguments, never as shell text.
    QTemporaryDir answer;
    if (!answer.isValid())
        return false;
    const QString status = answer.filePath(QStringLiteral("status"));
    const QStringList arguments{QStringLiteral("-c"),
        QStringLiteral("\"$0\" \"$1\" >/dev/null 2>&1; { echo $? >\"$2\"; } 2>/dev/null"), opener,
        target, status};
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), arguments))
        return false;

    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < patience.count()) {
        QFile file(status);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray line = file.readAll();
            if (line.endsWith('\n'))
                return line.trimmed() == "0";
        }
        QThread::msleep(20);
    }
    return true; // still running: the opener has handed the target on and waits for the browser
}

} // namespace platform
