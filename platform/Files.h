#pragma once

#include "platform/Error.h"
#include "platform/OpenedFiles.h"

#include <QString>

#include <sys/stat.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

// The largest button file a program reads. Real button files are a few hundred bytes; the limit
// only stops a wrong choice (a log, an image, /dev/zero) from filling the memory.
inline constexpr std::int64_t ButtonFileMaxBytes = 1'000'000;

// The path as the error messages show it: absolute, and kept exactly as given when it already
// is (the file dialogs hand over absolute paths).
QString fullPath(const QString& path);

// The error with a message that stands alone in the error box, which shows only the message: the
// file's full path is added on a line of its own unless the message already names it, then the
// system's reason after a colon when there is one.
Error explained(const Error& error, const QString& path);

// The whole file as bytes, exactly as stored (no line-end or encoding conversion).
// Throws platform::Error "Cannot open file <full path>" when the file cannot be opened (missing,
// no permission, a folder), when the path names something other than a regular file (a pipe or
// a device, which could block or never end) and when the file holds more than `maxBytes`; the
// reason says which. Throws "Stream read error" when reading fails after the file was opened.
std::string readFile(
    const QString& path, std::int64_t maxBytes = std::numeric_limits<std::int64_t>::max());

// Opens a file for reading as readFile does, with its errors; the descriptor, and what fstat says
// of the file in `info`.
FileHandle openRegularFile(const QString& path, struct stat& info);

// The rest of a file that openRegularFile opened (`info` as it gave it), as readFile reads it and
// with its errors, in a buffer with room for `capacity` bytes (or the file's size and one more,
// if more): room a caller will fill (the page made over a template) costs no memory until it is
// written. `path` is for the messages.
std::string readOpenedFile(const FileHandle& file, const struct stat& info, const QString& path,
    std::size_t capacity, std::int64_t maxBytes = std::numeric_limits<std::int64_t>::max());

// Replaces the file with the bytes, or creates it. The bytes go to a file beside the target,
// which takes the target's name only once everything was written, so a failed save leaves the
// previous file whole and no temporary file behind. Where the folder is read-only but the file
// itself is writable, the file is written in place instead, and only once the room for the new
// bytes is reserved: a full disk then leaves the previous file as it was. A symbolic link of this
// user is followed, and the file it points at replaced; one of another user is refused (it could
// point at any file this user may write). What stands at the name is decided on once, on what was
// opened, and later steps go through what was opened: swapping the name in between changes nothing.
// Throws platform::Error "Cannot create file <full path>" when the file cannot be created (a
// missing folder, a folder at the path, no permission), when the target is not a regular file (a
// pipe or a device would be turned into a file) and when it is a symbolic link owned by another
// user; "Stream write error" when writing or finishing the file fails (disk full, a file-size
// limit); the reason carries the system's explanation.
// With AtALink::Refuse, a symbolic link at the name is refused as well, whoever owns it.
enum class AtALink { FollowOwn, Refuse };
void writeFileAtomically(
    const QString& path, std::string_view bytes, AtALink atALink = AtALink::FollowOwn);

} // namespace platform
