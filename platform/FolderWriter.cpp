#include "platform/FolderWriter.h"

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/OpenedFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

Error streamWriteError(int error)
{
    return Error(QStringLiteral("Stream write error"), systemReason(error));
}

void writeOrThrow(int fd, std::string_view bytes)
{
    if (const int error = writeAll(fd, bytes))
        throw streamWriteError(error);
}

// Opens the batch's folder, made when missing, with the policy of a save: a link of this user is
// followed, one of another user refused. A folder of another user that others may write to is
// refused too: anyone could swap a finished file before it is used. A sticky one is taken, since
// there others can neither remove nor rename this user's files.
int openFolder(const QString& folder)
{
    const QString cannotCreate = QStringLiteral("Cannot create folder ") + fullPath(folder);
    PathEntry at = lookUp(native(folder));
    if (at.error == ENOENT) { // a folder on the way is missing as well
        QDir().mkpath(folder);
        at = lookUp(native(folder));
    }
    if (!at.failed() && !at.entry) {
        if (::mkdirat(at.folder.get(), at.name.constData(), 0777) != 0 && errno != EEXIST)
            throw Error(cannotCreate, systemReason(errno));
        at = lookUp(native(folder));
    }
    if (at.failed())
        throw Error(cannotCreate, at.reason());
    if (!at.entry)
        throw Error(cannotCreate, systemReason(ENOENT));
    if (!S_ISDIR(at.info.st_mode))
        throw Error(cannotCreate, systemReason(ENOTDIR));
    if (at.info.st_uid != ::getuid() && (at.info.st_mode & S_IWOTH) != 0
        && (at.info.st_mode & S_ISVTX) == 0)
        throw Error(cannotCreate,
            QStringLiteral("the folder belongs to another user and others may write to it"));
    // Opened again through what was looked up, for reading (syncfs needs it), not by its name.
    const int fd = ::openat(at.entry.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw Error(cannotCreate, systemReason(errno));
    return fd;
}

} // namespace

FolderWriter::FolderWriter(const QString& folder)
    : folder_(folder)
    , folderFd_(openFolder(folder))
    , unnamedFiles_(canLinkUnnamed()) // else every file is named first
{ }

FolderWriter::~FolderWriter()
{
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

void FolderWriter::write(const QString& name, std::string_view bytes)
{
    Stream file(*this, name);
    writeOrThrow(file.fd_, bytes); // in one piece: nothing to gather
    file.commit();
}

void FolderWriter::finish()
{
    if (::syncfs(folderFd_) != 0)
        throw streamWriteError(errno);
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
    writeOrThrow(fd_, buffer_);
    buffer_.clear();
    if (bytes.size() < BufferSize)
        buffer_.append(bytes);
    else
        writeOrThrow(fd_, bytes);
}

void FolderWriter::Stream::commit()
{
    writeOrThrow(fd_, buffer_);            // on failure the destructor drops the file
    const int fd = std::exchange(fd_, -1); // closed and named or removed below, whatever happens
    const int folderFd = folder_.folderFd_;
    if (temporary_.isEmpty()) {
        if (linkUnnamed(fd, folderFd, nativeName_)) {
            // Only local file systems make unnamed files, and their close() reports nothing
            // that write() did not.
            if (::close(fd) != 0)
                throw streamWriteError(errno);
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
        throw streamWriteError(error);
    }
    if (::renameat(folderFd, temporary_.constData(), folderFd, nativeName_.constData()) != 0) {
        const int error = errno;
        ::unlinkat(folderFd, temporary_.constData(), 0);
        throw cannotCreate(error);
    }
}

} // namespace platform
