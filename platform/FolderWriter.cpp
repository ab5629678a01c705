#include "platform/FolderWriter.h"

#include "platform/Error.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace platform {
namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// The temporary file's name beside the target: the target's name, the process and a dot in front,
// so that it is hidden, cannot be a target of the batch and is unique between programs.
QByteArray temporaryName(const QByteArray& target)
{
    static const QByteArray process = QByteArray::number(::getpid());
    return '.' + target + '.' + process + ".tmp";
}

// Gives the open file `fd` the name `name` in the folder, the name a link to it; false with errno
// when the name is taken or the file system cannot do it.
bool linkUnnamed(int fd, int folderFd, const QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), folderFd, name.constData(), AT_SYMLINK_FOLLOW) == 0;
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
    // Unnamed files are linked through their /proc entry; without it every file is named first.
    unnamedFiles_ = ::access("/proc/self/fd", X_OK) == 0;
}

FolderWriter::~FolderWriter()
{
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

void FolderWriter::write(const QString& name, std::string_view bytes)
{
    Stream file(*this, name);
    writeAll(file.fd_, bytes); // in one piece: nothing to gather
    file.commit();
}

void FolderWriter::finish()
{
    if (::syncfs(folderFd_) != 0)
        throw Error(QStringLiteral("Stream write error"), systemReason(errno));
}

// The file is made without a name where the file system can (O_TMPFILE) and gets the target's
// name only at commit(), by a single link when the name is free. That is one change to the
// folder per file, as for a plain write, instead of creating, renaming and removing a named
// temporary file, which in a folder of 200,000 files costs more than the writing itself.
FolderWriter::Stream::Stream(FolderWriter& folder, const QString& name)
    : folder_(folder)
    , nativeName_(native(name))
{
    if (folder.unnamedFiles_) {
        fd_ = ::openat(folder.folderFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // A file system without unnamed files says so for every file: ask it once.
        if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR))
            folder.unnamedFiles_ = false;
    }
    if (fd_ < 0)
        openNamed();
    if (fd_ < 0)
        throw cannotCreate(errno);
}

// A file of the temporary name left by a killed earlier run is replaced; a link is never
// followed.
void FolderWriter::Stream::openNamed()
{
    temporary_ = temporaryName(nativeName_);
    for (int attempt = 0; attempt < 2; ++attempt) {
        fd_ = ::openat(folder_.folderFd_, temporary_.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0 || errno != EEXIST)
            return;
        ::unlinkat(folder_.folderFd_, temporary_.constData(), 0);
    }
}

Error FolderWriter::Stream::cannotCreate(int error) const
{
    const QString target = QDir(folder_.folder_).filePath(QFile::decodeName(nativeName_));
    return Error(QStringLiteral("Cannot create file ") + fullPath(target), systemReason(error));
}

FolderWriter::Stream::~Stream()
{
    if (fd_ >= 0) {
        ::close(fd_);
        if (!temporary_.isEmpty())
            ::unlinkat(folder_.folderFd_, temporary_.constData(), 0);
    }
}

// Small pieces (an index gets one per row) are gathered, so that the system is called once per
// buffer instead of once per piece.
void FolderWriter::Stream::write(std::string_view bytes)
{
    constexpr std::size_t BufferSize = 64 * 1024;
    if (buffer_.size() + bytes.size() <= BufferSize) {
        buffer_.append(bytes);
        return;
    }
    writeAll(fd_, buffer_);
    buffer_.clear();
    if (bytes.size() < BufferSize)
        buffer_.append(bytes);
    else
        writeAll(fd_, bytes);
}

void FolderWriter::Stream::commit()
{
    writeAll(fd_, buffer_);                // on failure the destructor drops the file
    const int fd = std::exchange(fd_, -1); // closed and named or removed below, whatever happens
    const int folderFd = folder_.folderFd_;
    if (temporary_.isEmpty()) {
        if (linkUnnamed(fd, folderFd, nativeName_)) {
            // Only local file systems make unnamed files, and their close() reports nothing
            // that write() did not.
            if (::close(fd) != 0)
                throw Error(QStringLiteral("Stream write error"), systemReason(errno));
            return;
        }
        if (errno != EEXIST) {
            const int error = errno;
            ::close(fd);
            throw cannotCreate(error);
        }
        // The name is taken: name the file beside it, then rename it over the old one.
        temporary_ = temporaryName(nativeName_);
        if (!linkUnnamed(fd, folderFd, temporary_)
            && !(errno == EEXIST && ::unlinkat(folderFd, temporary_.constData(), 0) == 0
                && linkUnnamed(fd, folderFd, temporary_))) {
            const int error = errno;
            ::close(fd);
            throw cannotCreate(error);
        }
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlinkat(folderFd, temporary_.constData(), 0);
        throw Error(QStringLiteral("Stream write error"), systemReason(error));
    }
    if (::renameat(folderFd, temporary_.constData(), folderFd, nativeName_.constData()) != 0) {
        const int error = errno;
        ::unlinkat(folderFd, temporary_.constData(), 0);
        throw cannotCreate(error);
    }
}

} // namespace platform
