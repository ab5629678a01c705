#include "platform/Screenshots.h"

#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace platform {

void Screenshots::useOffscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::optional<Screenshots> Screenshots::fromCommandLine(
    const QStringList& arguments, const QString& program)
{
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s_screenshots <folder>\n", qPrintable(program));
        return std::nullopt;
    }
    return Screenshots(QDir(arguments.at(1)), program);
}

Screenshots::Screenshots(QDir folder, QString program)
    : folder_(std::move(folder))
    , program_(std::move(program))
{ }

bool Screenshots::save(QWidget& window, const QString& name) const
{
    QApplication::processEvents();
    const QString path = folder_.filePath(QStringLiteral("%1-%2.png").arg(program_, name));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace platform
