#include "platform/Opener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace platform {

void openWithDesktop(const QString& fileOrAddress, QObject* context, std::function<void()> failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        failed();
        return;
    }
    const QString target = fileOrAddress.contains(QLatin1String("://"))
        ? fileOrAddress
        : QUrl::fromLocalFile(fileOrAddress).toString(QUrl::FullyEncoded);

    // No parent: the opener is neither killed with the window nor when the program ends, as it
    // may be waiting on the browser it started. It deletes itself once it has ended. The target
    // goes in as an argument, never as shell text; the opener's output goes nowhere, so that a
    // browser it starts cannot block on a pipe nobody reads.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({target});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setChildProcessModifier([] { ::setsid(); });
    QObject::connect(
        process, &QProcess::finished, context, [failed](int exitCode, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || exitCode != 0)
                failed();
        });
    QObject::connect(
        process, &QProcess::errorOccurred, context, [failed](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                failed();
        });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                process->deleteLater();
        });
    process->start();
}

} // namespace platform
