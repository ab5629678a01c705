/*
 * Makes or checks folders that belong to this user alone, and picks one of them for temporary
 * files. The preferred folder and the fallback go through the same check, which throws on refusal;
 * only a refusal of the preferred one is caught, and leads to the fallback.
 */
#include "platform/PrivateFolder.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString ensurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // An entry that already exists is no failure yet; the checks below decide whether it will do.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw Error(QCoreApplication::translate("platform", "Cannot create folder %1").arg(path),
            systemReason(errno));

    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0)
        throw Error(QCoreApplication::translate("platform", "Cannot open folder %1").arg(path),
            systemReason(errno));
    // A mode of 0750 leaves 050 under the mask and is refused; 0700 leaves 0 and passes.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        throw Error(
            QCoreApplication::translate("platform", "The folder %1 is not private to this user")
                .arg(path));

    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString userTempFolder(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString fixed = runtime.isEmpty()
        ? QDir::tempPath() + QStringLiteral("/%1-%2").arg(name).arg(::getuid())
        : runtime;
    try {
        return ensurePrivateFolder(fixed);
    } catch (const Error&) {
        // Fall through to a folder of this run's own.
    }

    // Keyed by `name`, so a second call checks the folder made earlier again instead of making
    // another.
    static QHash<QString, QString> madeThisRun;
    if (const auto made = madeThisRun.constFind(name); made != madeThisRun.cend())
        return ensurePrivateFolder(*made);
    // mkdtemp creates the folder with mode 0700 under a name nobody could have taken before.
    QByteArray pattern = QFile::encodeName(
        QDir::tempPath() + QStringLiteral("/%1-%2-XXXXXX").arg(name).arg(::getuid()));
    // The X's are replaced in place, so `pattern` then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw Error(QCoreApplication::translate("platform", "Cannot create folder %1")
                        .arg(QFile::decodeName(pattern)),
            systemReason(errno));
    const QString folder = ensurePrivateFolder(QFile::decodeName(pattern));
    madeThisRun.insert(name, folder);
    return folder;
}

} // namespace platform
