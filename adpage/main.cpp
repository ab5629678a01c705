// tessaly ("Velmora"), the auction page builder: creates its windows and runs until the main
// window closes, or runs one of its commands (fill, batch) without a window. It reads no
// configuration.

#include "adpage/Commands.h"
#include "adpage/DesignerWindows.h"
#include "platform/FirstFrameExit.h"
#include "platform/QtDesktop.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    // A command needs no display: it runs before any window system is touched.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (adpage::commands::isCommand(arguments)) {
        QCoreApplication commandLine(argc, argv);
        return adpage::commands::runCommand(arguments, std::cout, std::cerr);
    }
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
