#include "platform/PrivateFolder.h"

#include "platform/Error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString ensurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw Error(QStringLiteral("Cannot create folder %1").arg(path),
            QString::fromLocal8Bit(std::strerror(errno)));

    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0)
        throw Error(QStringLiteral("Cannot open folder %1").arg(path),
            QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        throw Error(QStringLiteral("The folder %1 is not private to this user").arg(path));

    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString userTempFolder(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return ensurePrivateFolder(runtime);
    return ensurePrivateFolder(
        QDir::tempPath() + QStringLiteral("/%1-%2").arg(name).arg(::getuid()));
}

} // namespace platform
