/*
 * Wraps a QSaveFile so that a failed step throws a platform::Error: the constructor opens, write()
 * may be called repeatedly, and commit() at the end puts the file in place.
 */
#include "platform/AtomicFile.h"

#include "platform/Error.h"
#include "platform/Files.h"

namespace platform {

AtomicFile::AtomicFile(const QString& path)
    : file_(path)
{
    if (!file_.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("Cannot create file ") + fullPath(path), file_.errorString());
}

void AtomicFile::write(std::string_view bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    if (file_.write(bytes.data(), size) != size) {
        // Read before cancelWriting() so that the error carries the write's own reason. After the
        // cancel, a later commit() fails and the target stays as it was.
        const QString reason = file_.errorString();
        file_.cancelWriting();
        throw Error(QStringLiteral("Stream write error"), reason);
    }
}

void AtomicFile::commit()
{
    if (!file_.commit())
        throw Error(QStringLiteral("Stream write error"), file_.errorString());
}

} // namespace platform
