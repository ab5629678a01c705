#include "platform/FolderWriter.h"

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/NativeText.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace platform {
namespace {

// The hidden lock file of a folder a batch writes; removed when the batch ends.
constexpr char LockName[] = ".batch.lock";
// The ending of a file's temporary name beside its target, and of the hidden folder a new
// folder is made in; what the next run finds with them is left over from a killed one.
constexpr QByteArrayView PartEnding = ".batch-part";
constexpr QByteArrayView StagingEnding = ".batch";

QByteArray native(const QString& path)
{
    return nativeBytes(path);
}

// The temporary name of a file beside its target: hidden, and never a target of the batch. The
// folder is locked, so no other batch uses the same name at the same time.
QByteArray temporaryName(const QByteArray& target)
{
    return '.' + target + PartEnding.toByteArray();
}

// The hidden folder a new folder is made in, beside it: its name, the process that makes it and
// a random part, so that two runs making the same folder do not meet.
QByteArray stagingName(const QByteArray& name)
{
    return '.' + name + '.' + QByteArray::number(::getpid()) + '-'
        + QByteArray::number(QRandomGenerator::global()->generate(), 36)
        + StagingEnding.toByteArray();
}

// Hands `use` each name in a folder, one at a time (a batch's folder may hold hundreds of
// thousands), read through a descriptor of its own so that `folderFd` stays as it is.
template<class Use> void forEachName(int folderFd, Use use)
{
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..")
            use(name);
    }
    ::closedir(folder);
}

// Removes the files of a folder that only a batch wrote into.
void removeFiles(int folderFd)
{
    forEachName(folderFd, [&](QByteArrayView name) { ::unlinkat(folderFd, name.data(), 0); });
}

QString busyReason()
{
    return QCoreApplication::translate(
        "platform", "another batch is writing into it; try again when it has finished");
}

// Takes the folder's lock, or throws `busy` when another batch holds it. The lock file of a batch
// that has just ended may be removed under the lock taken on it, which then locks nothing: the
// lock counts only on the file that stands at the name.
FileHandle lockFolder(int folderFd, const QString& busy)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        FileHandle lock(
            ::openat(folderFd, LockName, O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!lock)
            throw Error(busy, systemReason(errno));
        if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                throw Error(busy, busyReason());
            // A file system without locks: the batch goes on as it did before there were any.
            return lock;
        }
        struct stat held
        {
        };
        struct stat named
        {
        };
        if (::fstat(lock.get(), &held) == 0
            && ::fstatat(folderFd, LockName, &named, AT_SYMLINK_NOFOLLOW) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return lock;
    }
    throw Error(busy, busyReason());
}

// Makes the folders on the way to `path` that are missing; the ones made, outermost first.
std::vector<QByteArray> makeParents(QByteArray path, const QString& cannotCreate)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1); // "out/" names the folder "out", not a folder in it
    std::vector<QByteArray> made;
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1)) {
        const QByteArray parent = path.left(slash);
        if (parent.endsWith('/'))
            continue; // a doubled slash
        if (::mkdir(parent.constData(), 0777) == 0)
            made.push_back(parent);
        else if (errno != EEXIST)
            throw Error(cannotCreate, systemReason(errno));
    }
    return made;
}

} // namespace

// A link of this user is followed, one of another user refused. A folder of another user that
// others may write to is refused too: anyone could swap a finished file before it is used. A
// sticky one is taken, since there others can neither remove nor rename this user's files.
FolderWriter::FolderWriter(const QString& folder)
    : folder_(folder)
    , unnamedFiles_(canLinkUnnamed()) // else every file is named first
{
    try {
        open();
    } catch (...) {
        close(); // a new folder begun and the folders made for it go again
        throw;
    }
}

