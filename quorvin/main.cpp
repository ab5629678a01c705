// quorvin, the order-button generator: runs one of its commands (make, batch) without a window,
// or reads its command line, creates its windows and runs until the main window closes. Its
// commands read no settings; the window keeps the seller's values for the next start.

#include "platform/CommandLine.h"
#include "platform/FirstFrameExit.h"
#include "platform/PaintedIcon.h"
#include "platform/QtDesktop.h"
#include "platform/Translations.h"
#include "quorvin/ApplicationTitle.h"
#include "quorvin/ButtonPicture.h"
#include "quorvin/CommandLine.h"
#include "quorvin/Commands.h"
#include "quorvin/GeneratorWindows.h"

#include <Settings.h>

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    const QString version = QString::fromUtf8(settings::Version);
    // The texts in the user's language, for the command line as for the windows.
    platform::Translations translations(QStringLiteral("quorvin"));
    const generator_ui::QuorvinStart start = platform::readBeforeWindows(
        argc, argv, [&](const QStringList& arguments, QTextStream& out, QTextStream& err) {
            translations.install();
            // A command needs no display: it runs before any window system is touched.
            if (generator_ui::commands::isCommand(arguments))
                return generator_ui::QuorvinStart{
                    generator_ui::commands::runCommand(arguments, std::cout, std::cerr), {}};
            return generator_ui::readQuorvinCommandLine(
                arguments, version, out, err, generator_ui::commands::helpText());
        });
    if (start.exitStatus)
        return *start.exitStatus;

    QApplication application(argc, argv);
    translations.install();
    QApplication::setApplicationVersion(version);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(settings::QuorvinDesktopId));
    // The title is not set by the program: like the toolkit's default it is the program file's
    // name. It only captions the program's message boxes; window captions stay as they are.
    platform::QtDesktop desktop(
        generator_ui::applicationTitleFor(QCoreApplication::applicationFilePath()),
        QStringLiteral("Quorvin"));
    QApplication::setWindowIcon(platform::paintedIcon(generator_ui::paintProgramIcon));

    generator_ui::GeneratorWindows windows(desktop);
    platform::exitAfterFirstFrameIfAsked(windows.mainForm);
    windows.showMainWindow();
    if (!start.file.isEmpty())
        windows.mainForm.openFile(start.file);
    return QApplication::exec();
}
