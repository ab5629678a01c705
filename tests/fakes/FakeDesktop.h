#pragma once

#include "platform/Desktop.h"

#include <QSettings>
#include <QTemporaryDir>

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

// A scripted Desktop for GUI tests: dialogs answer from queues (an empty queue answers Cancel),
// and every call is recorded in order.
class FakeDesktop : public platform::Desktop
{
public:
    struct Call
    {
        QString what;     // "openFileName", "saveFileName", "folderName", "ask", "askSaveChanges",
                          // "message",
                          // "inputBox", "chooseColor", "showError", "setClipboardText", "open",
                          // "showModal"
        QStringList args; // the call's texts, in the order of the method's parameters
        QWidget* parent = nullptr;
    };

    std::vector<Call> calls;

    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    std::deque<bool> askAnswers; // an empty queue answers No
    // Answers to "save the changes before closing?"; an empty queue answers Discard.
    std::deque<platform::SaveChoice> saveChangesAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QColor>> colorAnswers;

    // Run while a window is shown modally, one per showing (none: the user closes it at once).
    // The window is hidden afterwards unless the action already hid it.
    std::deque<std::function<void(QWidget*)>> whileModal;

    QString title = QStringLiteral("Fake");
    QString clipboard;
    bool openSucceeds = true; // false: open() reports a failure at once, as with no browser
    QString tempFolder;       // returned by privateTempFolder(); must end in a separator
    QSize screen{1024, 768};

    // The calls of one kind, in order.
    std::vector<Call> callsOf(const QString& what) const;

    QString applicationTitle() const override { return title; }
    std::optional<QString> openFileName(
        QWidget* parent, const platform::FileDialogOptions& options) override;
    std::optional<QString> saveFileName(
        QWidget* parent, const platform::FileDialogOptions& options) override;
    std::optional<QString> folderName(
        QWidget* parent, const platform::FileDialogOptions& options) override;
    bool ask(QWidget* parent, const QString& text, const QString& caption) override;
    platform::SaveChoice askSaveChanges(
        QWidget* parent, const QString& text, const QString& caption) override;
    void message(QWidget* parent, const QString& text, const QString& caption,
        platform::MessageIcon icon) override;
    std::optional<QString> inputBox(QWidget* parent, const QString& caption, const QString& prompt,
        const QString& text) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    void showError(QWidget* parent, const QString& message) override;
    void setClipboardText(const QString& text) override;
    void open(
        const QString& fileOrAddress, QObject* context, std::function<void()> failed) override;
    QString privateTempFolder() override { return tempFolder; }
    QSize primaryScreenSize() const override { return screen; }
    void showModal(QDialog* window) override;
    QSettings& settings() override { return store; }

    // The settings, in a file of this desktop's own.
    QTemporaryDir storeFolder;
    QSettings store{storeFolder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
};
