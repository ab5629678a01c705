#pragma once

#include "adpage/DesignerForm.h"
#include "adpage/SourceCodeForm.h"

#include <QString>

namespace platform {
class Desktop;
}

namespace adpage {

// tessaly's windows, created in start-up order: the main window "Velmora" first, opened on its
// page "Settings", then the Source Code window, hidden. They live as long as this object;
// closing the main window ends the program's event loop, whether the other one is open or not.
struct DesignerWindows
{
    // "Build Page" writes ebay.html into outputFolder.
    DesignerWindows(platform::Desktop& desktop, const QString& outputFolder);

    void showMainWindow();

    TForm1 form1;
    TForm2 form2;
};

} // namespace adpage
