/*
 * Makes the three windows, handing the first two to the main one, and shows only that.
 */
#include "tessaly/DesignerWindows.h"

namespace adpage {

DesignerWindows::DesignerWindows(platform::Desktop& desktop, const QString& outputFolder)
    : form2(desktop)
    , tableWindow(desktop)
    , form1(desktop, form2, tableWindow, outputFolder)
{ }

void DesignerWindows::showMainWindow()
{
    form1.show();
}

} // namespace adpage
