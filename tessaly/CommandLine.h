#pragma once

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace adpage {

// Reads tessaly's arguments (the program first, as QCoreApplication::arguments() gives them):
// it takes only the usual options. Help and version go to out, errors to err; commandsHelp, the
// commands' own help, ends --help. Returns the status to end the program with when it ends
// without a window; nothing when the window opens.
std::optional<int> readTessalyCommandLine(const QStringList& arguments, const QString& version,
    QTextStream& out, QTextStream& err, const QString& commandsHelp);

} // namespace adpage
