#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace platform {

class Error;

// Writes the many files of a batch into one folder. Each file replaces its target atomically: its
// bytes go to a file that has no name yet (or a hidden temporary one), which takes the target's
// name only when all of them were written, so no half-written file ever stands under a target's
// name and a failed write leaves the previous file whole. Unlike a single save, the files are not
// flushed to the disk one by one (that costs a disk round trip per file, and a batch writes
// hundreds of thousands): finish() flushes the folder's file system once, before the batch
// reports success. Errors throw platform::Error with the messages of writeFileAtomically.
class FolderWriter
{
public:
    // Creates the folder (and its parents) when missing. Throws "Cannot create folder <path>",
    // also for a folder that another user could redirect or change under the batch: a link owned
    // by another user, and a folder owned by another user that others may write to (unless it is
    // sticky); the reason says which.
    explicit FolderWriter(const QString& folder);
    ~FolderWriter();
    FolderWriter(const FolderWriter&) = delete;
    FolderWriter& operator=(const FolderWriter&) = delete;

    // Replaces the folder's file `name` with the bytes.
    void write(const QString& name, std::string_view bytes);

    // A file written piece by piece, for output too large to be held in memory first; it
    // replaces its target at commit(), and is dropped without a trace if never committed.
    class Stream
    {
    public:
        Stream(FolderWriter& folder, const QString& name);
        ~Stream();
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;
        void write(std::string_view bytes);
        void commit();

    private:
        friend class FolderWriter;
        void openNamed();
        Error cannotCreate(int error) const; // "Cannot create file <full path>"

        FolderWriter& folder_;
        QByteArray nativeName_;
        QByteArray temporary_; // empty while the file has no name
        int fd_ = -1;
        std::string buffer_; // written before the file is named
    };

    // Flushes everything written to the disk. Throws "Stream write error".
    void finish();

private:
    QString folder_;
    int folderFd_ = -1;
    bool unnamedFiles_ = false;
};

} // namespace platform
