#pragma once

#include <QFileSystemWatcher>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A program's settings file (INI), read and written by the program itself rather than by
// QSettings, which would open whatever stands at the name: a pipe there would hold the start
// forever, a huge file would be read whole, and a link would be written through. The file is
// read once, only when what was opened is a regular file of a sane size; QSettings then works on
// a copy in a folder of this program's own, and save() puts the copy back in the file's place (as
// soon as the event loop sees a sync() of the copy, and when this object goes),
// never through a link and never into anything but a regular file. A file that cannot be read
// so gives the start-up values, silently; one that cannot be written so is left as it is.
class SettingsFile
{
public:
    // Far more than a seller's values take; a larger file is not a settings file of ours.
    static constexpr std::int64_t MaxBytes = 1'000'000;
    // What a one-line field holds (QLineEdit's own limit): a longer value of one line is dropped,
    // and its field keeps its start-up value.
    static constexpr int LongestValue = 32767;

    explicit SettingsFile(QString path);
    // Saves what changed.
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    QSettings& settings() { return *settings_; }
    QString path() const { return path_; }

    // Writes the settings to the file when they changed since it was read or last saved; false
    // when the file could not be written (a link, a pipe or a device at its name, no permission).
    bool save();

private:
    QString path_;
    QTemporaryDir copyFolder_;
    std::unique_ptr<QSettings> settings_;
    std::string saved_; // the copy's bytes as the file holds them
    QFileSystemWatcher copyWatcher_;
};

} // namespace platform
