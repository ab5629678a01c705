/*
 * Sets up a screenshot run and writes windows as PNG files. The platform must be chosen first,
 * because Qt reads the variable while the application object is constructed; after that, the
 * command line yields the object that saves each window.
 */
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
    const QStringList& arguments, const QString& program, const QString& language)
{
    // The first argument is the program itself, so two means exactly one folder.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s_screenshots <folder>\n", qPrintable(program));
        return std::nullopt;
    }
    const bool english = language.isEmpty() || language == QLatin1String("en");
    return Screenshots(
        QDir(arguments.at(1)), program, english ? QString() : QLatin1Char('-') + language);
}

Screenshots::Screenshots(QDir folder, QString program, QString suffix)
    : folder_(std::move(folder))
    , program_(std::move(program))
    , suffix_(std::move(suffix))
{ }

bool Screenshots::save(QWidget& window, const QString& name) const
{
    // Handles waiting events first, so that pending layout changes reach the picture.
    QApplication::processEvents();
    const QString path
        = folder_.filePath(QStringLiteral("%1-%2%3.png").arg(program_, name, suffix_));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return false;
    }
    // Only written files are listed on stdout; failures go to stderr.
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace platform
