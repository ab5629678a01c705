/*
 * Runs make, batch and reconcile, and supplies the row checks that the table window shares with
 * batch. Arguments pass through runCommand, which rewrites and parses them, refuses options of
 * other commands and hands over to one command function. Make turns one file into markup; batch
 * gives its rows to a ButtonBatch, which the batch runner drives; reconcile feeds all reports to
 * one matcher. Results go to the output stream, warnings and errors to the error stream, and each
 * command returns its exit status.
 */
#include "quorvin/Commands.h"

#include "batch/BatchRun.h"
#include "buttonfile/ButtonFile.h"
#include "buttonfile/ButtonTable.h"
#include "buttons/ButtonCheck.h"
#include "buttons/ButtonIndex.h"
#include "buttons/CodeScrambler.h"
#include "platform/CommandParser.h"
#include "platform/CommandReport.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/FindingTranslation.h"
#include "platform/FolderWriter.h"
#include "platform/NativeText.h"
#include "platform/Text.h"
#include "quorvin/PaymentCheck.h"
#include "table/CellValues.h"
#include "text/FileNames.h"
#include "text/HtmlText.h"
#include "text/Windows1252.h"

#include <QCoreApplication>
#include <iostream>

namespace generator_ui::commands {
namespace {

using namespace platform::command;

// The "written" message is only marked for the catalogue here, in the context "batch"; it is not
// yet translated at this point.
constexpr batch::BatchNames Names{
    "quorvin", "button", "buttons", QT_TRANSLATE_N_NOOP("batch", "%n button(s) written to %1")};
constexpr std::string_view Program = Names.program;

// What quorvin makes of each row: the markup, the button file and the button's entry on the
// index page. The button check's findings are listed with the row's line as the row is made;
// when they are strict, they are faults of the table and nothing is made.
class ButtonBatch
{
public:
    // The error stream is kept as a reference, so it has to outlive the job; the table's name and
    // the options are the job's own copies.
    ButtonBatch(std::string tableName, MakeOptions options, std::ostream& err)
        : tableName_(std::move(tableName))
        , options_(options)
        , err_(err)
    { }

    // The index page needs the output folder, which first comes with start(), so there is nothing
    // to set up here.
    void prepare() { }

    // Money faults count against the table with or without --strict, because a button cannot be
    // made from an amount that is not understood. Other findings become faults only when strict;
    // otherwise make() prints them.
    void review(std::size_t line, const buttons::ButtonPage& page, table::Faults& faults) const
    {
        for (table::RowError& fault : rowMoneyFaults(line, page, options_))
            faults.add(std::move(fault));
        if (options_.strict) {
            for (table::RowError& finding : rowFindings(line, page, options_))
                faults.add(std::move(finding));
        }
    }

    // Has to run before the first make(), which writes to index_ without testing whether it is
    // set.
    void start(platform::FolderWriter& output)
    {
        index_.emplace(output, QStringLiteral("index.html"));
        index_->write(buttons::buttonIndexStart());
    }

    void make(std::size_t number, std::size_t count, std::size_t line, buttons::ButtonPage& page,
        platform::FolderWriter& output)
    {
        // Setting the request on the page itself, before anything is made from it, lets one test
        // below serve both the option and the row's own wish, and the saved button file carries
        // the request too.
        if (options_.encrypt)
            buttons::requestEncrypt(page);
        for (const table::RowError& finding : rowFindings(line, page, options_))
            err_ << batch::translatedFault(tableName_, finding) << '\n';
        // The file's name in UTF-8, as file names are; the index page names it in its own
        // Windows-1252, which holds every letter that the item's name can have.
        const std::string stem
            = text::fileStem(number, count, text::windows1252ToUtf8(buttons::itemName(page)));
        // The button goes into the seller's own pages, whatever their encoding: its characters
        // beyond ASCII go as references, so that it posts what was typed from a UTF-8 page too.
        // The button file keeps the window's Windows-1252 bytes.
        std::string markup = text::asciiMarkup(buttons::buttonMarkup(page, options_.conventions));
        // Scrambling comes after asciiMarkup, so the references are part of what is scrambled; in
        // the other order asciiMarkup would work on the scrambled code instead.
        if (buttons::encryptRequested(page))
            markup = scrambler_.scramble(markup);
        // Both files share this base name, so a button's markup and its button file stand side by
        // side in the folder.
        const QString base = QString::fromUtf8(stem.data(), qsizetype(stem.size()));
        output.write(base + QStringLiteral(".html"), markup);
        output.write(base + QStringLiteral(".cvn"), buttonfile::saveButtonFile(page));
        // The index gets the final markup, scrambled if the button is, so trying a button there
        // tries the code that the .html file holds.
        index_->write(buttons::buttonIndexEntry(page, text::utf8ToWindows1252(stem).text, markup));
    }

