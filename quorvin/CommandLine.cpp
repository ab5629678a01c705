/*
 * Turns the arguments of a windowed start into a QuorvinStart: either a status to end with at
 * once, or the button file to open, which may be empty.
 */
#include "quorvin/CommandLine.h"

#include "platform/CommandLine.h"

#include <QCoreApplication>

namespace generator_ui {

QuorvinStart readQuorvinCommandLine(const QStringList& arguments, const QString& version,
    QTextStream& out, QTextStream& err, const QString& commandsHelp)
{
    platform::CommandLine commandLine(QStringLiteral("quorvin"), version,
        QCoreApplication::translate(
            "quorvin", "Makes the HTML of order buttons for the quorvin payment service."));
    commandLine.parser().addPositionalArgument(QStringLiteral("FILE"),
        QCoreApplication::translate(
            "quorvin", "A button file (.cvn, .qvn) to open on the page it was saved from."),
        QStringLiteral("[FILE]"));
    commandLine.setHelpEpilogue(commandsHelp);

    QuorvinStart start;
    start.exitStatus = commandLine.parse(arguments, out, err);
    // This tests whether a status is set, not its value, so a status of 0 also ends the start
    // here.
    if (start.exitStatus)
        return start;
    const QStringList files = commandLine.parser().positionalArguments();
    // The parser accepts any number of positional arguments, so the limit is kept here: two files
    // give "not 2".
    if (files.size() > 1) {
        start.exitStatus = commandLine.usageError(
            QCoreApplication::translate("quorvin", "one button file at a time, not %1")
                .arg(files.size()),
            err);
        return start;
    }
    if (!files.isEmpty())
        start.file = files.first();
    return start;
}

} // namespace generator_ui
