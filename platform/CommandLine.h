#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace platform {

// The command-line conventions both programs follow: -h/--help and -v/--version print to
// standard output and end the program with status 0; an unknown option, a missing value or a
// wrong argument is named on standard error, followed by a hint at --help, with status 2.
// The options every Qt program takes (-platform NAME, -style NAME, -reverse, ...) are accepted
// and left to Qt.
class CommandLine
{
public:
    // programName and version make the --version line ("quorvin 1.2.0"); description heads the
    // --help text.
    CommandLine(QString programName, QString version, const QString& description);

    // The parser, to add the program's own options and arguments to before parse().
    QCommandLineParser& parser() { return parser_; }

    // Parses the arguments (the program first, as QCoreApplication::arguments() gives them).
    // Returns the status to end the program with when help or version were asked for (1 when
    // they cannot be written) or the command line is wrong; nothing when the program goes on.
    std::optional<int> parse(const QStringList& arguments, QTextStream& out, QTextStream& err);

    // Text printed after the options in --help: the program's commands with their examples.
    void setHelpEpilogue(const QString& text) { helpEpilogue_ = text; }

    // Names a wrong command line the parser cannot see (too many arguments, a bad value) on err,
    // with the hint at --help, and gives the status for it.
    int usageError(const QString& message, QTextStream& err) const;

    // The two lines of a wrong command line: "<program>: <message>" and the hint at --help, the
    // message shown as shownText shows it.
    static QString usageText(const QString& programName, const QString& message);

    // Status of a wrong command line.
    static constexpr int UsageStatus = 2;

private:
    // 0 once `out` holds what was written to it; else 1, named on `err`.
    int written(QTextStream& out, QTextStream& err) const;

    QCommandLineParser parser_;
    QString programName_;
    QString version_;
    QString helpEpilogue_;
    QCommandLineOption helpOption_;
    QCommandLineOption versionOption_;
};

// Adds the options that QGuiApplication and QApplication read themselves (-platform NAME,
// -style NAME, -reverse, ...), hidden from the help, so that starting a program with one of them
// is not a wrong command line.
void acceptQtOptions(QCommandLineParser& parser);

// Where the arguments after the program and Qt's own options start (the program first).
qsizetype afterQtOptions(const QStringList& arguments);

// The program's arguments, the program first, each kept as the bytes it is (fromNativeBytes):
// an argument is mostly a file name, and one that is not UTF-8 must still name its file.
QStringList nativeArguments(int argc, char** argv);

// Reads the command line before any window system is touched, so that --help, --version and a
// wrong command line are answered where there is no display. read is called with the arguments
// (as nativeArguments gives them), standard output and standard error; its result is returned.
template<class Read> auto readBeforeWindows(int& argc, char** argv, Read read)
{
    const QCoreApplication arguments(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return read(nativeArguments(argc, argv), out, err);
}

} // namespace platform
