/*
 * Tries the program's folder, then the documents folder, and falls back to the home folder, which
 * is returned without being tested.
 */
#include "tessaly/PageFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace adpage {

namespace {

bool writableFolder(const QString& folder)
{
    // The documents folder can arrive empty: writableLocation gives an empty string when it cannot
    // determine one.
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

QString choosePageFolder(
    const QString& programFolder, const QString& documentsFolder, const QString& homeFolder)
{
    for (const QString& folder : {programFolder, documentsFolder}) {
        if (writableFolder(folder))
            return folder;
    }
    return homeFolder;
}

QString pageFolder(const QString& programFolder)
{
    return choosePageFolder(programFolder,
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath());
}

} // namespace adpage
