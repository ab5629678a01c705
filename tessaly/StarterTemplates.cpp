/*
 * Locates the shipped templates relative to the running program and tests a file against that
 * folder, while the install path comes straight from the settings.
 */
#include "tessaly/StarterTemplates.h"

#include <Settings.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace adpage {

QString starterTemplatesFolder()
{
    if (!QCoreApplication::instance())
        return {};
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QString::fromUtf8(settings::TessalyTemplatesFromProgram.data(),
            qsizetype(settings::TessalyTemplatesFromProgram.size())));
    return QFileInfo(folder).isDir() ? folder : QString();
}

bool isStarterTemplate(const QString& templatePath)
{
    const QString folder = starterTemplatesFolder();
    const QFileInfo file(templatePath);
    // canonicalPath is the file's folder with symbolic links resolved, so a link to a shipped
    // template counts, while a file in a subfolder does not.
    return !folder.isEmpty() && file.isFile()
        && file.canonicalPath() == QFileInfo(folder).canonicalFilePath();
}

QString installedTemplatesFolder()
{
    return QString::fromUtf8(settings::TessalyTemplatesFolder.data(),
        qsizetype(settings::TessalyTemplatesFolder.size()));
}

} // namespace adpage
