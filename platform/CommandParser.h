#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string_view>

namespace platform::command {

// Whether the arguments (the program first) name one of the program's commands.
bool isCommand(const QStringList& arguments, std::initializer_list<QLatin1String> commands);

// The command line of a program's commands: the command and its arguments, the options of the
// program's own, and the two every command takes, -o PATH (at most once) and -h/--help.
class CommandParser
{
public:
    explicit CommandParser(std::string_view program);

    // To add the program's own options to before parse().
    QCommandLineParser& parser() { return parser_; }
    const QCommandLineParser& parser() const { return parser_; }

    // The exit status when the command line is wrong (named on `err`) or when help was asked for
    // (`help` written to `out`); nothing when the command goes on.
    std::optional<int> parse(
        const QStringList& arguments, const QString& help, std::ostream& out, std::ostream& err);

    // The first argument after the program, the command; and the arguments after it.
    QString command() const { return parser_.positionalArguments().value(0); }
    QStringList commandArguments() const { return parser_.positionalArguments().mid(1); }

    std::optional<QString> output() const;

    // Whether the command needs -o: a command that writes into a folder has no standard output
    // to fall back on.
    enum class Output { Optional, Required };

    // Names a command line the parser cannot judge on `err` and gives its status: a command with
    // another number of arguments than `count` (`countFault` says what it takes), or one that
    // requires -o without it. Nothing when the command line is right.
    std::optional<int> checkArguments(
        qsizetype count, const QString& countFault, Output output, std::ostream& err) const;

private:
    QCommandLineParser parser_;
    std::string_view program_;
    QCommandLineOption outputOption_;
    QCommandLineOption helpOption_;
};

} // namespace platform::command
