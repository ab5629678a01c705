#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QObject;
class QSettings;
class QWidget;

namespace platform {

// What a file dialog shows and offers.
struct FileDialogOptions
{
    QString title;         // empty: the platform's own title
    QString filter;        // Qt filter text ("Corvane Generator Files (*.cvn *.qvn)"); empty: all
    QString defaultSuffix; // without the dot; added when the user types a name without one
    QString initialPath;   // the file offered when the dialog opens (the path last chosen), or a
                           // folder to open in, ending in "/"
};

enum class MessageIcon { None, Information, Warning, Error };

// The answer to "save the changes before closing?".
enum class SaveChoice { Save, Discard, Cancel };

// Every handler reaches the operating system and the standard dialogs through this interface,
// handed to each window when it is built. The program uses QtDesktop; tests hand the windows a
// scripted fake that answers from a queue and records every call.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // The application's title: the caption of its error box and of its own notices.
    virtual QString applicationTitle() const = 0;

    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> openFileName(QWidget* parent, const FileDialogOptions& options)
        = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const FileDialogOptions& options)
        = 0;
    // A folder chosen in the folder dialog (`options.initialPath` the folder it opens in), or
    // nothing when the user cancels.
    virtual std::optional<QString> folderName(QWidget* parent, const FileDialogOptions& options)
        = 0;

    // A message box with a single OK button.
    virtual void message(
        QWidget* parent, const QString& text, const QString& caption, MessageIcon icon)
        = 0;

    // A question with Yes and No; true for Yes. No is the default, and Escape answers it.
    virtual bool ask(QWidget* parent, const QString& text, const QString& caption) = 0;
    // Whether to save changes before closing, with the desktop's Save, Discard ("Close without
    // Saving") and Cancel buttons. Save is the default, and Escape answers Cancel.
    virtual SaveChoice askSaveChanges(QWidget* parent, const QString& text, const QString& caption)
        = 0;
    // A one-line input box whose field holds `text`, selected. The answer, or nothing on Cancel.
    virtual std::optional<QString> inputBox(
        QWidget* parent, const QString& caption, const QString& prompt, const QString& text)
        = 0;

    // The basic colour dialog preset to `initial`. The chosen colour, or nothing on Cancel.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;

    // The application's error box, captioned with the application's title.
    virtual void showError(QWidget* parent, const QString& message) = 0;

    virtual void setClipboardText(const QString& text) = 0;

    // The shell's "open" on a local file or a web address; returns at once. `failed` runs on this
    // thread when no program could be started for it or the opener failed (no browser, no desktop
    // to ask), at once or seconds later from the event loop; never once `context` is gone.
    virtual void open(const QString& fileOrAddress, QObject* context, std::function<void()> failed)
        = 0;

    // A folder that belongs to this user alone, ending in a separator. Throws platform::Error
    // when there is none that is safe to use.
    virtual QString privateTempFolder() = 0;

    // The full size of the primary screen in pixels (not its work area).
    virtual QSize primaryScreenSize() const = 0;

    // Shows a dialog modally and returns when it is hidden again.
    virtual void showModal(QDialog* dialog) = 0;

    // Where the program keeps what the user set for the next start: the seller's own values and
    // the folders last used, never what belongs to one item.
    virtual QSettings& settings() = 0;
};

} // namespace platform
