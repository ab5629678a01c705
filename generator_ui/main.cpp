// quorvin, the order-button generator: creates its windows and runs until the main window
// closes. It reads no configuration and takes no command-line options.

#include "generator_ui/ApplicationTitle.h"
#include "generator_ui/ButtonPicture.h"
#include "generator_ui/GeneratorWindows.h"
#include "platform/FirstFrameExit.h"
#include "platform/QtDesktop.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The title is not set by the program: like the toolkit's default it is the program file's
    // name. It only captions the program's message boxes; window captions stay as they are.
    platform::QtDesktop desktop(
        generator_ui::applicationTitleFor(QCoreApplication::applicationFilePath()));
    QApplication::setWindowIcon(generator_ui::drawProgramIcon());

    generator_ui::GeneratorWindows windows(desktop);
    platform::exitAfterFirstFrameIfAsked(windows.mainForm);
    windows.showMainWindow();
    return QApplication::exec();
}
