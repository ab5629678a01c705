/*
 * Decides whether a start ends at once with a status or goes on to the window. The shared platform
 * parser reads the arguments first, and words it leaves over are refused.
 */
#include "tessaly/CommandLine.h"

#include "platform/CommandLine.h"

#include <QCoreApplication>

namespace adpage {

std::optional<int> readTessalyCommandLine(const QStringList& arguments, const QString& version,
    QTextStream& out, QTextStream& err, const QString& commandsHelp)
{
    platform::CommandLine commandLine(QStringLiteral("tessaly"), version,
        QCoreApplication::translate(
            "tessaly", "Builds an auction page from an HTML template and writes it to ebay.html."));
    // Must come before parse, which can already print the help.
    commandLine.setHelpEpilogue(commandsHelp);
    if (const std::optional<int> status = commandLine.parse(arguments, out, err))
        return status;
    const QStringList extra = commandLine.parser().positionalArguments();
    // Only the first extra word is named.
    if (!extra.isEmpty())
        return commandLine.usageError(
            QCoreApplication::translate("tessaly", "unexpected argument '%1'").arg(extra.first()),
            err);
    return std::nullopt;
}

} // namespace adpage
