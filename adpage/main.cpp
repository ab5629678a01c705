// tessaly ("Velmora"), the auction page builder: creates its windows and runs until the main
// window closes. It reads no configuration and takes no command-line options.

#include "adpage/DesignerWindows.h"
#include "platform/FirstFrameExit.h"
#include "platform/QtDesktop.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString title = QStringLiteral("Velmora");
    QApplication::setApplicationName(title); // the name the desktop shows for the program
    platform::QtDesktop desktop(title);

    // Pages are written beside the program file.
    adpage::DesignerWindows windows(desktop, QApplication::applicationDirPath());
    platform::exitAfterFirstFrameIfAsked(windows.form1);
    windows.showMainWindow();
    return QApplication::exec();
}
