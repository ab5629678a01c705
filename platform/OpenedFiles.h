#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include <string_view>
#include <utility>

// Files and folders handled through descriptors, for the writers of platform/. A name can be
// changed by anyone who may write its folder between two looks at it, so a path is looked up
// once, every decision is made on what was opened, and every later step goes through the
// descriptors, never through the name again.
namespace platform {

// An open file descriptor, closed when it goes.
class FileHandle
{
public:
    FileHandle() = default;
    explicit FileHandle(int fd)
        : fd_(fd)
    { }
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept
        : fd_(std::exchange(other.fd_, -1))
    { }
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Hands the descriptor over, to be closed by its new owner.
    int release() { return std::exchange(fd_, -1); }
    // Closes the file now; 0, or the errno of a close that reports a failed write.
    int close();

private:
    int fd_ = -1;
};

// The last component of a path, looked up once: the folder that holds it, opened, its name in
// that folder and, when something stands there, that thing itself, opened without following it
// and described by fstat. A symbolic link of this user is followed to where it points (its own
// last component looked up the same way); one of another user is refused, since it could point
// at any file this user may write. The folders on the way are opened as the system finds them.
struct PathEntry
{
    FileHandle folder; // opened for lookups only (O_PATH)
    QByteArray name;   // the entry's name in `folder`
    FileHandle entry;  // O_PATH, not followed; none when nothing stands at the name
    // What fstat says of `entry`.
    struct stat info
    {
    };
    int error = 0;            // the errno of a failed lookup
    bool foreignLink = false; // refused: a link owned by another user

    bool failed() const { return error != 0 || foreignLink; }
    // Why the lookup failed, for an Error's reason.
    QString reason() const;
};

// Looks the path up as PathEntry says; a failure is told in the entry, nothing is thrown. Without
// `followLinks` a link at the name is a failure (ELOOP), whoever owns it.
PathEntry lookUp(const QByteArray& path, bool followLinks = true);

// Gives the open file `fd`, made without a name (O_TMPFILE), the name `name` in the folder; false
// with errno when the name is taken or the file system cannot do it.
bool linkUnnamed(int fd, int folderFd, const QByteArray& name);

// Whether files without a name can be given one (linkUnnamed needs /proc).
bool canLinkUnnamed();

// Writes all the bytes at the file's position; 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes);

} // namespace platform
