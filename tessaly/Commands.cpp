#include "tessaly/Commands.h"

#include "batch/BatchRun.h"
#include "listing/AdTable.h"
#include "listing/PageIndex.h"
#include "listing/TemplateFill.h"
#include "pagecheck/PageCheck.h"
#include "pagecheck/ThreadPool.h"
#include "platform/CommandParser.h"
#include "platform/CommandReport.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/FindingTranslation.h"
#include "platform/FolderWriter.h"
#include "platform/NativeText.h"
#include "platform/Text.h"
#include "table/CellValues.h"
#include "tessaly/PageText.h"
#include "tessaly/StarterTemplates.h"
#include "tessaly/TemplateFiller.h"
#include "text/FileNames.h"
#include "text/Utf8.h"
#include "text/Windows1252.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <iterator>
#include <sstream>

namespace adpage::commands {
namespace {

using namespace platform::command;

constexpr batch::BatchNames Names{
    "tessaly", "page", "pages", QT_TRANSLATE_N_NOOP("batch", "%n page(s) written to %1")};
constexpr std::string_view Program = Names.program;

// A value of the command line or of a file as the settings hold it (UTF-8): an argument that is
// not UTF-8 is taken as the Windows-1252 text of the pages of old.
std::string valueText(std::string_view bytes)
{
    text::Utf8Validator check;
    check.feed(bytes);
    if (check.finish())
        return std::string(bytes);
    return text::windows1252ToUtf8(bytes);
}

// The page check's findings as "PAGE:LINE: KIND: text", one to a line; a finding quotes the page,
// whose text is decoded in the page's encoding.
void printFindings(std::ostream& stream, const QString& page, const std::vector<Finding>& findings,
    const PageEncoding& encoding)
{
    for (const Finding& finding : findings)
        stream << page
               << platform::translatedFindingLine(
                      pageText(findingLine({}, finding), findingsEncoding(encoding)))
               << '\n';
}

// The options of fill, one for each field, in the order of AdFields.
std::vector<QCommandLineOption> valueOptions()
{
    std::vector<QCommandLineOption> options;
    for (const AdField& field : AdFields) {
        const std::string name = optionName(field);
        const std::string_view value = valueWords(field);
        options.emplace_back(QString::fromLatin1(name.data(), qsizetype(name.size())), QString(),
            QString::fromLatin1(value.data(), qsizetype(value.size())));
    }
    return options;
}

// What tessaly makes of each row: the template filled with it, what the page check finds in it
// on `err` (and to the window's control), and the page's entry on the index page.
class PageBatch
{
public:
    PageBatch(const QString& templatePath, const QString& folder, std::ostream& err,
        const batch::BatchRequest* window)
        : templatePath_(templatePath)
        , folder_(folder)
        , err_(err)
        , window_(window)
    { }