    void finish()
    {
        // The closing part must be written before commit(), as the last piece of the page that
        // start() began.
        index_->write(buttons::buttonIndexEnd());
        index_->commit();
    }

private:
    std::string tableName_;
    MakeOptions options_;
    std::ostream& err_;
    // One scrambler for the run: its fillers go on from button to button.
    buttons::CodeScrambler scrambler_;
    // Optional because the stream can be made only from the folder writer, which the constructor
    // does not have.
    std::optional<platform::FolderWriter::Stream> index_;
};

} // namespace

// Fills in just the locale's part of the options; encrypt and strict stay as they were. With a
// decimal comma and a grouping point, as in German, 4,999 is read as 4.999. The command line
// passes the environment's locale, the table window the system's.
void takeLocale(MakeOptions& options, const platform::SellerLocale& locale)
{
    options.conventions = {locale.decimalMark, locale.groupMark};
    options.localeCurrency = locale.currency;
}

// Gives the amounts and currencies of a row that cannot be used, each with the row's line and its
// column; the list is empty when all can be read. The texts arrive in Windows-1252 and leave in
// UTF-8.
std::vector<table::RowError> rowMoneyFaults(
    std::size_t line, const buttons::ButtonPage& page, const MakeOptions& options)
{
    std::vector<table::RowError> faults;
    for (const buttons::MoneyFault& fault : buttons::moneyFaults(page, options.conventions)) {
        const QString why = platform::fromWindows1252(fault.why);
        faults.push_back({line, std::string(fault.field), why.toStdString()});
    }
    return faults;
}

// Gives the button check's advice on a row, in the same form as the money faults, so that callers
// can list both together.
std::vector<table::RowError> rowFindings(
    std::size_t line, const buttons::ButtonPage& page, const MakeOptions& options)
{
    std::vector<table::RowError> found;
    for (const buttons::ButtonFinding& finding :
        buttons::checkButton(page, options.conventions, options.localeCurrency)) {
        // In a table these are faults of the row (rowMoneyFaults), said once.
        if (finding.kind == "amount-format" || finding.kind == "currency-unknown")
            continue;
        // Skipping the two kinds above keeps an unreadable price from being listed twice, once as
        // a fault and once as a finding. makeCommand calls checkButton directly and does report
        // them, having no separate money check.
        const QString why = platform::fromWindows1252(buttons::describeFinding(finding));
        found.push_back({line, finding.field, why.toStdString()});
    }
    return found;
}

// A name added here also needs its own branch in runCommand, or it ends there as an unknown
// command.
bool isCommand(const QStringList& arguments)
{
    return platform::command::isCommand(
        arguments, {QLatin1String("make"), QLatin1String("batch"), QLatin1String("reconcile")});
}

int makeCommand(const QString& buttonFile, MakeOptions options,
    const std::optional<QString>& outPath, std::ostream& out, std::ostream& err)
{
    // One handler serves reading, loading and writing: a platform::Error from any of these steps
    // is reported the same way and becomes the command's status.
    try {
        const std::string bytes = platform::readFile(buttonFile, platform::ButtonFileMaxBytes);
        // The button is made as Load would make it, whatever the file; a file given by mistake
        // (a table, a picture) is only warned of.
        if (const std::string why = buttonfile::whyNotAButtonFile(bytes); !why.empty()) {
            err << Program << ": "
                << QCoreApplication::translate(
                       "quorvin", "warning: %1 does not look like a button file: %2")
                       .arg(QString::fromStdString(
                                platform::shownText(platform::fullPath(buttonFile))),
                           QString::fromStdString(why))
                       .toStdString()
                << '\n';
        }
        const buttons::ButtonPage page = buttonfile::loadButtonFile(bytes);
        // The check advises: its findings go to the error stream, and the button is made unless
        // they are to be taken strictly.
        const std::vector<buttons::ButtonFinding> findings
            = buttons::checkButton(page, options.conventions, options.localeCurrency);
        // The findings are printed before strictness is looked at, so that a refusal under
        // --strict comes with its reasons.
        for (const buttons::ButtonFinding& finding : findings) {
            err << Program << ": " << platform::shownText(platform::fullPath(buttonFile)) << ": "
                << platform::shownText(platform::translatedFindingLine(
                       platform::fromWindows1252(buttons::describeFinding(finding))))
                << '\n';
        }
        // Returning here, before any markup is made, leaves an existing output file as it was.
        if (options.strict && !findings.empty()) {
            err << Program << ": "
                << QCoreApplication::translate("quorvin", "--strict: no button made").toStdString()
                << '\n';
            return BadInput;
        }
        // Unlike in a batch, the markup does not go through asciiMarkup; characters beyond ASCII
        // stay Windows-1252 bytes, as Make Button gives them.
        std::string markup = buttons::buttonMarkup(page, options.conventions);
        // The page is const here, so the option is tested beside the page's own request and not
        // written into it.
        if (options.encrypt || buttons::encryptRequested(page))
            markup = buttons::CodeScrambler().scramble(markup);
        return writeResult(out, err, Program, outPath, markup);
    } catch (const platform::Error& error) {
        return fileError(err, Program, error);
    }
}

// A null report means no success message, as with -q and in the table window. The window also
// passes a control for the run.
int batchCommand(const QString& tablePath, const QString& folder, MakeOptions options,
    std::ostream* report, std::ostream& err, batch::BatchControl* control)
{
    ButtonBatch job(platform::nativeBytes(tablePath).toStdString(), options, err);
    return batch::runBatch<buttonfile::ButtonTable>(
        Names, tablePath, folder, report, err, job, control);
}

namespace {

// "--buttons a b c" as "--buttons=a --buttons=b --buttons=c": the paths after --buttons are the
// buttons' until the next option, whatever the parser makes of words after an option.
QStringList buttonsAsOptions(const QStringList& arguments)
{
    // Turns `reconcile r.csv --buttons a b -q` into `reconcile r.csv --buttons=a --buttons=b -q`.
    // The bare word --buttons is dropped, so with no path behind it no option is left, and
    // runCommand then says that the buttons are needed.
    QStringList rewritten;
    bool inButtons = false;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--buttons")) {
            inButtons = true;
            continue;
        }
        // A lone "-" is not an option and does not end the list. An argument already written as
        // --buttons=a does end it and passes unchanged, so a word after it is an ordinary
        // argument.
        if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-"))
            inButtons = false;
        rewritten.push_back(inButtons ? QStringLiteral("--buttons=") + argument : argument);
    }
    return rewritten;
}

} // namespace

