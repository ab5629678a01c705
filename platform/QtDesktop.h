#pragma once

#include "platform/Desktop.h"
#include "platform/SettingsFile.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace platform {

// The real desktop: Qt's standard dialogs, clipboard, desktop services and screen.
class QtDesktop final : public Desktop
{
public:
    // `settingsName` names the program's settings file (INI, in the user's configuration
    // folder), read as SettingsFile says and saved when this object goes; without one, settings
    // last only as long as this object, in a file of its own.
    explicit QtDesktop(QString applicationTitle, const QString& settingsName = {});
    ~QtDesktop() override;

    QString applicationTitle() const override;
    std::optional<QString> openFileName(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<QString> saveFileName(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<QString> folderName(QWidget* parent, const FileDialogOptions& options) override;
    bool ask(QWidget* parent, const QString& text, const QString& caption) override;
    SaveChoice askSaveChanges(
        QWidget* parent, const QString& text, const QString& caption) override;
    void message(
        QWidget* parent, const QString& text, const QString& caption, MessageIcon icon) override;
    std::optional<QString> inputBox(QWidget* parent, const QString& caption, const QString& prompt,
        const QString& text) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    void showError(QWidget* parent, const QString& message) override;
    void setClipboardText(const QString& text) override;
    void open(
        const QString& fileOrAddress, QObject* context, std::function<void()> failed) override;
    QString privateTempFolder() override;
    QSize primaryScreenSize() const override;
    void showModal(QDialog* dialog) override;
    QSettings& settings() override;

private:
    QString title_;
    std::unique_ptr<QTemporaryDir> throwawayFolder_;
    std::unique_ptr<QSettings> throwawaySettings_;
    std::unique_ptr<SettingsFile> settingsFile_;
};

} // namespace platform
