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

QString installedTemplatesFolder()
{
    return QString::fromUtf8(settings::TessalyTemplatesFolder.data(),
        qsizetype(settings::TessalyTemplatesFolder.size()));
}

} // namespace adpage
