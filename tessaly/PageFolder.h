#pragma once

#include <QString>

namespace adpage {

// Where "Build Page" writes ebay.html: beside the program when the user may write into the
// program's folder (a build tree, a copy unpacked in the home folder), otherwise into the user's
// documents folder, otherwise the home folder. An installed program lives in a folder that only
// the administrator may write.
QString pageFolder(const QString& programFolder);

// The same choice among given folders: the first that exists and may be written by this user;
// the home folder when neither of the others can be used.
QString choosePageFolder(
    const QString& programFolder, const QString& documentsFolder, const QString& homeFolder);

} // namespace adpage
