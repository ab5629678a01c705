#include "platform/FolderWriter.h"

#include "platform/Error.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Creates the temporary file beside the target: the target's name, the process and a dot in
// front, so that it is hidden, cannot be a target of the batch and is unique between programs.
// A file of that name left by a killed earlier run is replaced; a link is never followed.
int createTemporary(const QString& target, QString& temporary)
{
    const QFileInfo info(target);
    temporary = info.dir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(info.fileName()).arg(QString::number(::getpid())));
    const QByteArray path = native(temporary);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt > 0)
            return fd;
        ::unlink(path.constData());
    }
    return -1;
}

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw Error(
                QStringLiteral("Stream write error"), systemReason(written < 0 ? errno : ENOSPC));
        bytes.remove_prefix(std::size_t(written));
    }
}

// Closes the temporary file and renames it over the target; removes it on failure.
void replaceTarget(int fd, const QString& temporary, const QString& target)
{
    const QByteArray from = native(temporary);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(from.constData());
        throw Error(QStringLiteral("Stream write error"), systemReason(error));
    }
    if (::rename(from.constData(), native(target).constData()) != 0) {
        const int error = errno;
        ::unlink(from.constData());
        throw Error(QStringLiteral("Cannot create file ") + fullPath(target), systemReason(error));
    }
}

} // namespace

FolderWriter::FolderWriter(const QString& folder)
    : folder_(folder)
{
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        throw Error(QStringLiteral("Cannot create folder ") + fullPath(folder));
    folderFd_ = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0)
        throw Error(
            QStringLiteral("Cannot create folder ") + fullPath(folder), systemReason(errno));
}

FolderWriter::~FolderWriter()
{
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

void FolderWriter::write(const QString& name, std::string_view bytes)
{
    Stream file(*this, name);
    file.write(bytes);
    file.commit();
}

void FolderWriter::finish()
{
    if (::syncfs(folderFd_) != 0)
        throw Error(QStringLiteral("Stream write error"), systemReason(errno));
}

FolderWriter::Stream::Stream(FolderWriter& folder, const QString& name)
    : target_(QDir(folder.folder_).filePath(name))
{
    fd_ = createTemporary(target_, temporary_);
    if (fd_ < 0)
        throw Error(QStringLiteral("Cannot create file ") + fullPath(target_), systemReason(errno));
}

FolderWriter::Stream::~Stream()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(native(temporary_).constData());
    }
}

void FolderWriter::Stream::write(std::string_view bytes)
{
    writeAll(fd_, bytes);
}

void FolderWriter::Stream::commit()
{
    const int fd = fd_;
    fd_ = -1; // closed and renamed or removed below, whatever happens
    replaceTarget(fd, temporary_, target_);
}

} // namespace platform