int reconcileCommand(const QStringList& reports, const QStringList& buttonPaths, std::istream& in,
    std::ostream& out, std::ostream& err)
{
    // Status 1 already means that a payment differs, so anything that cannot be read needs a
    // number of its own.
    constexpr int Unreadable = 2;
    std::vector<payments::ButtonRecord> buttons;
    try {
        std::vector<std::string> warnings;
        buttons = paymentcheck::loadButtons(buttonPaths, &warnings);
        for (const std::string& warning : warnings)
            err << Program << ": "
                << QCoreApplication::translate("quorvin", "warning: %1")
                       .arg(QString::fromStdString(warning))
                       .toStdString()
                << '\n';
    } catch (const platform::Error& error) {
        fileError(err, Program, error);
        return Unreadable;
    }
    // Without a button, no payment could be matched, so this counts as a wrong input and not as a
    // list of unknown items.
    if (buttons.empty()) {
        err << Program << ": "
            << QCoreApplication::translate("quorvin", "no button found in %1")
                   .arg(buttonPaths.join(QStringLiteral(", ")))
            << '\n';
        return Unreadable;
    }
    // One matcher serves all the reports, so the summary and the exit status cover them together.
    // The button list is moved into it and must not be used afterwards.
    payments::PaymentMatcher matcher(std::move(buttons));
    for (const QString& report : reports) {
        const std::string name = paymentcheck::reportName(report);
        try {
            const std::optional<std::string> fault = paymentcheck::checkReportFile(
                report, in, matcher, [&](const payments::ReportEntry&, const auto& outcome) {
                    for (const payments::PaymentFinding& finding : outcome.findings)
                        out << payments::findingLine(name, finding) << '\n';
                });
            if (fault) {
                // Flushing first keeps the findings already printed ahead of the error message
                // when both streams go to the same terminal.
                out.flush();
                err << Program << ": " << *fault << '\n';
                return Unreadable;
            }
        } catch (const platform::Error& error) {
            out.flush();
            fileError(err, Program, error);
            return Unreadable;
        }
    }
    // Reached only when every report was read to its end; after a fault in one there is no
    // summary.
    const payments::Tally tally = matcher.tally();
    out << paymentcheck::summaryText(tally) << '\n';
    out.flush();
    return matcher.anyDiffers() ? 1 : 0;
}

