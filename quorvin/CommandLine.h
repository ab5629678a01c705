#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace generator_ui {

// What quorvin's command line asks for: `quorvin [FILE]`.
struct QuorvinStart
{
    // Set when the program ends without a window (help, version, a wrong command line): the
    // status to end it with.
    std::optional<int> exitStatus;
    // A button file to open in the window; empty for the usual start-up page.
    QString file;
};

// Reads quorvin's arguments (the program first, as QCoreApplication::arguments() gives them).
// Help and version go to out, errors to err; commandsHelp, the commands' own help, ends --help.
QuorvinStart readQuorvinCommandLine(const QStringList& arguments, const QString& version,
    QTextStream& out, QTextStream& err, const QString& commandsHelp);

} // namespace generator_ui
