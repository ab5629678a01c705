#pragma once

#include "tessaly/DesignerForm.h"
#include "tessaly/PageTableWindow.h"
#include "tessaly/SourceCodeForm.h"

#include <QString>

namespace platform {
class Desktop;
}

namespace adpage {

// tessaly's windows: the main window "Velmora", opened on its page "Settings", and the Source
// Code and "Pages from a Table" windows, hidden. Those two are made first, so that the main window
// is handed windows that already exist; they stay hidden until the main window opens them. Each
// is a window of its own, with its own Tab order. They live as long as this object; closing the
// main window ends the program's event loop, whether another one is open or not.
struct DesignerWindows
{
    // "Build Page" writes ebay.html into outputFolder.
    DesignerWindows(platform::Desktop& desktop, const QString& outputFolder);

    void showMainWindow();

    // Declared in the order of construction: a window comes after those it is handed.
    TForm2 form2;
    PageTableWindow tableWindow;
    TForm1 form1;
};

} // namespace adpage
