#pragma once

#include "platform/OpenedFiles.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Error;

// Writes the many files of a batch into one folder. Each file replaces its target atomically: its
// bytes go to a file that has no name yet (or a hidden temporary one), which takes the target's
// name only when all of them were written, so no half-written file ever stands under a target's
// name and a failed write leaves the previous file whole. Unlike a single save, the files are not
// flushed to the disk one by one (that costs a disk round trip per file, and a batch writes
// hundreds of thousands): finish() flushes the folder's file system once, before the batch
// reports success.
//
// One batch at a time writes a folder: the writer holds a lock on it (on a hidden lock file in
// it) from its start to its end, and a second one stops at once. A folder that does not exist is
// made whole or not at all: its files go into a hidden folder beside it, which takes its name at
// finish(); a writer that goes without finishing removes that folder and the folders it made on
// the way. What a killed run leaves (a hidden folder beside the folder, temporary files in it)
// is cleared by the next run into the same folder.
//
// Errors throw platform::Error: "Stream write error: <file>" when a write fails, and the messages
// of writeFileAtomically otherwise, each with the system's reason.
class FolderWriter
{
public:
    // Opens the folder, or begins a new one (and makes the folders on its way). Throws "Cannot
    // create folder <path>", also for a folder that another user could redirect or change under
    // the batch: a link owned by another user, and a folder owned by another user that others may
    // write to (unless it is sticky); the reason says which. Throws "Cannot write into folder
    // <path>" when another batch is writing it.
    explicit FolderWriter(const QString& folder);
    ~FolderWriter();
    FolderWriter(const FolderWriter&) = delete;
    FolderWriter& operator=(const FolderWriter&) = delete;

    // Replaces the folder's file `name` with the bytes.
    void write(const QString& name, std::string_view bytes);

    // A file written piece by piece, for output too large to be held in memory first; it
    // replaces its target at commit(), and is dropped without a trace if never committed, also
    // when the writer goes first.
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
        void drop();                         // closes the file and removes its temporary name
        QString path() const;                // the target's full path, for messages
        Error cannotCreate(int error) const; // "Cannot create file <full path>"
        Error writeError(int error) const;   // "Stream write error: <full path>"
        void writeOrThrow(std::string_view bytes) const;

        FolderWriter* folder_; // none once the writer has gone
        QByteArray nativeName_;
        QByteArray temporary_; // empty while the file has no name
        int fd_ = -1;
        std::string buffer_; // written before the file is named
    };

    // Flushes everything written to the disk and gives a new folder its name. Throws "Stream
    // write error: <folder>", or "Cannot create folder <path>" when the folder was made by
    // someone else meanwhile.
    void finish();

    // The folder as it was given.
    const QString& folder() const { return folder_; }
    // Whether the folder did not exist: until finish() nothing of it is to be seen.
    bool isNew() const { return !staging_.isEmpty(); }
    // How many files were written so far.
    std::size_t written() const { return written_; }

private:
    void open();
    void beginNewFolder(PathEntry& at, const QString& cannotCreate);
    void clearStaleStaging(int parentFd, const QString& busy) const;
    void close();

    QString folder_;
    int folderFd_ = -1; // where the files go: the folder, or the hidden one beside a new folder
    FileHandle lock_;
    bool unnamedFiles_ = false;
    bool finished_ = false;
    std::size_t written_ = 0;
    std::vector<Stream*> streams_; // the files being written

    // A new folder: its parent, its name there, the hidden folder beside it and the folders made
    // on its way (outermost first).
    FileHandle parent_;
    FileHandle parentDir_; // the parent opened for reading, to flush the new name
    QByteArray name_;
    QByteArray staging_;
    std::vector<QByteArray> madeParents_;
};

} // namespace platform