int runCommand(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    return runCommand(arguments, std::cin, out, err);
}

int runCommand(
    const QStringList& givenArguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    // Must come before parsing: otherwise the parser would take one path after --buttons and count
    // the rest as reports.
    const QStringList arguments = buttonsAsOptions(givenArguments);
    CommandParser command(Program);
    const QCommandLineOption encryptOption(QStringLiteral("encrypt"));
    const QCommandLineOption strictOption(QStringLiteral("strict"));
    const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
    command.addOption(encryptOption);
    command.addOption(strictOption);
    command.addOption(quiet);
    const QCommandLineOption buttonsOption(QStringLiteral("buttons"), {}, QStringLiteral("path"));
    // Repeating is allowed because the rewriting above makes one --buttons option for each path.
    command.addOption(buttonsOption, CommandParser::Repeat::Allowed);
    if (const std::optional<int> status = command.parse(arguments, helpText(), out, err))
        return *status;
    const QStringList files = command.commandArguments();
    // Number conventions and currency still have their defaults here; takeLocale sets them below,
    // once reconcile, which does not use them, has been dealt with.
    MakeOptions options{.encrypt = command.parser().isSet(encryptOption),
        .strict = command.parser().isSet(strictOption)};
    // Reconcile is handled first and always returns from this block, so the refusal of --buttons
    // that follows applies to the other commands alone.
    if (command.command() == QLatin1String("reconcile")) {
        if (const std::optional<int> wrong = command.refuse({encryptOption, strictOption, quiet},
                QCoreApplication::translate(
                    "quorvin", "reconcile writes no button and takes no %1"),
                err))
            return *wrong;
        if (command.parser().isSet(QStringLiteral("o")))
            return usageError(err, Program,
                QCoreApplication::translate(
                    "quorvin", "reconcile writes its findings to standard output, not to -o"));
        if (files.isEmpty())
            return usageError(err, Program,
                QCoreApplication::translate("quorvin", "reconcile needs a payment report"));
        const QStringList buttonPaths = command.parser().values(buttonsOption);
        if (buttonPaths.isEmpty())
            return usageError(err, Program,
                QCoreApplication::translate(
                    "quorvin", "reconcile needs the buttons: --buttons PATH..."));
        return reconcileCommand(files, buttonPaths, in, out, err);
    }
    if (const std::optional<int> wrong = command.refuse({buttonsOption},
            QCoreApplication::translate("quorvin", "only reconcile takes %1"), err))
        return *wrong;
    takeLocale(options, platform::environmentSellerLocale());
    // Make refuses -q as well, since only batch has a success message to silence.
    if (command.command() != QLatin1String("batch")) {
        if (const std::optional<int> wrong = command.refuse(
                {quiet}, QCoreApplication::translate("quorvin", "only batch takes %1"), err))
            return *wrong;
    }
    if (command.command() == QLatin1String("make")) {
        if (const std::optional<int> wrong = command.checkArguments(1,
                QCoreApplication::translate("quorvin", "make takes one button file"),
                CommandParser::Output::Optional, err))
            return *wrong;
        return makeCommand(files.at(0), options, command.output(), out, err);
    }
    if (command.command() == QLatin1String("batch")) {
        if (const std::optional<int> wrong = command.checkArguments(1,
                QCoreApplication::translate("quorvin", "batch takes one table"),
                CommandParser::Output::Required, err))
            return *wrong;
        // Reading the output without a test relies on checkArguments having been told that batch
        // requires one.
        return batchCommand(files.at(0), *command.output(), options,
            command.parser().isSet(quiet) ? nullptr : &out, err);
    }
    return usageError(err, Program,
        QCoreApplication::translate("quorvin", "unknown command %1").arg(command.command()));
}

} // namespace generator_ui::commands
