#pragma once

#include "adpage/DesignerForm.h"
#include "adpage/SourceCodeForm.h"

#include <QString>

namespace platform {
class Desktop;
}

namespace adpage {

// tessaly's windows: the main window "Velmora", opened on its page "Settings", and the Source
// Code window, hidden. The Source Code window is made first, so that the main window is handed a
// window that already exists; both stay hidden until the main window is shown. They live as
// long as this object; closing the main window ends the program's event loop, whether the other
// one is open or not.
struct DesignerWindows
{
    // "Build Page" writes ebay.html into outputFolder.
    DesignerWindows(platform::Desktop& desktop, const QString& outputFolder);

    void showMainWindow();

    // Declared in the order of construction: a window comes after those it is handed.
    TForm2 form2;
    TForm1 form1;
};

} // namespace adpage
