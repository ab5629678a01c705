/*
 * Answers the program's requests to the user with modal Qt dialogs. Each runs its own event loop
 * until it is closed, and its outcome is turned into an optional, a bool or a SaveChoice, so
 * callers see no Qt result codes; a cancelled choice of a file, folder, text or colour comes back
 * as nullopt. The constructor decides once where settings are kept, and settings() follows that
 * decision. Opening files and finding the temporary folder are passed on to the functions made for
 * them.
 */
#include "platform/QtDesktop.h"

#include "platform/Opener.h"
#include "platform/PrivateFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {

// Shared by the open and save dialogs, which differ only in the accept mode.
std::optional<QString> runFileDialog(
    QWidget* parent, const FileDialogOptions& options, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, options.title);
    dialog.setAcceptMode(mode);
    // The open dialog also accepts the name of a file that does not exist; reading it then fails.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The save dialog asks before it replaces an existing file (Qt's default): the path it
    // offers may be a file of another page.
    if (!options.filter.isEmpty())
        dialog.setNameFilter(options.filter);
    // With the suffix "txt", a typed name "notes" comes back as "notes.txt"; a name that has a
    // suffix keeps it.
    if (!options.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(options.defaultSuffix);
    // A path ending in a slash, such as "/home/", only sets the folder to start in, while
    // "/home/a.txt" also preselects the file. An empty path leaves the start to Qt.
    if (options.initialPath.endsWith(QLatin1Char('/')))
        dialog.setDirectory(options.initialPath);
    else if (!options.initialPath.isEmpty())
        dialog.selectFile(options.initialPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// The folder dialog, which also takes the name of a folder that is not there yet, in a folder
// that is: what the folder is chosen for (a batch's output) makes it.
class FolderDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

protected:
    // Calls QDialog::accept() directly for a missing folder, since QFileDialog's own accept()
    // would refuse it in Directory mode. If "/out" exists, "/out/new" is taken although it is
    // missing; "/out/a/b" without "a" goes on to QFileDialog's check. Nothing is created here.
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1) {
            const QFileInfo folder(chosen.constFirst());
            if (!folder.exists() && QFileInfo(folder.absolutePath()).isDir()) {
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

QtDesktop::QtDesktop(QString applicationTitle, const QString& settingsName)
    : title_(std::move(applicationTitle))
{
    if (settingsName.isEmpty()) {
        // The settings file lies inside this folder. Members are destroyed in reverse order of
        // declaration, so the settings object writes its last changes and goes before the folder
        // is removed; keep the two in that order in the class.
        throwawayFolder_ = std::make_unique<QTemporaryDir>();
        throwawaySettings_ = std::make_unique<QSettings>(
            throwawayFolder_->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    } else {
        // Where QSettings keeps a user's INI file of the organisation "quorvin".
        settingsFile_ = std::make_unique<SettingsFile>(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/quorvin/") + settingsName + QStringLiteral(".ini"));
    }
}

QtDesktop::~QtDesktop() = default;

// The constructor fills exactly one of the two stores, so when settingsFile_ is null the throwaway
// settings exist.
QSettings& QtDesktop::settings()
{
    return settingsFile_ ? settingsFile_->settings() : *throwawaySettings_;
}

QString QtDesktop::applicationTitle() const
{
    return title_;
}

std::optional<QString> QtDesktop::openFileName(QWidget* parent, const FileDialogOptions& options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDesktop::saveFileName(QWidget* parent, const FileDialogOptions& options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptSave);
}

std::optional<QString> QtDesktop::folderName(QWidget* parent, const FileDialogOptions& options)
{
    FolderDialog dialog(parent, options.title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The whole path is taken as a folder here, with or without a trailing slash, unlike in
    // runFileDialog.
    if (!options.initialPath.isEmpty())
        dialog.setDirectory(options.initialPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtDesktop::ask(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(
        QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Enter and Escape both answer No, so a yes has to be chosen deliberately.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice QtDesktop::askSaveChanges(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Warning, caption, text,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Enter saves and Escape cancels, so neither key loses the changes.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Any result other than the two buttons above counts as Cancel.
    default:
        return SaveChoice::Cancel;
    }
}

void QtDesktop::message(
    QWidget* parent, const QString& text, const QString& caption, MessageIcon icon)
{
    // Indexed by the numeric value of `icon`, so the entries must stay in the order of
    // MessageIcon's values, counted from 0.
    static constexpr QMessageBox::Icon Icons[] = {
        QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical};
    QMessageBox box(Icons[static_cast<int>(icon)], caption, text, QMessageBox::Ok, parent);
    // A message may name a file or an address the user wants to copy.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

std::optional<QString> QtDesktop::inputBox(
    QWidget* parent, const QString& caption, const QString& prompt, const QString& text)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    // The field's text stands selected, ready to be copied.
    QTimer::singleShot(0, &dialog, [&dialog] {
        // Runs once exec() below has started its event loop. The dialog is the timer's context as
        // well, so the captured reference is not used after the dialog is gone.
        if (auto* field = dialog.findChild<QLineEdit*>())
            field->selectAll();
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QColor> QtDesktop::chooseColor(QWidget* parent, const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // A cancelled colour dialog returns an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void QtDesktop::showError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, title_, message, QMessageBox::Ok, parent);
    box.exec();
}

void QtDesktop::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtDesktop::open(const QString& fileOrAddress, QObject* context, std::function<void()> failed)
{
    openWithDesktop(fileOrAddress, context, std::move(failed));
}

// The application's name becomes part of the folder's name unless the runtime folder is used, and
// it is the key for finding a fallback folder again, so it should not change during a run.
QString QtDesktop::privateTempFolder()
{
    return userTempFolder(QCoreApplication::applicationName());
}

QSize QtDesktop::primaryScreenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // This is the full screen, including space taken by panels. Without a screen the size is
    // invalid, -1 by -1.
    return screen ? screen->geometry().size() : QSize();
}

// Returns when the dialog is closed. The result code is not passed on, and the dialog is not
// deleted here.
void QtDesktop::showModal(QDialog* dialog)
{
    dialog->exec();
}

} // namespace platform
