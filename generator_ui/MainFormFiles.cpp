// Save and Load of the three pages: each page's record to and from a button file, through the
// window's one save dialog and one open dialog, which keep the path last chosen in them for the
// whole run, whichever page used them.

#include "generator_ui/MainForm.h"

#include "buttonfile/CartFile.h"
#include "buttonfile/SingleItemFile.h"
#include "buttonfile/SubscriptionFile.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <optional>

namespace {

const QString DefaultSuffix = QStringLiteral("cvn");

// Asks for the file to save to, offering the path last chosen; remembers a new choice.
std::optional<QString> askSavePath(platform::Desktop& desktop, QWidget* parent, QString& lastPath)
{
    const platform::FileDialogOptions options{
        {}, QStringLiteral("Corvane Generator Files (*.cvn *.qvn)"), DefaultSuffix, lastPath};
    std::optional<QString> path = desktop.saveFileName(parent, options);
    if (path)
        lastPath = *path;
    return path;
}

// Asks for the file to load, offering the path last chosen; remembers a new choice.
std::optional<QString> askOpenPath(platform::Desktop& desktop, QWidget* parent, QString& lastPath)
{
    const platform::FileDialogOptions options{
        {}, QStringLiteral("Quorvin Generator Files (*.cvn *.qvn)"), DefaultSuffix, lastPath};
    std::optional<QString> path = desktop.openFileName(parent, options);
    if (path)
        lastPath = *path;
    return path;
}

// Reads the file onto the page, or shows why it belongs to another page. The record is taken
// from the page only after the dialog, and nothing is written to the page unless the file was
// accepted; a cancelled dialog or an unreadable file leave it as it was.
template<typename Page, typename Window>
void loadPage(platform::Desktop& desktop, Window* window, QString& lastPath,
    buttonfile::LoadResult<Page> (*load)(std::string_view, const Page&),
    Page (Window::*read)() const, void (Window::*write)(const Page&))
{
    const std::optional<QString> path = askOpenPath(desktop, window, lastPath);
    if (!path)
        return;
    const std::string bytes = platform::readFile(*path);
    const buttonfile::LoadResult<Page> result = load(bytes, (window->*read)());
    if (!result.accepted()) {
        desktop.message(window, platform::fromAnsi(result.message()), desktop.applicationTitle(),
            platform::MessageIcon::None);
        return;
    }
    (window->*write)(result.page);
}

} // namespace

// Save: a cancelled dialog writes nothing. File errors propagate to the handler's guard, which
// shows them in the error box.

void TMainForm::SaveButtonClick()
{
    if (const auto path = askSavePath(desktop_, this, saveDialogPath_))
        platform::writeFileAtomically(*path, buttonfile::saveSingleItem(readSingleItemPage()));
}

void TMainForm::LoadButtonClick()
{
    loadPage(desktop_, this, openDialogPath_, &buttonfile::loadSingleItem,
        &TMainForm::readSingleItemPage, &TMainForm::writeSingleItemPage);
}

void TMainForm::Button1Click()
{
    if (const auto path = askSavePath(desktop_, this, saveDialogPath_))
        platform::writeFileAtomically(*path, buttonfile::saveSubscription(readSubscriptionPage()));
}

void TMainForm::Button2Click()
{
    loadPage(desktop_, this, openDialogPath_, &buttonfile::loadSubscription,
        &TMainForm::readSubscriptionPage, &TMainForm::writeSubscriptionPage);
}

void TMainForm::Button7Click()
{
    if (const auto path = askSavePath(desktop_, this, saveDialogPath_))
        platform::writeFileAtomically(*path, buttonfile::saveCart(readCartPage()));
}

void TMainForm::Button8Click()
{
    loadPage(desktop_, this, openDialogPath_, &buttonfile::loadCart, &TMainForm::readCartPage,
        &TMainForm::writeCartPage);
}
