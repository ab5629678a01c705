#pragma once

#include "buttons/ButtonPage.h"
#include "platform/SellerLocale.h"
#include "table/Faults.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace batch {
struct BatchControl;
}

// quorvin's commands, for sellers and scripts that make buttons without the window:
//   quorvin make FILE.cvn [--encrypt] [--strict] [-o OUT]
//   quorvin batch TABLE.csv -o DIR [--encrypt] [--strict] [-q]
//   quorvin reconcile REPORT... --buttons PATH...
// Each but reconcile gives the exit status: 0 done, 1 bad input or a file that cannot be read or
// written, 2 a wrong command line. Messages go to `err`, prefixed with the program's name.
namespace generator_ui::commands {

// Whether the command line names a command (its first argument after the program).
bool isCommand(const QStringList& arguments);

// What the command line asks of the buttons made: scrambled code, and the button check's findings
// taken as errors instead of advice.
struct MakeOptions
{
    bool encrypt = false;
    bool strict = false;
    // How the seller writes amounts ("4,999" in Germany), and the ISO code of the currency the
    // seller's locale pays in (empty: not known), for the money reader and the button check.
    buttons::NumberConventions conventions{};
    std::string localeCurrency{};
};

// The conventions and currency of a locale, as MakeOptions takes them.
void takeLocale(MakeOptions& options, const platform::SellerLocale& locale);

// Runs the command that `arguments` (the program first) name. `out` takes the markup of make
// when no output file is given, as Windows-1252 bytes.
int runCommand(const QStringList& arguments, std::ostream& out, std::ostream& err);

// The markup of a saved button file, as Make Button shows it for the file on its page: the
// page is the one the file's first line names. With `encrypt` (or the file's Encrypt flag) the
// markup is scrambled as the first button of a run is. A file that cannot be a button file (a
// table, a picture, an empty file) is warned of on `err`, and made all the same. The button
// check's findings go to `err`; when strict, they are errors and nothing is written.
int makeCommand(const QString& buttonFile, MakeOptions options,
    const std::optional<QString>& outPath, std::ostream& out, std::ostream& err);

// One button per row of the table: NNN-<name>.html (the markup as make gives it), NNN-<name>.cvn
// (the button file) and index.html with every button, in `folder`, created when missing. A
// table with any fault writes nothing and lists its faults. The button check's findings are
// listed per row, "TABLE:LINE: column X: KIND: text", and the buttons made all the same; when
// strict, they are faults of the table. Encrypted buttons are scrambled in table order by one
// scrambler, as one run of the window would. On success says "N buttons written to FOLDER" on
// `report` unless it is null.
// `control`, when given, hears of each button made and may stop the batch (the table window).
int batchCommand(const QString& tablePath, const QString& folder, MakeOptions options,
    std::ostream* report, std::ostream& err, batch::BatchControl* control = nullptr);

// The button check's findings on the record of a table's row, each as a fault of the row's
// column (the field's own name): "KIND: text", UTF-8. An amount or a currency that cannot be
// read is no finding here but a fault of the row (rowMoneyFaults).
std::vector<table::RowError> rowFindings(
    std::size_t line, const buttons::ButtonPage& page, const MakeOptions& options = {});

// The amounts of a table's row that the money reader cannot read, and a currency the service
// does not take, each as a fault of the row's column: a button made of them would not be paid.
std::vector<table::RowError> rowMoneyFaults(
    std::size_t line, const buttons::ButtonPage& page, const MakeOptions& options);

// Checks the payments of the reports ("-" is `in`) against the buttons of `buttonPaths` (button
// files, folders of them, batch tables): each finding a line on `out`, "REPORT:LINE: KIND: text",
// then the summary line. Gives 0 when every payment is as asked, 1 when one differs or is of no
// button, 2 when a file cannot be read (named on `err`, with its line, and no summary).
int reconcileCommand(const QStringList& reports, const QStringList& buttonPaths, std::istream& in,
    std::ostream& out, std::ostream& err);

// Runs the command as runCommand does, with `in` as standard input.
int runCommand(
    const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);

// The text of --help: every command, with an example, in the user's language.
QString helpText();

// A help text that a core holds (a column's, a placeholder's, a finding kind's) in the user's
// language: the English text itself when the catalogue has none for it.
QString coreHelp(std::string_view english);

} // namespace generator_ui::commands
