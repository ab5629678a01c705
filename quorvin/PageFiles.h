#pragma once

// Save and Load of a page: its record to and from a button file, through the main window's save
// and open dialogs.

#include "quorvin/PageServices.h"

#include "buttonfile/ButtonFile.h"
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

// Whether bytes read for Load go onto a page: those shaped as Save writes a button file do; for
// any others (a shopping list, a table picked by mistake) the seller is asked first.
inline bool acceptedForLoad(PageServices& services, const QString& path, const std::string& bytes)
{
    const std::string why = buttonfile::whyNotAButtonFile(bytes);
    return why.empty() || services.askLoadAnyway(path, why);
}

// Asks for the file and writes the page's file bytes, which are taken only after the dialog. A
// cancelled dialog writes nothing. File errors propagate to the handler's guard, which shows them
// in the error box. True when the file was written.
template<class FileBytes>
bool savePageFile(PageServices& services, const std::string& itemName, FileBytes fileBytes)
{
    const std::optional<QString> path = services.askSavePath(itemName);
    if (!path)
        return false;
    platform::writeFileAtomically(*path, fileBytes());
    return true;
}

// Puts a button file's bytes onto the page, or shows why they belong to another page. The record
// is taken from the page only now, and nothing is written to the page unless the file was
// accepted. True when it was.
template<class Tab, class Page>
bool loadPageBytes(platform::Desktop& desktop, Tab& tab, const std::string& bytes,
    buttonfile::LoadResult<Page> (*load)(std::string_view, const Page&))
{
    const buttonfile::LoadResult<Page> result = load(bytes, tab.readPage());
    if (!result.accepted()) {
        desktop.message(tab.window(), platform::fromWindows1252(result.message()),
            desktop.applicationTitle(), platform::MessageIcon::None);
        return false;
    }
    tab.writePage(result.page);
    return true;
}

// Asks for the file and reads it onto the page. A cancelled dialog, an unreadable file or one
// the seller would rather not load after all leave the page as it was; file errors propagate to
// the handler's guard, which shows them in the error box. True when the file went onto the page.
template<class Tab, class Page>
bool loadPageFile(PageServices& services, Tab& tab,
    buttonfile::LoadResult<Page> (*load)(std::string_view, const Page&))
{
    const std::optional<QString> path = services.askOpenPath();
    if (!path)
        return false;
    const std::string bytes = readButtonFile(*path);
    if (!acceptedForLoad(services, *path, bytes))
        return false;
    return loadPageBytes(services.desktop(), tab, bytes, load);
}

} // namespace generator_ui
