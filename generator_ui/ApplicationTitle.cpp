/*
 * Makes a title from a program's path: /opt/myTOOL.exe gives Mytool, an empty base name stays
 * empty.
 */
#include "generator_ui/ApplicationTitle.h"

#include <QFileInfo>

QString applicationTitleFor(const QString& programPath)
{
    const QString name = QFileInfo(programPath).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}
