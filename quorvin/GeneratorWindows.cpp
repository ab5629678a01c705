/*
 * Builds the windows in member order, hands the main window references to the others, and selects
 * the first page before showing it.
 */
#include "quorvin/GeneratorWindows.h"

#include "quorvin/SingleItemTab.h"

#include <QTabWidget>

namespace generator_ui {

GeneratorWindows::GeneratorWindows(platform::Desktop& desktop)
    : resultForm(desktop)
    , helpForm(desktop)
    , form2(desktop)
    , tableWindow(desktop)
    , mainForm(desktop, resultForm, helpForm, form2, tableWindow)
{ }

void GeneratorWindows::showMainWindow()
{
    mainForm.PageControl1->setCurrentWidget(mainForm.TabSheet1);
    mainForm.show();
}

} // namespace generator_ui
