// tessaly ("Velmora"), the auction page builder: runs one of its commands (fill, batch) without
// a window, or reads its command line, creates its windows and runs until the main window closes.
// Its commands read no settings; the window keeps the seller's values for the next start.

#include "platform/CommandLine.h"
#include "platform/FirstFrameExit.h"
#include "platform/PaintedIcon.h"
#include "platform/QtDesktop.h"
#include "platform/Translations.h"
#include "tessaly/CommandLine.h"
#include "tessaly/Commands.h"
#include "tessaly/DesignerWindows.h"
#include "tessaly/PageFolder.h"
#include "tessaly/ProgramIcon.h"

#include <Settings.h>

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    const QString version = QString::fromUtf8(settings::Version);
    // The texts in the user's language, for the command line as for the windows.
    platform::Translations translations(QStringLiteral("tessaly"));
    const std::optional<int> exitStatus = platform::readBeforeWindows(
        argc, argv, [&](const QStringList& arguments, QTextStream& out, QTextStream& err) {
            translations.install();
            // A command needs no display: it runs before any window system is touched.
            if (adpage::commands::isCommand(arguments))
                return std::optional(adpage::commands::runCommand(arguments, std::cout, std::cerr));
            return adpage::readTessalyCommandLine(
                arguments, version, out, err, adpage::commands::helpText());
        });
    if (exitStatus)
        return *exitStatus;

    QApplication application(argc, argv);
    translations.install();
    const QString title = QStringLiteral("Velmora");
    QApplication::setApplicationName(title); // the name the desktop shows for the program
    QApplication::setApplicationVersion(version);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(settings::TessalyDesktopId));
    QApplication::setWindowIcon(platform::paintedIcon(adpage::paintProgramIcon));
    platform::QtDesktop desktop(title, QStringLiteral("Tessaly"));

    adpage::DesignerWindows windows(
        desktop, adpage::pageFolder(QApplication::applicationDirPath()));
    platform::exitAfterFirstFrameIfAsked(windows.form1);
    windows.showMainWindow();
    return QApplication::exec();
}
