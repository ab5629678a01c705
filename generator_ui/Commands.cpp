/*
 * Does the program's work without its window: turns one saved button file into markup, or a CSV
 * table into a folder of buttons with an index page. runCommand checks the command line and hands
 * over to makeCommand or batchCommand, which get page records, ask the table functions for markup,
 * scramble it if wanted and write it. Both turn a platform::Error into a message and an exit
 * status; other exceptions pass through. A batch goes through its table twice, checking the rows
 * before it sets up any output.
 */
#include "generator_ui/Commands.h"

#include "buttonfile/CartFile.h"
#include "buttonfile/SingleItemFile.h"
#include "buttonfile/SubscriptionFile.h"
#include "buttons/CodeScrambler.h"
#include "platform/CommandReport.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/FolderWriter.h"
#include "table/ButtonIndex.h"
#include "table/ButtonTable.h"
#include "table/CellValues.h"
#include "table/TableBatch.h"

#include <QCommandLineParser>
#include <QFile>

#include <variant>

namespace generator_ui::commands {
namespace {

using namespace platform::command;

constexpr std::string_view Program = "quorvin";

// The page record a button file holds, read onto the page as it is at start-up. The page is
// chosen as the window's Load chooses it: the single-item page takes every file but those of the
// other two pages, which it names by their first line (and those pages take them).
table::ButtonPage loadButtonFile(std::string_view bytes)
{
    const auto single = buttonfile::loadSingleItem(bytes, buttons::SingleItemPage::startUp());
    switch (single.verdict) {
    case buttonfile::LoadVerdict::SubscriptionFile:
        return buttonfile::loadSubscription(bytes, buttons::SubscriptionPage::startUp()).page;
    case buttonfile::LoadVerdict::CartFile:
        return buttonfile::loadCart(bytes, buttons::CartPage::startUp()).page;
    default:
        return single.page;
    }
}

// Sets the flag in whichever page kind the variant holds; each kind must have an encrypt member or
// this does not compile. Since the page itself changes, both the scrambling test and the button
// file made from it see the flag.
void forceEncrypt(table::ButtonPage& page)
{
    std::visit([](auto& record) { record.encrypt = true; }, page);
}

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

// Argument 0 is the program's name, so the command must stand at index 1; testing the size first
// keeps at(1) in range. For "quorvin lamp.cvn" or no argument at all the answer is false.
bool isCommand(const QStringList& arguments)
{
    return arguments.size() > 1
        && (arguments.at(1) == QLatin1String("make") || arguments.at(1) == QLatin1String("batch"));
}

QString helpText()
{
    return QStringLiteral(
        "Usage: quorvin [FILE.cvn]\n"
        "       quorvin make FILE.cvn [--encrypt] [-o OUT]\n"
        "       quorvin batch TABLE.csv -o DIR [--encrypt]\n"
        "\n"
        "Without a command, quorvin opens its window.\n"
        "\n"
        "make    Writes the markup of a saved button file, exactly as Make Button gives it,\n"
        "        to OUT or to standard output (Windows-1252 text). --encrypt scrambles it,\n"
        "        as the Encrypt box does.\n"
        "        Example: quorvin make lamp.cvn -o lamp.html\n"
        "\n"
        "batch   Makes one button per row of a CSV table: DIR/NNN-<name>.html (the markup),\n"
        "        DIR/NNN-<name>.cvn (a button file the window loads) and DIR/index.html, a page\n"
        "        with every button to look at and try. The first row names the columns:\n"
        "        Kind (single, subscription or cart) and the fields of the pages: Email, Name,\n"
        "        Number, Price, Success, Cancelled, Image, Shipping, Multiple, IncludeNote,\n"
        "        NoteTitle, Background, Encrypt, Trial1Amount, Trial1Length, Trial1Unit,\n"
        "        Trial2Amount, Trial2Length, Trial2Unit, RegularAmount, RegularLength,\n"
        "        RegularUnit, StopAfter, PaymentCount. A missing column or an empty value keeps\n"
        "        the field as a new page has it. Image is the number of a preset button image\n"
        "        in the page's order, or an http(s) address of your own image. Flags are yes or\n"
        "        no, units Day(s)..Year(s) or D, W, M, Y, Background White or Black.\n"
        "        The table may be UTF-8 or Windows-1252, separated by commas or semicolons.\n"
        "        If any row is wrong nothing is written and every wrong row is listed.\n"
        "        --encrypt scrambles every button.\n"
        "        Example: quorvin batch items.csv -o buttons\n"
        "          with items.csv:\n"
        "            Kind,Name,Price,Email,Image\n"
        "            single,Desk lamp,19.90,shop@example.com,3\n"
        "            cart,Lamp shade,4.50,shop@example.com,https://example.com/shade.png\n"
        "\n"
        "Exit status: 0 done, 1 bad input or a file that cannot be read or written,\n"
        "2 a wrong command line.\n");
}

// Leaves the loaded page as it is, unlike batchCommand, since only markup is written here and no
// button file. The return value is the exit status, from writeResult or, after a platform::Error,
// from fileError.
int makeCommand(const QString& buttonFile, bool encrypt, const std::optional<QString>& outPath,
    std::ostream& out, std::ostream& err)
{
    try {
        const std::string bytes = platform::readFile(buttonFile, platform::ButtonFileMaxBytes);
        const table::ButtonPage page = loadButtonFile(bytes);
        std::string markup = table::buttonMarkup(page);
        // The option and the file's own flag are joined by "or", so markup with both set is still
        // scrambled just once.
        if (encrypt || table::encryptRequested(page))
            markup = buttons::CodeScrambler().scramble(markup);
        return writeResult(out, err, Program, outPath, markup);
    } catch (const platform::Error& error) {
        return fileError(err, Program, error);
    }
}

int batchCommand(const QString& tablePath, const QString& folder, bool encrypt, std::ostream& err)
{
    try {
        platform::checkReadableFile(tablePath);
        const std::string tableName = tablePath.toLocal8Bit().toStdString();
        table::TableBatch<table::ButtonTable> batch(nativePath(tablePath));
        std::vector<table::RowError> errors;
        // The first pass collects the wrong rows and gives the row count, which fileStem needs
        // from the first button on. It runs before the FolderWriter exists, so a wrong table ends
        // the command before any output is begun.
        const std::optional<std::size_t> count = batch.check(errors);
        if (!count) {
            table::writeErrors(err, tableName, errors);
            return BadInput;
        }

        platform::FolderWriter output(folder);
        platform::FolderWriter::Stream index(output, QStringLiteral("index.html"));
        index.write(table::buttonIndexStart());
        // One scrambler for the run: its fillers go on from button to button.
        buttons::CodeScrambler scrambler;
        const bool complete = batch.each(errors, [&](std::size_t number, table::ButtonPage& page) {
            // Must come before anything is made from the page: the encrypt test and the .cvn bytes
            // below both read the changed record.
            if (encrypt)
                forceEncrypt(page);
            const std::string& name = table::itemName(page);
            const std::string stem = table::fileStem(number, *count, name);
            std::string markup = table::buttonMarkup(page);
            if (table::encryptRequested(page))
                markup = scrambler.scramble(markup);
            const QString base = QString::fromLatin1(stem);
            output.write(base + QStringLiteral(".html"), markup);
            output.write(base + QStringLiteral(".cvn"), table::buttonFileBytes(page));
            index.write(table::buttonIndexEntry(name, stem, markup));
        });
        // The second pass can meet wrong rows that the first did not, if the table was changed in
        // between. Returning here skips both the commit of the index and the finish of the folder.
        if (!complete) {
            err << Program << ": the table changed while the buttons were made:\n";
            table::writeErrors(err, tableName, errors);
            return BadInput;
        }
        index.write(table::buttonIndexEnd());
        index.commit();
        output.finish();
    } catch (const platform::Error& error) {
        return fileError(err, Program, error);
    }
    return Done;
}

// Expects the full argument list with the program's name first; the parser skips that name, so
// positional argument 0 is the command. The usage errors return before either command is called.
int runCommand(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    // A single dash starts a whole option name: -encrypt equals --encrypt, while -oOUT is an
    // unknown option and not -o with a path.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption encryptOption(QStringLiteral("encrypt"));
    const QCommandLineOption outputOption(QStringLiteral("o"), {}, QStringLiteral("path"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(encryptOption);
    parser.addOption(outputOption);
    parser.addOption(helpOption);
    // parse reports a failure to its caller, where process would end the program itself.
    if (!parser.parse(arguments))
        return usageError(err, Program, parser.errorText());
    // Help comes before the checks below, so "make -h" succeeds without a button file.
    if (parser.isSet(helpOption)) {
        out << helpText();
        return Done;
    }
    const QStringList positional = parser.positionalArguments();
    // value(0) gives an empty string when there is no positional argument, which then ends as an
    // unknown command.
    const QString command = positional.value(0);
    const bool encrypt = parser.isSet(encryptOption);
    // value returns the last of several values, so without this test the earlier -o paths would be
    // dropped silently.
    if (parser.values(outputOption).size() > 1)
        return usageError(err, Program, QStringLiteral("-o given more than once"));
    // Keeps an absent -o distinct from an empty path: make accepts its absence, batch refuses it.
    const std::optional<QString> output
        = parser.isSet(outputOption) ? std::optional(parser.value(outputOption)) : std::nullopt;
    if (command == QLatin1String("make")) {
        if (positional.size() != 2)
            return usageError(err, Program, QStringLiteral("make takes one button file"));
        return makeCommand(positional.at(1), encrypt, output, out, err);
    }
    if (command == QLatin1String("batch")) {
        if (positional.size() != 2)
            return usageError(err, Program, QStringLiteral("batch takes one table"));
        if (!output)
            return usageError(
                err, Program, QStringLiteral("batch needs the output folder: -o DIR"));
        return batchCommand(positional.at(1), *output, encrypt, err);
    }
    return usageError(err, Program, QStringLiteral("unknown command ") + command);
}

} // namespace generator_ui::commands
