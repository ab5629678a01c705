#include "platform/Files.h"

#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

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

std::string readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file ") + fullPath(path), file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when the read failed; half a file is no file.
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Stream read error"), file.errorString());
    return bytes.toStdString();
}

void writeFileAtomically(const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Error(QStringLiteral("Cannot create file ") + fullPath(path), file.errorString());
    }
    const auto size = static_cast<qint64>(bytes.size());
    // A failed write or commit discards the temporary file; the target is not touched.
    if (file.write(bytes.data(), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw Error(QStringLiteral("Stream write error"), reason);
    }
    if (!file.commit())
        throw Error(QStringLiteral("Stream write error"), file.errorString());
}

} // namespace platform