    void prepare()
    {
        template_ = platform::readFile(templatePath_);
        filler_.emplace(template_);
    }
    void review(std::size_t, const AdSettings&, table::Faults&) const { }
    void start(platform::FolderWriter& output)
    {
        index_.emplace(output, QStringLiteral("index.html"));
        index_->write(pageIndexStart());
    }
    void make(std::size_t number, std::size_t count, std::size_t line, const AdSettings& settings,
        platform::FolderWriter& output)
    {
        const std::string name = text::fileStem(number, count, settings.itemName) + ".html";
        const QString fileName = QString::fromUtf8(name.data(), qsizetype(name.size()));
        const std::string_view page = filler_->fill(settings);
        output.write(fileName, page);
        const std::vector<Finding> findings = checkPage(template_, filler_->pageSettings(), page);
        // A window hears of the findings through its control; its error stream is for errors.
        const bool toWindow = window_ && window_->finding;
        if (!toWindow)
            printFindings(err_, QDir(folder_).filePath(fileName), findings, filler_->encoding());
        std::vector<std::string> lines;
        for (const Finding& finding : findings) {
            // The file's name is UTF-8 whatever the page's encoding: it joins the line decoded.
            const std::string rest
                = pageText(findingLine({}, finding), findingsEncoding(filler_->encoding()))
                      .toStdString();
            std::string text = name
                + platform::translatedFindingLine(QString::fromStdString(rest)).toStdString();
            // The index lists "LINE: KIND: text" under the page's own name.
            lines.push_back(rest.substr(rest.front() == ':' ? 1 : 2));
            if (toWindow)
                window_->finding(line, std::move(text));
        }
        index_->write(pageIndexEntry(settings, name, lines));
    }
    void finish()
    {
        index_->write(pageIndexEnd());
        index_->commit();
    }

private:
    QString templatePath_;
    QString folder_;
    std::ostream& err_;
    const batch::BatchRequest* window_;
    std::string template_;
    std::optional<RepeatedFill> filler_;
    std::optional<platform::FolderWriter::Stream> index_;
};

int fillCommand(const CommandParser& command, const std::vector<QCommandLineOption>& options,
    const QCommandLineOption& descriptionFile, const QString& templatePath, std::ostream& out,
    std::ostream& err)
{
    const QCommandLineParser& parser = command.parser();
    AdSettings settings;
    try {
        for (std::size_t i = 0; i < options.size(); ++i) {
            const AdField& field = AdFields[i];
            const QString name = options[i].names().constFirst();
            for (const QString& value : parser.values(options[i])) {
                const std::string why = setField(field, settings,
                    valueText(platform::nativeBytes(value).toStdString()), ValueSource::Option);
                if (!why.empty()) {
                    err << Program << ": --" << name << ": " << platform::shownText(why) << '\n';
                    return BadInput;
                }
            }
        }
        if (parser.isSet(descriptionFile)) {
            const QString path = parser.value(descriptionFile);
            settings.description = normalizeLineBreaks(valueText(platform::readFile(path)));
        }
        // The page is made over the template's bytes, with what the check needs of the template
        // taken first: the template and the page are never held side by side.
        std::string page = readTemplateFile(templatePath);
        const PageValues values = pageValues(page, settings);
        const TemplateCheck templateCheck(page, values.settings);
        fillPageInPlace(page, values);
        // The check only advises: its findings go to the error stream, and the page is written
        // whatever it finds. Both only read the page, so the check runs while the page is
        // written and flushed; the findings still come before any error of the writing.
        std::vector<Finding> findings;
        ThreadPool::Offer checking(ThreadPool::shared(),
            [&findings, &templateCheck, &page] { findings = templateCheck.checkPage(page); });
        std::ostringstream writeErrors;
        const int status = writeResult(out, writeErrors, Program, command.output(), page);
        checking.wait();
        printFindings(
            err, command.output().value_or(QStringLiteral("-")), findings, values.encoding);
        err << writeErrors.str();
        return status;
    } catch (const platform::Error& error) {
        return fileError(err, Program, error);
    }
}

// Checks each page (standard input for "-") and prints its findings on `out`.
int checkCommand(const QStringList& pages, const std::string& auction, std::istream& in,
    std::ostream& out, std::ostream& err)
{
    int status = Done;
    for (const QString& page : pages) {
        std::string bytes;
        try {
            bytes = page == QLatin1String("-")
                ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
                : platform::readFile(page);
        } catch (const platform::Error& error) {
            fileError(err, Program, error);
            status = BadInput;
            continue;
        }
        const std::vector<Finding> findings = checkExistingPage(bytes, auction);
        printFindings(out, page, findings, pageEncoding(bytes));
        for (const Finding& finding : findings) {
            if (finding.severity() == Finding::Severity::Warning)
                status = BadInput;
        }
    }
    return status;
}

} // namespace

int batchCommand(const QString& templatePath, const QString& tablePath, const QString& folder,
    std::ostream* report, std::ostream& err, batch::BatchControl* control)
{
    PageBatch job(templatePath, folder, err, control);
    return batch::runBatch<AdTable>(Names, tablePath, folder, report, err, job, control);
}

bool isCommand(const QStringList& arguments)
{
    return platform::command::isCommand(
        arguments, {QLatin1String("fill"), QLatin1String("batch"), QLatin1String("check")});
}

int runCommand(const QStringList& arguments, std::ostream& out, std::ostream& err, std::istream& in)
{
    CommandParser command(Program);
    const QCommandLineParser& parser = command.parser();
    const std::vector<QCommandLineOption> options = valueOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        // A page has any number of pictures, one option each.
        command.addOption(options[i],
            isList(AdFields[i]) ? CommandParser::Repeat::Allowed : CommandParser::Repeat::No);
    }
    const QCommandLineOption descriptionFile(
        QStringLiteral("description-file"), {}, QStringLiteral("file"));
    command.addOption(descriptionFile);
    const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
    command.addOption(quiet);
    if (const std::optional<int> status = command.parse(arguments, helpText(), out, err))
        return *status;
    const QStringList files = command.commandArguments();
    if (command.command() != QLatin1String("batch")) {
        if (const std::optional<int> wrong = command.refuse(
                {quiet}, QCoreApplication::translate("tessaly", "only batch takes %1"), err))
            return *wrong;
    }
    if (command.command() == QLatin1String("fill")) {
        if (const std::optional<int> wrong = command.checkArguments(1,
                QCoreApplication::translate("tessaly", "fill takes one template"),
                CommandParser::Output::Optional, err))
            return *wrong;
        if (parser.isSet(descriptionFile) && parser.isSet(QStringLiteral("description")))
            return usageError(err, Program,
                QCoreApplication::translate(
                    "tessaly", "give --description or --description-file, not both"));
        return fillCommand(command, options, descriptionFile, files.at(0), out, err);
    }
    if (command.command() == QLatin1String("batch")) {
        if (const std::optional<int> wrong = command.checkArguments(2,
                QCoreApplication::translate("tessaly", "batch takes a template and a table"),
                CommandParser::Output::Required, err))
            return *wrong;
        // The values of a batch are the table's.
        std::vector<QCommandLineOption> values = options;
        values.push_back(descriptionFile);
        if (const std::optional<int> wrong = command.refuse(values,
                QCoreApplication::translate(
                    "tessaly", "batch takes its values from the table, not %1"),
                err))
            return *wrong;
        return batchCommand(
            files.at(0), files.at(1), *command.output(), parser.isSet(quiet) ? nullptr : &out, err);
    }
    if (command.command() == QLatin1String("check")) {
        if (files.isEmpty())
            return usageError(err, Program,
                QCoreApplication::translate("tessaly", "check takes one page or more"));
        if (command.output())
            return usageError(err, Program,
                QCoreApplication::translate("tessaly", "check writes no file: it takes no -o"));
        std::string auction;
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (!parser.isSet(options[i]))
                continue;
            if (AdFields[i].detail != Placeholder::Auction)
                return usageError(err, Program,
                    QCoreApplication::translate(
                        "tessaly", "check takes no values but --auction, not --%1")
                        .arg(options[i].names().constFirst()));
            const QStringList given = parser.values(options[i]);
            if (given.size() > 1)
                return usageError(err, Program,
                    QCoreApplication::translate("tessaly", "--auction given more than once"));
            auction = given.constFirst().toStdString();
        }
        if (parser.isSet(descriptionFile))
            return usageError(err, Program,
                QCoreApplication::translate("tessaly", "check takes no --description-file"));
        return checkCommand(files, auction, in, out, err);
    }
    return usageError(err, Program,
        QCoreApplication::translate("tessaly", "unknown command %1").arg(command.command()));
}

} // namespace adpage::commands
