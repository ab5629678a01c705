#pragma once

#include "buttons/ButtonCheck.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace platform {
class Desktop;
}

namespace generator_ui {

// What the main window offers its three pages: the desktop, the save and open dialogs that
// remember the path last chosen in them whichever page used them, the hand-off of a built button
// to the result window, and the promotional window.
class PageServices
{
public:
    virtual platform::Desktop& desktop() = 0;

    // The file to save to or to load, offering the path last chosen in that dialog; a new choice
    // is remembered. Save offers a file named after the item (its name as typed) in that folder
    // when the item has a name. Nothing when the user cancels.
    virtual std::optional<QString> askSavePath(const std::string& itemName) = 0;
    virtual std::optional<QString> askOpenPath() = 0;

    // Whether to load a file that is not shaped as Save writes a button file (`why` says how it
    // differs), before anything of it reaches a page. No leaves everything as it was.
    virtual bool askLoadAnyway(const QString& path, const std::string& why) = 0;

    // Scrambles the markup when asked to, puts the final text into the result window's code box
    // with the button check's findings under it, and what became "?" in the page's fields
    // (`lostCharacters`, each named), and shows that window modally; returns when it is closed.
    virtual void showResult(const std::string& markup, bool encrypt,
        const std::vector<buttons::ButtonFinding>& findings, const QStringList& lostCharacters)
        = 0;

    // Shows the promotional window without blocking, or brings it to the front.
    virtual void offerResaleRights() = 0;

protected:
    ~PageServices() = default;
};

} // namespace generator_ui
