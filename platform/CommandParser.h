#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace platform::command {

// Whether the arguments (the program first, then perhaps Qt's own options) name one of the
// program's commands.
bool isCommand(const QStringList& arguments, std::initializer_list<QLatin1String> commands);

// The command line of a program's commands: the command and its arguments, the options of the
// program's own, the two every command takes, -o PATH and -h/--help, and Qt's own options, which
// a command takes and leaves alone. Every option is given once at most, unless it is added as
// one that may be repeated; "-o -" is standard output.
class CommandParser
{
public:
    explicit CommandParser(std::string_view program);

    enum class Repeat { No, Allowed };
    // Adds one of the program's options, before parse().
    void addOption(const QCommandLineOption& option, Repeat repeat = Repeat::No);

    const QCommandLineParser& parser() const { return parser_; }

    // The exit status when the command line is wrong (named on `err`) or when help was asked for
    // (`help` written to `out`; 1 when it cannot be written); nothing when the command goes on.
    std::optional<int> parse(
        const QStringList& arguments, const QString& help, std::ostream& out, std::ostream& err);

    // The first argument after the program, the command; and the arguments after it.
    QString command() const { return parser_.positionalArguments().value(0); }
    QStringList commandArguments() const { return parser_.positionalArguments().mid(1); }

    // The path of -o; nothing without -o and for "-o -", standard output.
    std::optional<QString> output() const;

    // Whether the command needs -o: a command that writes into a folder has no standard output
    // to fall back on.
    enum class Output { Optional, Required };

    // Names a command line the parser cannot judge on `err` and gives its status: a command with
    // another number of arguments than `count` (`countFault` says what it takes), or one that
    // requires -o without a folder. Nothing when the command line is right.
    std::optional<int> checkArguments(
        qsizetype count, const QString& countFault, Output output, std::ostream& err) const;

    // Names on `err` the first of `options` that the command line gives, in place of %1 in `why`
    // ("batch takes its values from the table, not %1"), and gives the status of a wrong command
    // line; nothing when it gives none of them.
    std::optional<int> refuse(const std::vector<QCommandLineOption>& options, const QString& why,
        std::ostream& err) const;

private:
    // "--name" or "-o", as the option is written.
    static QString written(const QCommandLineOption& option);

    QCommandLineParser parser_;
    std::string_view program_;
    QCommandLineOption outputOption_;
    QCommandLineOption helpOption_;
    std::vector<QCommandLineOption> once_; // the options given once at most
};

} // namespace platform::command
