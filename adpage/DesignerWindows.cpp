#include "adpage/DesignerWindows.h"

namespace adpage {

// form1 only keeps a reference to form2 while it is built; it uses it first in a build.
DesignerWindows::DesignerWindows(platform::Desktop& desktop, const QString& outputFolder)
    : form1(desktop, form2, outputFolder)
    , form2(desktop)
{ }

void DesignerWindows::showMainWindow()
{
    form1.show();
}

} // namespace adpage
