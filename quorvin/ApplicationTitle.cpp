/*
 * Turns a program path into a title: "/opt/myTool.v2.bin" loses only ".bin" and gives "Mytool.v2".
 */
#include "quorvin/ApplicationTitle.h"

#include <QFileInfo>

namespace generator_ui {

QString applicationTitleFor(const QString& programPath)
{
    const QString name = QFileInfo(programPath).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

} // namespace generator_ui
