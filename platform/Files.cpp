#include "platform/Files.h"

#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Refuses a target that saving would harm or that another user could have placed: anything but
// a regular file at the end of the path, and a symbolic link someone else owns (it could point
// at any file this user may write).
void checkSaveTarget(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat link
    {
    };
    if (::lstat(native.constData(), &link) != 0)
        return; // nothing there yet: the file is created
    if (S_ISLNK(link.st_mode) && link.st_uid != ::getuid())
        throw Error(QStringLiteral("Cannot create file ") + fullPath(path),
            QStringLiteral("the path is a link owned by another user"));
    struct stat target
    {
    };
    if (::stat(native.constData(), &target) != 0)
        return; // a dangling link of this user's: the file is created where it points
    if (!S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode))
        throw Error(QStringLiteral("Cannot create file ") + fullPath(path),
            QStringLiteral("not a regular file"));
}

} // namespace

QString fullPath(const QString& path)
{
    const QFileInfo info(path);
    return QDir::toNativeSeparators(info.isAbsolute() ? path : info.absoluteFilePath());
}

Error explained(const Error& error, const QString& path)
{
    const QString file = fullPath(path);
    QString message = error.message();
    if (!message.contains(file))
        message += QStringLiteral("\n") + file;
    if (!error.reason().isEmpty())
        message += QStringLiteral(": ") + error.reason();
    return Error(message, error.reason());
}

void checkReadableFile(const QString& path)
{
    const QString cannotOpen = QStringLiteral("Cannot open file ") + fullPath(path);
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        throw Error(cannotOpen, systemReason(errno));
    if (!S_ISREG(info.st_mode))
        throw Error(cannotOpen,
            S_ISDIR(info.st_mode) ? systemReason(EISDIR) : QStringLiteral("not a regular file"));
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
        throw Error(cannotOpen, systemReason(errno));
}

std::string readFile(const QString& path, std::int64_t maxBytes)
{
    const QString cannotOpen = QStringLiteral("Cannot open file ") + fullPath(path);
    // Opened without blocking, so that a pipe cannot hold the program before it is refused; the
    // checks are made on what was opened, not on the name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Error(cannotOpen, systemReason(errno));
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        throw Error(cannotOpen, systemReason(error));
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw Error(cannotOpen, systemReason(EISDIR));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw Error(cannotOpen, QStringLiteral("not a regular file"));
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        throw Error(cannotOpen,
            QStringLiteral("larger than %1 bytes, too large for this program").arg(maxBytes));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Error(cannotOpen, file.errorString());
    }
    // A file that grows while it is read is still held to the limit.
    const QByteArray bytes = maxBytes < std::numeric_limits<std::int64_t>::max()
        ? file.read(maxBytes + 1)
        : file.readAll();
    // read() returns what it got even when the read failed; half a file is no file.
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Stream read error"), file.errorString());
    if (bytes.size() > maxBytes)
        throw Error(cannotOpen,
            QStringLiteral("larger than %1 bytes, too large for this program").arg(maxBytes));
    return bytes.toStdString();
}

void writeFileAtomically(const QString& path, std::string_view bytes)
{
    checkSaveTarget(path);
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Error(QStringLiteral("Cannot create file ") + fullPath(path), file.errorString());
    }
    const auto size = static_cast<qint64>(bytes.size());
    // The bytes sit in Qt's buffer until flushed, and commit() reports success even when its own
    // flush fails: a save smaller than the buffer would fail unseen and cut the target short. So
    // everything is flushed and checked here, while the target is still untouched; a failure
    // discards the temporary file.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw Error(QStringLiteral("Stream write error"), reason);
    }
    if (!file.commit())
        throw Error(QStringLiteral("Stream write error"), file.errorString());
}

} // namespace platform
