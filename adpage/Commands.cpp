#include "adpage/Commands.h"

#include "adpage/PageCheck.h"

#include "adpage/TemplateFill.h"
#include "platform/CommandReport.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/FolderWriter.h"
#include "table/AdTable.h"
#include "table/CellValues.h"
#include "table/TableBatch.h"
#include "table/Windows1252.h"

#include <QCommandLineParser>
#include <QFile>

#include <functional>

namespace adpage::commands {
namespace {

using namespace platform::command;

constexpr std::string_view Program = "tessaly";

// A text of the command line or of a file as the page's Windows-1252 bytes: valid UTF-8 is
// converted, anything else is taken as it is.
table::Converted pageText(std::string_view bytes)
{
    table::Utf8Validator check;
    check.feed(bytes);
    if (!check.finish())
        return {std::string(bytes), {}};
    return table::utf8ToWindows1252(bytes);
}

// The options of fill, each with what it sets.
struct ValueOption
{
    QCommandLineOption option;
    std::function<std::string(AdSettings&, std::string_view)> set;
};

std::vector<ValueOption> valueOptions()
{
    using namespace table::adfields;
    auto text = [](QString name, std::string AdSettings::*field) {
        return ValueOption{QCommandLineOption(name, {}, QStringLiteral("text")),
            [field](AdSettings& s, std::string_view v) { return setOneLine(s.*field, v); }};
    };
    auto colour = [](QString name, std::string AdSettings::*field) {
        return ValueOption{QCommandLineOption(name, {}, QStringLiteral("#RRGGBB")),
            [field](AdSettings& s, std::string_view v) { return setColor(s.*field, v); }};
    };
    return {
        text(QStringLiteral("name"), &AdSettings::itemName),
        {QCommandLineOption(QStringLiteral("description"), {}, QStringLiteral("text")),
            setDescription},
        text(QStringLiteral("shipping"), &AdSettings::shippingInfo),
        text(QStringLiteral("condition"), &AdSettings::condition),
        text(QStringLiteral("email"), &AdSettings::contactEmail),
        {QCommandLineOption(QStringLiteral("picture"), {}, QStringLiteral("url")),
            [](AdSettings& s, std::string_view v) {
                s.pictureLinks.emplace_back(v);
                return std::string();
            }},
        text(QStringLiteral("auction"), &AdSettings::otherAuctionsUrl),
        {QCommandLineOption(QStringLiteral("background-image"), {}, QStringLiteral("url")),
            setBackgroundImage},
        {QCommandLineOption(QStringLiteral("image"), {}, QStringLiteral("url")), setImage},
        colour(QStringLiteral("background-color"), &AdSettings::backgroundColor),
        colour(QStringLiteral("text-color"), &AdSettings::textColor),
        colour(QStringLiteral("link-color"), &AdSettings::linkColor),
    };
}

int fillCommand(const QCommandLineParser& parser, const std::vector<ValueOption>& options,
    const QCommandLineOption& descriptionFile, const QCommandLineOption& output,
    const QString& templatePath, std::ostream& out, std::ostream& err)
{
    AdSettings settings;
    try {
        for (const ValueOption& value : options) {
            const QString name = value.option.names().constFirst();
            if (name != QLatin1String("picture") && parser.values(value.option).size() > 1)
                return usageError(err, Program, "--" + name + " given more than once");
            for (const QString& given : parser.values(value.option)) {
                const table::Converted text = pageText(given.toUtf8().toStdString());
                std::string why
                    = text.problem.empty() ? value.set(settings, text.text) : text.problem;
                if (!why.empty()) {
                    err << Program << ": --" << name << ": " << why << '\n';
                    return BadInput;
                }
            }
        }
        if (parser.isSet(descriptionFile)) {
            const QString path = parser.value(descriptionFile);
            const table::Converted text = pageText(platform::readFile(path));
            if (!text.problem.empty()) {
                err << Program << ": " << platform::fullPath(path) << ": " << text.problem << '\n';
                return BadInput;
            }
            table::adfields::setDescription(settings, text.text);
        }
        const std::string templateBytes = platform::readFile(templatePath);
        const std::string page = fillTemplate(templateBytes, settings);
        // The check only advises: its findings go to the error stream, and the page is made.
        for (const Finding& finding : checkPage(templateBytes, settings, page))
            err << Program << ": " << describeFinding(finding) << '\n';
        return writeResult(out, err, Program,
            parser.isSet(output) ? std::optional(parser.value(output)) : std::nullopt, page);
    } catch (const platform::Error& error) {
        return fileError(err, Program, error);
    }
}

} // namespace

int batchCommand(
    const QString& templatePath, const QString& tablePath, const QString& folder, std::ostream& err)
{
    try {
        const std::string templateBytes = platform::readFile(templatePath);
        platform::checkReadableFile(tablePath);
        const std::string tableName = tablePath.toLocal8Bit().toStdString();
        table::TableBatch<table::AdTable> batch(
            std::filesystem::path(QFile::encodeName(tablePath).toStdString()));
        std::vector<table::RowError> errors;
        const std::optional<std::size_t> count = batch.check(errors);
        if (!count) {
            table::writeErrors(err, tableName, errors);
            return BadInput;
        }
        platform::FolderWriter output(folder);
        RepeatedFill filler(templateBytes);
        const bool complete
            = batch.each(errors, [&](std::size_t number, const AdSettings& settings) {
                  const std::string stem = table::fileStem(number, *count, settings.itemName);
                  output.write(
                      QString::fromLatin1(stem) + QStringLiteral(".html"), filler.fill(settings));
              });
        if (!complete) {
            err << Program << ": the table changed while the pages were made:\n";
            table::writeErrors(err, tableName, errors);
            return BadInput;
        }
        output.finish();
    } catch (const platform::Error& error) {
        return fileError(err, Program, error);
    }
    return Done;
}

bool isCommand(const QStringList& arguments)
{
    return arguments.size() > 1
        && (arguments.at(1) == QLatin1String("fill") || arguments.at(1) == QLatin1String("batch"));
}

QString helpText()
{
    return QStringLiteral(
        "Usage: tessaly\n"
        "       tessaly fill TEMPLATE [-o PAGE] [options]\n"
        "       tessaly batch TEMPLATE TABLE.csv -o DIR\n"
        "\n"
        "Without a command, tessaly opens its window.\n"
        "\n"
        "fill    Fills the template with the values given, exactly as Build Page does, and\n"
        "        writes the page to PAGE or to standard output (Windows-1252 text).\n"
        "          --name T, --description T or --description-file F, --shipping T,\n"
        "          --condition T, --email T, --picture URL (again for each picture),\n"
        "          --auction URL, --background-image URL, --image URL,\n"
        "          --background-color #RRGGBB, --text-color #RRGGBB, --link-color #RRGGBB\n"
        "        Example: tessaly fill template.html --name \"Desk lamp\" --picture\n"
        "                 https://example.com/lamp.jpg --text-color #202020 -o lamp.html\n"
        "\n"
        "batch   Fills the template once per row of a CSV table: DIR/NNN-<name>.html. The\n"
        "        first row names the columns after the options: Name, Description, Shipping,\n"
        "        Condition, Email, Picture (links separated by line breaks or |), Auction,\n"
        "        BackgroundImage, Image, BackgroundColor, TextColor, LinkColor. The table may\n"
        "        be UTF-8 or Windows-1252, separated by commas or semicolons. If any row is\n"
        "        wrong nothing is written and every wrong row is listed.\n"
        "        Example: tessaly batch template.html items.csv -o pages\n"
        "          with items.csv:\n"
        "            Name,Description,Picture\n"
        "            Desk lamp,Brass; works "
        "well,https://example.com/a.jpg|https://example.com/b.jpg\n"
        "\n"
        "Exit status: 0 done, 1 bad input or a file that cannot be read or written,\n"
        "2 a wrong command line.\n");
}

int runCommand(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    const std::vector<ValueOption> options = valueOptions();
    for (const ValueOption& value : options)
        parser.addOption(value.option);
    const QCommandLineOption descriptionFile(
        QStringLiteral("description-file"), {}, QStringLiteral("file"));
    const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("path"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(descriptionFile);
    parser.addOption(output);
    parser.addOption(helpOption);
    if (!parser.parse(arguments))
        return usageError(err, Program, parser.errorText());
    if (parser.isSet(helpOption)) {
        out << helpText();
        return Done;
    }
    if (parser.values(output).size() > 1)
        return usageError(err, Program, QStringLiteral("-o given more than once"));
    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    if (command == QLatin1String("fill")) {
        if (positional.size() != 2)
            return usageError(err, Program, QStringLiteral("fill takes one template"));
        if (parser.isSet(descriptionFile) && parser.isSet(QStringLiteral("description")))
            return usageError(
                err, Program, QStringLiteral("give --description or --description-file, not both"));
        return fillCommand(parser, options, descriptionFile, output, positional.at(1), out, err);
    }
    if (command == QLatin1String("batch")) {
        if (positional.size() != 3)
            return usageError(err, Program, QStringLiteral("batch takes a template and a table"));
        if (!parser.isSet(output))
            return usageError(
                err, Program, QStringLiteral("batch needs the output folder: -o DIR"));
        for (const ValueOption& value : options) {
            if (parser.isSet(value.option))
                return usageError(err, Program,
                    "batch takes its values from the table, not --"
                        + value.option.names().constFirst());
        }
        return batchCommand(positional.at(1), positional.at(2), parser.value(output), err);
    }
    return usageError(err, Program, QStringLiteral("unknown command ") + command);
}

} // namespace adpage::commands
