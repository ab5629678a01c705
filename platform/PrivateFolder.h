#pragma once

#include <QString>

namespace platform {

// Makes sure `path` is a folder that only this user can reach: created with mode 0700 when
// missing; otherwise it must be a real folder (not a link), owned by this user, with no access
// for group or others. Returns the path with a trailing separator; throws platform::Error when
// the folder cannot be made or is not safe.
QString ensurePrivateFolder(const QString& path);

// The user's own temporary folder: $XDG_RUNTIME_DIR when it is set, else "<system
// temp>/<name>-<uid>". When that folder cannot be used safely (another user made it first, or
// opened it to others), a fresh private folder "<system temp>/<name>-<uid>-XXXXXX" is made
// instead, once per run, so nobody can keep the program from its temporary folder.
QString userTempFolder(const QString& name);

} // namespace platform
