#pragma once

// Save and Load of a page: its record to and from a button file, through the main window's save
// and open dialogs.

#include "quorvin/PageServices.h"

#include "buttonfile/LoadResult.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

namespace generator_ui {

// Reads a button file for Load or for the file named at start-up. What cannot be a button file
// (a pipe, a device, more than a button file can hold) is refused; the error box then says why,
// after "Cannot open file <path>".
inline std::string readButtonFile(const QString& path)
{
    try {
        return platform::readFile(path, platform::ButtonFileMaxBytes);
    } catch (const platform::Error& error) {
        throw platform::explained(error, path);
    }
}

// Asks for the file and writes the page's file bytes, which are taken only after the dialog. A
// cancelled dialog writes nothing. File errors propagate to the handler's guard, which shows them
// in the error box.
template<class FileBytes>
void savePageFile(PageServices& services, const std::string& itemName, FileBytes fileBytes)
{
    if (const std::optional<QString> path = services.askSavePath(itemName))
        platform::writeFileAtomically(*path, fileBytes());
}

// Puts a button file's bytes onto the page, or shows why they belong to another page. The record
// is taken from the page only now, and nothing is written to the page unless the file was
// accepted.
template<class Tab, class Page>
void loadPageBytes(platform::Desktop& desktop, Tab& tab, const std::string& bytes,
    buttonfile::LoadResult<Page> (*load)(std::string_view, const Page&))
{
    const buttonfile::LoadResult<Page> result = load(bytes, tab.readPage());
    if (!result.accepted()) {
        desktop.message(tab.window(), platform::fromWindows1252(result.message()),
            desktop.applicationTitle(), platform::MessageIcon::None);
        return;
    }
    tab.writePage(result.page);
}

// Asks for the file and reads it onto the page. A cancelled dialog or an unreadable file leave
// the page as it was; file errors propagate to the handler's guard, which shows them in the
// error box.
template<class Tab, class Page>
void loadPageFile(PageServices& services, Tab& tab,
    buttonfile::LoadResult<Page> (*load)(std::string_view, const Page&))
{
    const std::optional<QString> path = services.askOpenPath();
    if (!path)
        return;
    loadPageBytes(services.desktop(), tab, readButtonFile(*path), load);
}

} // namespace generator_ui
