#include "platform/OpenedFiles.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// As many links as the system itself follows in one path.
constexpr int MaxLinks = 40;

// Splits a path into the folder part, as the system opens it, and the last component.
void split(QByteArray path, QByteArray& folder, QByteArray& name)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        folder = ".";
        name = path;
    } else {
        folder = slash == 0 ? QByteArray("/") : path.left(slash);
        name = path.mid(slash + 1);
    }
    if (name.isEmpty())
        name = "."; // the root folder
}

} // namespace

FileHandle::~FileHandle()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int FileHandle::close()
{
    // The descriptor is gone even when close() fails, and is never closed twice.
    return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno;
}

QString PathEntry::reason() const
{
    if (foreignLink)
        return QCoreApplication::translate("platform", "the path is a link owned by another user");
    return systemReason(error);
}

PathEntry lookUp(const QByteArray& path, bool followLinks)
{
    PathEntry at;
    if (path.isEmpty()) {
        at.error = ENOENT;
        return at;
    }
    QByteArray rest = path;
    for (int links = 0;; ++links) {
        QByteArray folderPart;
        split(rest, folderPart, at.name);
        // The first path is taken from the working folder, a link's target from the link's
        // folder (an absolute one from the root either way).
        FileHandle folder(::openat(at.folder ? at.folder.get() : AT_FDCWD, folderPart.constData(),
            O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder) {
            at.error = errno;
            return at;
        }
        at.folder = std::move(folder);
        at.entry = FileHandle(
            ::openat(at.folder.get(), at.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!at.entry) {
            if (errno != ENOENT)
                at.error = errno;
            return at;
        }
        if (::fstat(at.entry.get(), &at.info) != 0) {
            at.error = errno;
            return at;
        }
        if (!S_ISLNK(at.info.st_mode))
            return at;
        if (!followLinks) {
            at.error = ELOOP;
            return at;
        }
        if (at.info.st_uid != ::getuid()) {
            at.foreignLink = true;
            return at;
        }
        if (links == MaxLinks) {
            at.error = ELOOP;
            return at;
        }
        // The target is read from the link that was opened, whatever stands at its name now.
        char target[PATH_MAX + 1];
        const ssize_t size = ::readlinkat(at.entry.get(), "", target, sizeof target);
        if (size < 0 || size == ssize_t(sizeof target)) {
            at.error = size < 0 ? errno : ENAMETOOLONG;
            return at;
        }
        rest = QByteArray(target, size);
        at.entry = FileHandle();
        if (rest.isEmpty()) {
            at.error = ENOENT;
            return at;
        }
    }
}

bool linkUnnamed(int fd, int folderFd, const QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), folderFd, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

bool canLinkUnnamed()
{
    static const bool proc = ::access("/proc/self/fd", X_OK) == 0;
    return proc;
}

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

} // namespace platform
