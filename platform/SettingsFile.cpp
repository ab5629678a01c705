#include "platform/SettingsFile.h"

#include "platform/Error.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

std::string readCopy(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

SettingsFile::SettingsFile(QString path)
    : path_(std::move(path))
{
    std::string bytes;
    try {
        bytes = readFile(path_, MaxBytes);
    } catch (const Error&) {
        // Missing, unreadable, a pipe, a device or too large: the start-up values.
    }
    const QString copy = copyFolder_.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(copy);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes.data(), qint64(bytes.size()));
    }
    settings_ = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    if (settings_->status() != QSettings::NoError)
        settings_->clear();
    for (const QString& key : settings_->allKeys()) {
        // A text of several lines (tessaly's item description) goes into a field without such a
        // limit: only the file's size bounds it.
        const QVariant value = settings_->value(key);
        if (value.toString().contains(QLatin1Char('\n')))
            continue;
        if (value.toString().size() > LongestValue
            || value.toStringList().join(QString()).size() > LongestValue)
            settings_->remove(key);
    }
    settings_->sync();
    saved_ = readCopy(copy);
    // sync() replaces the copy in its folder: the file follows it from the event loop.
    copyWatcher_.addPath(copyFolder_.path());
    QObject::connect(&copyWatcher_, &QFileSystemWatcher::directoryChanged, [this] { save(); });
}

SettingsFile::~SettingsFile()
{
    save();
}

bool SettingsFile::save()
{
    settings_->sync();
    const std::string bytes = readCopy(settings_->fileName());
    if (bytes == saved_)
        return true;
    try {
        QDir().mkpath(QFileInfo(path_).absolutePath());
        writeFileAtomically(path_, bytes, AtALink::Refuse);
    } catch (const Error&) {
        return false;
    }
    saved_ = bytes;
    return true;
}

} // namespace platform
