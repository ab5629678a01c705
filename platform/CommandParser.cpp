/*
 * Parses a command's arguments with stricter rules than QCommandLineParser applies: options marked
 * as not repeatable may be given once, and the output path may not be empty. The checks return a
 * status to end the program with, or nothing when it may go on. Options must be added before
 * parse(), which fills the state that checkArguments(), refuse() and output() read.
 */
#include "platform/CommandParser.h"

#include "platform/CommandLine.h"
#include "platform/CommandReport.h"

#include <QCoreApplication>

namespace platform::command {

bool isCommand(const QStringList& arguments, std::initializer_list<QLatin1String> commands)
{
    const qsizetype at = afterQtOptions(arguments);
    // Not just equality: afterQtOptions can step past the end when a Qt option lacks its value.
    if (at >= arguments.size())
        return false;
    for (const QLatin1String command : commands) {
        if (arguments.at(at) == command)
            return true;
    }
    return false;
}

CommandParser::CommandParser(std::string_view program)
    : program_(program)
    , outputOption_(QStringLiteral("o"), {}, QStringLiteral("path"))
    , helpOption_(QStringList{QStringLiteral("h"), QStringLiteral("help")})
{
    // Qt's own options are single words after one dash (-platform), so one dash never starts a
    // cluster of one-letter options here.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(outputOption_);
    parser_.addOption(helpOption_);
    acceptQtOptions(parser_);
    // -o is held to one use, while help is not in the list and may be repeated.
    once_.push_back(outputOption_);
}

void CommandParser::addOption(const QCommandLineOption& option, Repeat repeat)
{
    parser_.addOption(option);
    if (repeat == Repeat::No)
        once_.push_back(option);
}

// Uses the option's first name, whichever one the user typed: {"o"} gives "-o", {"h", "help"}
// gives "-h".
QString CommandParser::written(const QCommandLineOption& option)
{
    const QString name = option.names().constFirst();
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

std::optional<int> CommandParser::parse(
    const QStringList& arguments, const QString& help, std::ostream& out, std::ostream& err)
{
    if (!parser_.parse(arguments))
        return usageError(err, program_, parser_.errorText());
    // Help is answered before the checks for repeats and an empty path, so it works beside those
    // mistakes.
    if (parser_.isSet(helpOption_)) {
        out << help;
        out.flush();
        if (!out) {
            err << program_ << ": "
                << QCoreApplication::translate("platform", "cannot write to standard output")
                       .toStdString()
                << '\n';
            return BadInput;
        }
        return Done;
    }
    // The names as given, an option's once for every time it was given.
    const QStringList given = parser_.optionNames();
    for (const QCommandLineOption& option : once_) {
        // Summed over all names of the option, so its short and its long form given once each
        // count as two.
        qsizetype times = 0;
        for (const QString& name : option.names())
            times += given.count(name);
        if (times > 1)
            return usageError(err, program_,
                QCoreApplication::translate("platform", "%1 given more than once")
                    .arg(written(option)));
    }
    // With empty paths refused here, a path from output() after a successful parse is not empty.
    if (parser_.isSet(outputOption_) && parser_.value(outputOption_).isEmpty())
        return usageError(
            err, program_, QCoreApplication::translate("platform", "-o given an empty path"));
    return std::nullopt;
}

std::optional<int> CommandParser::checkArguments(
    qsizetype count, const QString& countFault, Output output, std::ostream& err) const
{
    if (commandArguments().size() != count)
        return usageError(err, program_, countFault);
    if (output == Output::Required && !parser_.isSet(outputOption_))
        return usageError(err, program_,
            QCoreApplication::translate("platform", "%1 needs the output folder: -o DIR")
                .arg(command()));
    // -o is known to be set at this point, so an empty result means it was given as "-". The
    // this-> is needed because the parameter hides the method.
    if (output == Output::Required && !this->output())
        return usageError(err, program_,
            QCoreApplication::translate(
                "platform", "%1 writes into a folder, not to standard output: -o DIR")
                .arg(command()));
    return std::nullopt;
}

// why must hold a %1, which is replaced by the option's name. If several of the options are set,
// the first in the vector's order is named.
std::optional<int> CommandParser::refuse(
    const std::vector<QCommandLineOption>& options, const QString& why, std::ostream& err) const
{
    for (const QCommandLineOption& option : options) {
        if (parser_.isSet(option))
            return usageError(err, program_, why.arg(written(option)));
    }
    return std::nullopt;
}

std::optional<QString> CommandParser::output() const
{
    // Both no -o and "-o -" give nothing, so a caller that must tell them apart also has to ask
    // whether the option is set, as checkArguments does.
    if (!parser_.isSet(outputOption_) || parser_.value(outputOption_) == QLatin1String("-"))
        return std::nullopt;
    return parser_.value(outputOption_);
}

} // namespace platform::command