void FolderWriter::open()
{
    const QString cannotCreate
        = QCoreApplication::translate("platform", "Cannot create folder ") + fullPath(folder_);
    const QString busy
        = QCoreApplication::translate("platform", "Cannot write into folder ") + fullPath(folder_);
    const QByteArray path = native(folder_);
    PathEntry at = lookUp(path);
    if (at.error == ENOENT) { // a folder on the way is missing as well
        madeParents_ = makeParents(path, cannotCreate);
        at = lookUp(path);
    }
    if (at.failed())
        throw Error(cannotCreate, at.reason());
    if (!at.entry) {
        beginNewFolder(at, cannotCreate);
        return;
    }
    if (!S_ISDIR(at.info.st_mode))
        throw Error(cannotCreate, systemReason(ENOTDIR));
    if (at.info.st_uid != ::getuid() && (at.info.st_mode & S_IWOTH) != 0
        && (at.info.st_mode & S_ISVTX) == 0)
        throw Error(cannotCreate,
            QCoreApplication::translate(
                "platform", "the folder belongs to another user and others may write to it"));
    // Opened again through what was looked up, for reading (syncfs needs it), not by its name.
    folderFd_ = ::openat(at.entry.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0)
        throw Error(cannotCreate, systemReason(errno));
    lock_ = lockFolder(folderFd_, busy);
    forEachName(folderFd_, [&](QByteArrayView name) {
        if (name.startsWith('.') && name.endsWith(PartEnding))
            ::unlinkat(folderFd_, name.data(), 0);
    });
}

