/*
 * Creates the program's windows around one shared desktop and shows the main one with its first
 * page in front.
 */
#include "generator_ui/GeneratorWindows.h"

#include <QTabWidget>

GeneratorWindows::GeneratorWindows(platform::Desktop& desktop)
    : mainForm(desktop, resultForm, helpForm, form2) // keeps references, uses them only later
    , resultForm(desktop)
    , helpForm(desktop)
    , form2(desktop)
{ }

void GeneratorWindows::showMainWindow()
{
    mainForm.PageControl1->setCurrentWidget(mainForm.TabSheet1);
    mainForm.show();
}
