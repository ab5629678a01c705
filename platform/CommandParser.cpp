#include "platform/CommandParser.h"

#include "platform/CommandReport.h"

namespace platform::command {

bool isCommand(const QStringList& arguments, std::initializer_list<QLatin1String> commands)
{
    if (arguments.size() < 2)
        return false;
    for (const QLatin1String command : commands) {
        if (arguments.at(1) == command)
            return true;
    }
    return false;
}

CommandParser::CommandParser(std::string_view program)
    : program_(program)
    , outputOption_(QStringLiteral("o"), {}, QStringLiteral("path"))
    , helpOption_(QStringList{QStringLiteral("h"), QStringLiteral("help")})
{
    parser_.addOption(outputOption_);
    parser_.addOption(helpOption_);
}

std::optional<int> CommandParser::parse(
    const QStringList& arguments, const QString& help, std::ostream& out, std::ostream& err)
{
    if (!parser_.parse(arguments))
        return usageError(err, program_, parser_.errorText());
    if (parser_.isSet(helpOption_)) {
        out << help;
        return Done;
    }
    if (parser_.values(outputOption_).size() > 1)
        return usageError(err, program_, QStringLiteral("-o given more than once"));
    return std::nullopt;
}

std::optional<int> CommandParser::checkArguments(
    qsizetype count, const QString& countFault, Output output, std::ostream& err) const
{
    if (commandArguments().size() != count)
        return usageError(err, program_, countFault);
    if (output == Output::Required && !parser_.isSet(outputOption_))
        return usageError(
            err, program_, command() + QStringLiteral(" needs the output folder: -o DIR"));
    return std::nullopt;
}

std::optional<QString> CommandParser::output() const
{
    if (!parser_.isSet(outputOption_))
        return std::nullopt;
    return parser_.value(outputOption_);
}

} // namespace platform::command
