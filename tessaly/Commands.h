#pragma once

#include <QString>
#include <QStringList>

#include <iostream>
#include <istream>
#include <ostream>
#include <string_view>

// tessaly's commands, for pages made and checked without the window:
//   tessaly fill TEMPLATE [-o PAGE] [--name T] [--description T | --description-file F] ...
//   tessaly batch TEMPLATE TABLE.csv -o DIR
//   tessaly check PAGE... [--auction URL]
// Each gives the exit status: 0 done, 1 bad input or a file that cannot be read or written (for
// check: a page with a warning), 2 a wrong command line. Messages go to `err`, prefixed with the
// program's name; the page check's findings go to `err` for fill and batch, to `out` for check,
// as "PAGE:LINE: KIND: text".
namespace batch {
struct BatchControl;
}

namespace adpage::commands {

// Whether the command line names a command (its first argument after the program).
bool isCommand(const QStringList& arguments);

// Runs the command that `arguments` (the program first) name. `out` takes the page of fill when
// no output file is given, in the template's encoding, and the findings of check; check reads the
// page
// "-" from `in`.
int runCommand(const QStringList& arguments, std::ostream& out, std::ostream& err,
    std::istream& in = std::cin);

// Fills the template once per row of the table into NNN-<name>.html in `folder`, created when
// missing, with index.html, and prints what the page check finds in each page on `err` (or gives
// it to `control`'s finding, when it has one); on success says "N pages written to FOLDER" on
// `report` unless it is null. A table with any fault writes nothing and lists every fault.
int batchCommand(const QString& templatePath, const QString& tablePath, const QString& folder,
    std::ostream* report, std::ostream& err, batch::BatchControl* control = nullptr);

// The text of --help: every command, with an example, in the user's language.
QString helpText();

// A help text that a core holds (a column's, a placeholder's, a finding kind's) in the user's
// language: the English text itself when the catalogue has none for it.
QString coreHelp(std::string_view english);

} // namespace adpage::commands
