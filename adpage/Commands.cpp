/*
 * Carries out the program's work from the command line. runCommand registers the options, parses
 * the arguments and checks their number, then passes control to fillCommand for one page or to
 * batchCommand for one page per table row. Both ways end in an AdSettings record filled into a
 * template; they differ in whether options or table rows supply the values. Options are tied to
 * fields by position alone, so the vector made by valueOptions has to keep the order of AdFields
 * wherever it is indexed. Results come back as an exit status, with messages on the error stream.
 */
#include "adpage/Commands.h"

#include "adpage/AdTable.h"
#include "adpage/PageCheck.h"
#include "adpage/TemplateFill.h"
#include "batch/BatchRun.h"
#include "platform/CommandParser.h"
#include "platform/CommandReport.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/FolderWriter.h"
#include "platform/NativeText.h"
#include "table/CellValues.h"
#include "table/ColumnHelp.h"
#include "table/Windows1252.h"

#include <QCommandLineParser>

namespace adpage::commands {
namespace {

using namespace platform::command;

constexpr batch::BatchNames Names{"tessaly"};
constexpr std::string_view Program = Names.program;

// A text of the command line or of a file as the page's Windows-1252 bytes: valid UTF-8 is
// converted, anything else is taken as it is.
table::Converted pageText(std::string_view bytes)
{
    table::Utf8Validator check;
    check.feed(bytes);
    // The choice is made for the whole text: one malformed sequence keeps all its bytes. A lone E9
    // is not valid UTF-8 and stays E9, while C3 A9 is converted to the same E9. Only the
    // converting path can report a problem.
    if (!check.finish())
        return {std::string(bytes), {}};
    return table::utf8ToWindows1252(bytes);
}

// The options of fill, one for each field, in the order of AdFields.
std::vector<QCommandLineOption> valueOptions()
{
    std::vector<QCommandLineOption> options;
    for (const AdField& field : AdFields) {
        const std::string name = optionName(field);
        const std::string_view value = valueWords(field);
        // A string_view need not end in a zero byte, so each length is passed along.
        options.emplace_back(QString::fromLatin1(name.data(), qsizetype(name.size())), QString(),
            QString::fromLatin1(value.data(), qsizetype(value.size())));
    }
    return options;
}

// What tessaly makes of each row: the template filled with it.
class PageBatch
{
public:
    explicit PageBatch(const QString& templatePath)
        : templatePath_(templatePath)
    { }

    // Reads the template once for all rows. make dereferences filler_ without a test, so this has
    // to succeed before the first row is made.
    void prepare() { filler_.emplace(platform::readFile(templatePath_)); }
    void start(platform::FolderWriter&) { }
    void make(std::size_t number, std::size_t count, const AdSettings& settings,
        platform::FolderWriter& output)
    {
        const std::string stem = table::fileStem(number, count, settings.itemName);
        output.write(QString::fromLatin1(stem) + QStringLiteral(".html"), filler_->fill(settings));
    }
    void finish() { }

private:
    QString templatePath_;
    std::optional<RepeatedFill> filler_;
};

int fillCommand(const CommandParser& command, const std::vector<QCommandLineOption>& options,
    const QCommandLineOption& descriptionFile, const QString& templatePath, std::ostream& out,
    std::ostream& err)
{
    const QCommandLineParser& parser = command.parser();
    AdSettings settings;
    try {
        // Index i stands for the same field in both sequences. The vector must not include
        // descriptionFile, which has no entry in AdFields and would take the index past its end.
        for (std::size_t i = 0; i < options.size(); ++i) {
            const AdField& field = AdFields[i];
            const QString name = options[i].names().constFirst();
            // An option that was not given has no values, so its field keeps the default from
            // AdSettings. A repeated --picture comes through here once for each link, in the order
            // typed.
            for (const QString& value : parser.values(options[i])) {
                // As given: an argument that is not UTF-8 is the page's 8-bit text already.
                const table::Converted text = pageText(platform::nativeBytes(value).toStdString());
                // A text that failed to convert never reaches setField. Either kind of problem
                // ends the command before the template is read.
                const std::string why = text.problem.empty()
                    ? setField(field, settings, text.text, ValueSource::Option)
                    : text.problem;
                if (!why.empty()) {
                    err << Program << ": --" << name << ": " << platform::shownText(why) << '\n';
                    return BadInput;
                }
            }
        }
        if (parser.isSet(descriptionFile)) {
            const QString path = parser.value(descriptionFile);
            const table::Converted text = pageText(platform::readFile(path));
            if (!text.problem.empty()) {
                err << Program << ": " << platform::shownText(platform::fullPath(path)) << ": "
                    << platform::shownText(text.problem) << '\n';
                return BadInput;
            }
            // This bypasses setField, so the line breaks are brought into the record's form here.
            // It would also overwrite a --description, which is why runCommand refuses the two
            // together.
            settings.description = normalizeLineBreaks(text.text);
        }
        // The bytes are kept because the check below compares the finished page with its template.
        const std::string templateBytes = platform::readFile(templatePath);
        const std::string page = fillTemplate(templateBytes, settings);
        // The check only advises: its findings go to the error stream, and the page is made.
        for (const Finding& finding : checkPage(templateBytes, settings, page))
            err << Program << ": " << describeFinding(finding) << '\n';
        return writeResult(out, err, Program, command.output(), page);
    } catch (const platform::Error& error) {
        // The try block spans both file reads, so a platform::Error from either turns into a
        // message and an exit status here.
        return fileError(err, Program, error);
    }
}

// fill's options, one to a line for --help.
std::string optionsHelp()
{
    std::vector<table::ColumnHelp> lines;
    for (const AdField& field : AdFields) {
        std::string help(field.help);
        // runCommand tests the same kind to let an option repeat, so this wording and that test
        // have to change together.
        if (field.kind == AdField::Kind::Links)
            help += "; once for each";
        lines.push_back({"--" + optionName(field), std::string(valueWords(field)), help});
    }
    // Added by hand because it has no entry in AdFields; the name must match the option made in
    // runCommand.
    lines.push_back({"--description-file", "FILE", "the description, from a file"});
    return table::listColumns(lines, "          ");
}

} // namespace

int batchCommand(
    const QString& templatePath, const QString& tablePath, const QString& folder, std::ostream& err)
{
    PageBatch job(templatePath);
    return batch::runBatch<AdTable>(Names, tablePath, folder, err, job);
}

bool isCommand(const QStringList& arguments)
{
    // A new command needs its name here, a branch in runCommand and a place in helpText. With no
    // branch it would fall through to the unknown command error.
    return platform::command::isCommand(arguments, {QLatin1String("fill"), QLatin1String("batch")});
}

QString helpText()
{
    const std::string text = R"(Usage: tessaly
       tessaly fill TEMPLATE [-o PAGE] [options]
       tessaly batch TEMPLATE TABLE.csv -o DIR

Without a command, tessaly opens its window.

fill    Fills the template with the values given, exactly as Build Page does, and
        writes the page to PAGE or to standard output (without -o, or with -o -;
        Windows-1252 text). The options:
)" + optionsHelp()
        + R"(        Example: tessaly fill template.html --name "Desk lamp" --picture
                 https://example.com/lamp.jpg --text-color '#202020' -o lamp.html

batch   Fills the template once per row of a CSV table: DIR/NNN-<name>.html. The
        first row names the columns after the options, in any case, blanks, "-" and
        "_" left out; a cell of Picture holds its links separated by line breaks or
        "|". The columns:
)" + AdTable::columnsHelp("          ")
        + table::tableRulesHelp("        ")
        + R"(        Example: tessaly batch template.html items.csv -o pages
          with items.csv:
            Name,Description,Picture
            Desk lamp,Brass; works well,https://example.com/a.jpg|https://example.com/b.jpg

