#pragma once

#include "platform/OpenedFiles.h"

#include <QString>

#include <ctime>
#include <istream>
#include <memory>
#include <sys/types.h>

namespace platform {

// A regular file opened once for reading, as a stream that can go back to its start and be read
// again: every reading is of the file that was opened, whatever is put under its name meanwhile.
// changed() tells whether the file itself was written since it was opened (its size or its
// modification time differ), as when a program saves over it while it is read.
class InputFile
{
public:
    // Throws platform::Error "Cannot open file <full path>" as readFile does: for a file that is
    // missing or unreadable, a folder, and anything but a regular file (a pipe, a device).
    explicit InputFile(const QString& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The file's bytes from where the last reading stopped; seekg(0) starts again. A failed read
    // sets the stream's badbit.
    std::istream& stream() { return stream_; }

    bool changed() const;

private:
    class Buffer;

    FileHandle file_;
    off_t size_ = 0;
    timespec modified_{};
    std::unique_ptr<Buffer> buffer_;
    std::istream stream_;
};

} // namespace platform