void FolderWriter::beginNewFolder(PathEntry& at, const QString& cannotCreate)
{
    parent_ = std::move(at.folder);
    name_ = at.name;
    parentDir_ = FileHandle(::openat(parent_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parentDir_)
        throw Error(cannotCreate, systemReason(errno));
    clearStaleStaging(parentDir_.get(),
        QCoreApplication::translate("platform", "Cannot write into folder ") + fullPath(folder_));
    QByteArray staging;
    for (int attempt = 0; attempt < 100 && staging.isEmpty(); ++attempt) {
        const QByteArray name = stagingName(name_);
        if (::mkdirat(parent_.get(), name.constData(), 0777) == 0)
            staging = name;
        else if (errno != EEXIST)
            throw Error(cannotCreate, systemReason(errno));
    }
    if (staging.isEmpty())
        throw Error(cannotCreate, systemReason(EEXIST));
    staging_ = staging;
    folderFd_ = ::openat(
        parent_.get(), staging_.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd_ < 0)
        throw Error(cannotCreate, systemReason(errno));
    // Nobody else uses this folder; the lock only tells the runs after this one that it is alive.
    lock_ = FileHandle(
        ::openat(folderFd_, LockName, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!lock_ || ::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0)
        throw Error(cannotCreate, systemReason(errno));
}

// The hidden folders beside the new folder that runs making the same folder left: one whose
// run is alive means that the folder is being made (`busy`); the others are removed.
void FolderWriter::clearStaleStaging(int parentFd, const QString& busy) const
{
    const QByteArray start = '.' + name_ + '.';
    std::vector<QByteArray> found;
    forEachName(parentFd, [&](QByteArrayView name) {
        if (name.startsWith(start) && name.endsWith(StagingEnding))
            found.push_back(name.toByteArray());
    });
    for (const QByteArray& name : found) {
        const QByteArray middle = name.mid(start.size(),
            name.size() - start.size() - StagingEnding.size()); // "<process>-<random>"
        bool isNumber = false;
        const pid_t process = middle.left(middle.indexOf('-')).toInt(&isNumber);
        FileHandle staging(
            ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info
        {
        };
        if (!isNumber || process <= 0 || !staging || ::fstat(staging.get(), &info) != 0
            || info.st_uid != ::getuid())
            continue;
        const FileHandle lock(::openat(staging.get(), LockName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (lock ? ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0
                 : (::kill(process, 0) == 0 || errno != ESRCH)) {
            if (lock)
                throw Error(busy, busyReason());
            continue; // its run is about to take the lock
        }
        removeFiles(staging.get());
        ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);
    }
}

// Ends the writer: a new folder that was not finished goes, with the folders made for it; else
// the lock file goes.
void FolderWriter::close()
{
    for (Stream* stream : streams_)
        stream->drop();
    streams_.clear();
    if (!finished_ && isNew()) {
        if (folderFd_ >= 0)
            removeFiles(folderFd_);
        ::unlinkat(parent_.get(), staging_.constData(), AT_REMOVEDIR);
    } else if (lock_ && folderFd_ >= 0) {
        ::unlinkat(folderFd_, LockName, 0);
    }
    if (!finished_) {
        for (auto made = madeParents_.rbegin(); made != madeParents_.rend(); ++made) {
            if (::rmdir(made->constData()) != 0)
                break;
        }
    }
    if (folderFd_ >= 0)
        ::close(std::exchange(folderFd_, -1));
}

FolderWriter::~FolderWriter()
{
    close();
}

void FolderWriter::write(const QString& name, std::string_view bytes)
{
    Stream file(*this, name);
    file.writeOrThrow(bytes); // in one piece: nothing to gather
    file.commit();
}

void FolderWriter::finish()
{
    if (::syncfs(folderFd_) != 0)
        throw Error(
            QCoreApplication::translate("platform", "Stream write error: ") + fullPath(folder_),
            systemReason(errno));
    if (isNew()) {
        const QString cannotCreate
            = QCoreApplication::translate("platform", "Cannot create folder ") + fullPath(folder_);
        // Never over a folder that someone made meanwhile; where the file system cannot promise
        // that, a plain rename still replaces only an empty folder.
        int renamed = ::renameat2(parent_.get(), staging_.constData(), parent_.get(),
            name_.constData(), RENAME_NOREPLACE);
        if (renamed != 0 && errno == EINVAL)
            renamed
                = ::renameat(parent_.get(), staging_.constData(), parent_.get(), name_.constData());
        if (renamed != 0) {
            const int error = errno;
            throw Error(cannotCreate,
                error == EEXIST || error == ENOTEMPTY ? QCoreApplication::translate(
                    "platform", "it was made by another program while the batch ran")
                                                      : systemReason(error));
        }
        staging_.clear();
        madeParents_.clear();
        if (::fsync(parentDir_.get()) != 0 && errno != EINVAL)
            throw Error(
                QCoreApplication::translate("platform", "Stream write error: ") + fullPath(folder_),
                systemReason(errno));
    }
    finished_ = true;
}

// The file is made without a name where the file system can (O_TMPFILE) and gets the target's
// name only at commit(), by a single link when the name is free. That is one change to the
// folder per file, as for a plain write, instead of creating, renaming and removing a named
// temporary file, which in the folder of a large batch costs more than the writing itself.
FolderWriter::Stream::Stream(FolderWriter& folder, const QString& name)
    : folder_(&folder)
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
    folder.streams_.push_back(this);
}

// A file of the temporary name left by a killed earlier run is replaced; a link is never
// followed.
void FolderWriter::Stream::openNamed()
{
    temporary_ = temporaryName(nativeName_);
    for (int attempt = 0; attempt < 2; ++attempt) {
        fd_ = ::openat(folder_->folderFd_, temporary_.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0 || errno != EEXIST)
            return;
        ::unlinkat(folder_->folderFd_, temporary_.constData(), 0);
    }
}

QString FolderWriter::Stream::path() const
{
    return fullPath(QDir(folder_->folder_).filePath(fromNativeBytes(nativeName_)));
}

Error FolderWriter::Stream::cannotCreate(int error) const
{
    return Error(QCoreApplication::translate("platform", "Cannot create file ") + path(),
        systemReason(error));
}

Error FolderWriter::Stream::writeError(int error) const
{
    return Error(QCoreApplication::translate("platform", "Stream write error: ") + path(),
        systemReason(error));
}

void FolderWriter::Stream::writeOrThrow(std::string_view bytes) const
{
    if (const int error = writeAll(fd_, bytes))
        throw writeError(error);
}

void FolderWriter::Stream::drop()
{
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
        if (!temporary_.isEmpty())
            ::unlinkat(folder_->folderFd_, temporary_.constData(), 0);
    }
    folder_ = nullptr;
}

FolderWriter::Stream::~Stream()
{
    if (!folder_)
        return;
    std::erase(folder_->streams_, this);
    drop();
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
    writeOrThrow(buffer_);
    buffer_.clear();
    if (bytes.size() < BufferSize)
        buffer_.append(bytes);
    else
        writeOrThrow(bytes);
}

void FolderWriter::Stream::commit()
{
    writeOrThrow(buffer_);                 // on failure the destructor drops the file
    const int fd = std::exchange(fd_, -1); // closed and named or removed below, whatever happens
    const int folderFd = folder_->folderFd_;
    if (temporary_.isEmpty()) {
        if (linkUnnamed(fd, folderFd, nativeName_)) {
            // Only local file systems make unnamed files, and their close() reports nothing
            // that write() did not.
            if (::close(fd) != 0)
                throw writeError(errno);
            ++folder_->written_;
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
        throw writeError(error);
    }
    if (::renameat(folderFd, temporary_.constData(), folderFd, nativeName_.constData()) != 0) {
        const int error = errno;
        ::unlinkat(folderFd, temporary_.constData(), 0);
        throw cannotCreate(error);
    }
    temporary_.clear();
    ++folder_->written_;
}

} // namespace platform