Exit status: 0 done, 1 bad input or a file that cannot be read or written,
2 a wrong command line.
)";
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

int runCommand(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    CommandParser command(Program);
    const QCommandLineParser& parser = command.parser();
    const std::vector<QCommandLineOption> options = valueOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        // A page has any number of pictures, one option each.
        command.addOption(options[i],
            AdFields[i].kind == AdField::Kind::Links ? CommandParser::Repeat::Allowed
                                                     : CommandParser::Repeat::No);
    }
    const QCommandLineOption descriptionFile(
        QStringLiteral("description-file"), {}, QStringLiteral("file"));
    command.addOption(descriptionFile);
    // A status from parse is final; only an empty result goes on to the command and its files.
    if (const std::optional<int> status = command.parse(arguments, helpText(), out, err))
        return *status;
    const QStringList files = command.commandArguments();
    if (command.command() == QLatin1String("fill")) {
        // The files.at(0) below relies on this check for its one argument.
        if (const std::optional<int> wrong = command.checkArguments(
                1, QStringLiteral("fill takes one template"), CommandParser::Output::Optional, err))
            return *wrong;
        // The name is spelled out, so it has to equal what optionName gives for the Description
        // field. QCommandLineParser answers false for a name it does not know, and the conflict
        // would pass unnoticed.
        if (parser.isSet(descriptionFile) && parser.isSet(QStringLiteral("description")))
            return usageError(
                err, Program, QStringLiteral("give --description or --description-file, not both"));
        return fillCommand(command, options, descriptionFile, files.at(0), out, err);
    }
    if (command.command() == QLatin1String("batch")) {
        // Both files.at calls and the dereferenced output below depend on this check: two
        // arguments and a required -o.
        if (const std::optional<int> wrong
            = command.checkArguments(2, QStringLiteral("batch takes a template and a table"),
                CommandParser::Output::Required, err))
            return *wrong;
        // The values of a batch are the table's.
        std::vector<QCommandLineOption> values = options;
        // The parser knows fill's options whichever command is given, so batch has to refuse them
        // itself, this one included.
        values.push_back(descriptionFile);
        if (const std::optional<int> wrong = command.refuse(
                values, QStringLiteral("batch takes its values from the table, not "), err))
            return *wrong;
        return batchCommand(files.at(0), files.at(1), *command.output(), err);
    }
    return usageError(err, Program, QStringLiteral("unknown command ") + command.command());
}

} // namespace adpage::commands
