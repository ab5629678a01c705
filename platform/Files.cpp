#include "platform/Files.h"

#include "platform/Error.h"
#include "platform/LargeBuffer.h"
#include "platform/NativeText.h"
#include "platform/OpenedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A hidden name beside the target for a file on its way to the target's name, unique between
// programs and between saves of one program.
QByteArray temporaryName(const QByteArray& target)
{
    return '.' + target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36)
        + ".tmp";
}

// The file the new bytes go to, in the target's folder: without a name where the file system
// can, so that nothing is left behind whatever happens to the program, else under a hidden
// temporary name, which goes again unless the file takes the target's name.
class NewFile
{
public:
    NewFile(int folderFd, const QByteArray& target, mode_t mode)
        : folderFd_(folderFd)
        , target_(target)
    {
        if (canLinkUnnamed()) {
            file_ = FileHandle(::openat(folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
            if (file_ || (errno != EOPNOTSUPP && errno != EISDIR))
                return;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = temporaryName(target);
            file_ = FileHandle(::openat(folderFd, name.constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (file_)
                temporary_ = name;
            if (file_ || errno != EEXIST)
                return;
        }
    }
    ~NewFile()
    {
        if (!temporary_.isEmpty())
            ::unlinkat(folderFd_, temporary_.constData(), 0);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    FileHandle& file() { return file_; }

    // Gives the file written a name beside the target, unless it has one; 0 or errno.
    int nameBeside()
    {
        for (int attempt = 0; temporary_.isEmpty() && attempt < 100; ++attempt) {
            const QByteArray name = temporaryName(target_);
            if (linkUnnamed(file_.get(), folderFd_, name))
                temporary_ = name;
            else if (errno != EEXIST)
                return errno;
        }
        return temporary_.isEmpty() ? EEXIST : 0;
    }

    // Gives the unnamed file the target's name while nothing stands there; 0 or errno.
    int nameTarget() { return linkUnnamed(file_.get(), folderFd_, target_) ? 0 : errno; }

    // Renames the file over the target, replacing whatever stands at that name now (a link is
    // replaced itself, never followed); 0 or errno.
    int replaceTarget()
    {
        if (::renameat(folderFd_, temporary_.constData(), folderFd_, target_.constData()) != 0)
            return errno;
        temporary_.clear();
        return 0;
    }

    bool named() const { return !temporary_.isEmpty(); }

private:
    int folderFd_;
    QByteArray target_;
    QByteArray temporary_; // empty while the file has no name
    FileHandle file_;
};

Error streamWriteError(int error)
{
    return Error(
        QCoreApplication::translate("platform", "Stream write error"), systemReason(error));
}

// Makes everything written reach the disk before the file takes the target's name; 0 or errno.
// A file system that cannot say (EINVAL) is taken at its word.
int syncFile(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
}

// Writes the file itself, where the folder does not let a new file be made beside it. So that a
// failure cannot leave the file cut short or half old and half new, the room for the new bytes is
// reserved before the old bytes are touched: when that fails, the file is left as it was.
void writeInPlace(const PathEntry& at, std::string_view bytes, const QString& cannotCreate)
{
    FileHandle file(::openat(
        at.folder.get(), at.name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info
    {
    };
    if (!file || ::fstat(file.get(), &info) != 0)
        throw Error(cannotCreate, systemReason(errno));
    if (!S_ISREG(info.st_mode))
        throw Error(cannotCreate, QCoreApplication::translate("platform", "not a regular file"));
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);

    const auto size = off_t(bytes.size());
    if (size > 0) {
        if (const int error = ::posix_fallocate(file.get(), 0, size)) {
            // A reservation that got part of the way may have made the file longer; the reason
            // given is the reservation's, whatever cutting it back says.
            struct stat now
            {
            };
            if (::fstat(file.get(), &now) == 0 && now.st_size != info.st_size) {
                [[maybe_unused]] const int cut = ::ftruncate(file.get(), info.st_size);
            }
            throw streamWriteError(error);
        }
    }
    if (const int error = writeAll(file.get(), bytes))
        throw streamWriteError(error);
    if (::ftruncate(file.get(), size) != 0)
        throw streamWriteError(errno);
    if (const int error = syncFile(file.get()))
        throw streamWriteError(error);
    if (const int error = file.close())
        throw streamWriteError(error);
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

FileHandle openRegularFile(const QString& path, struct stat& info)
{
    const QString cannotOpen
        = QCoreApplication::translate("platform", "Cannot open file ") + fullPath(path);
    // Opened without blocking, so that a pipe cannot hold the program before it is refused; the
    // checks are made on what was opened, not on the name.
    FileHandle file(::open(nativeBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file || ::fstat(file.get(), &info) != 0)
        throw Error(cannotOpen, systemReason(errno));
    if (S_ISDIR(info.st_mode))
        throw Error(cannotOpen, systemReason(EISDIR));
    if (!S_ISREG(info.st_mode))
        throw Error(cannotOpen, QCoreApplication::translate("platform", "not a regular file"));
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

std::string readFile(const QString& path, std::int64_t maxBytes)
{
    struct stat info
    {
    };
    const FileHandle file = openRegularFile(path, info);
    return readOpenedFile(file, info, path, 0, maxBytes);
}

std::string readOpenedFile(const FileHandle& file, const struct stat& info, const QString& path,
    std::size_t capacity, std::int64_t maxBytes)
{
    auto tooLarge = [&] {
        return Error(QCoreApplication::translate("platform", "Cannot open file ") + fullPath(path),
            QCoreApplication::translate(
                "platform", "larger than %1 bytes, too large for this program")
                .arg(maxBytes));
    };
    if (info.st_size > maxBytes)
        throw tooLarge();
    // Read straight into the one buffer the caller keeps: a file is never held twice.
    const auto size = static_cast<std::size_t>(info.st_size);
    // One byte more than the file holds: the read that finds its end needs room to ask for.
    std::string bytes;
    reserveLarge(bytes, std::max(capacity, size + 1));
    bytes.resize(size + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) // a file that grows while it is read is read whole
            bytes.resize(bytes.size() + 64 * 1024);
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw Error(
                QCoreApplication::translate("platform", "Stream read error"), systemReason(errno));
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
        // ... but still held to the limit.
        if (static_cast<std::uint64_t>(filled) > static_cast<std::uint64_t>(maxBytes))
            throw tooLarge();
    }
    bytes.resize(filled);
    return bytes;
}

void writeFileAtomically(const QString& path, std::string_view bytes, AtALink atALink)
{
    const QString cannotCreate
        = QCoreApplication::translate("platform", "Cannot create file ") + fullPath(path);
    const QByteArray native = nativeBytes(path);
    if (native.endsWith('/'))
        throw Error(cannotCreate, systemReason(EISDIR));
    // What stands at the name is decided on once, on what was opened; a pipe or a device would be
    // turned into a file, a folder cannot be one.
    const PathEntry at = lookUp(native, atALink == AtALink::FollowOwn);
    if (at.error == ELOOP && atALink == AtALink::Refuse)
        throw Error(cannotCreate, QStringLiteral("a symbolic link"));
    if (at.failed())
        throw Error(cannotCreate, at.reason());
    const bool exists = bool(at.entry);
    if (exists && S_ISDIR(at.info.st_mode))
        throw Error(cannotCreate, systemReason(EISDIR));
    if (exists && !S_ISREG(at.info.st_mode))
        throw Error(cannotCreate, QCoreApplication::translate("platform", "not a regular file"));

    // A new file is made as the system's defaults say; a replaced one keeps its permissions, and
    // is readable by nobody else until it has them.
    NewFile file(at.folder.get(), at.name, exists ? 0600 : 0666);
    if (!file.file()) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM))
            return writeInPlace(at, bytes, cannotCreate);
        throw Error(cannotCreate, systemReason(error));
    }
    const int fd = file.file().get();
    // A file system without permissions of its own (FAT) may refuse them; the file then stays
    // readable by this user alone, and the save goes on.
    if (exists) {
        [[maybe_unused]] const int kept = ::fchmod(fd, at.info.st_mode & 0777);
    }
    if (const int error = writeAll(fd, bytes))
        throw streamWriteError(error);
    if (const int error = syncFile(fd))
        throw streamWriteError(error);

    if (!file.named()) {
        if (!exists) {
            // Nothing stood at the name: one link gives the file its name, unless something has
            // been put there since, which is then replaced as an old file is.
            const int error = file.nameTarget();
            if (error == 0) {
                if (const int closeError = file.file().close())
                    throw streamWriteError(closeError);
                return;
            }
            if (error != EEXIST)
                throw Error(cannotCreate, systemReason(error));
        }
        if (const int error = file.nameBeside())
            throw Error(cannotCreate, systemReason(error));
    }
    if (const int error = file.file().close())
        throw streamWriteError(error);
    if (const int error = file.replaceTarget())
        throw Error(cannotCreate, systemReason(error));
}

} // namespace platform
