/*
 * Answers the options that programs have in common before they start their own work. The
 * constructor registers help, version and Qt's own options, the program adds its own through
 * parser(), and parse() then gives an exit status, or nothing when the program should go on. Two
 * tables of Qt's options serve two uses: acceptQtOptions adds them to a parser, and afterQtOptions
 * steps over them to find the first argument meant for the program.
 */
#include "platform/CommandLine.h"

#include "platform/NativeText.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

// Options that QGuiApplication and QApplication read themselves, with a value and without one.
constexpr const char* QtValuedOptions[] = {"platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
    "style", "stylesheet", "qmljsdebugger"};
constexpr const char* QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

template<std::size_t Size> bool isOneOf(QStringView name, const char* const (&names)[Size])
{
    return std::any_of(std::begin(names), std::end(names),
        [&](const char* known) { return name == QLatin1String(known); });
}

} // namespace

void acceptQtOptions(QCommandLineParser& parser)
{
    for (const char* name : QtValuedOptions) {
        // The value name is what makes the parser expect a value with the option; the flags below
        // are added without one.
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// For {"prog", "-platform", "offscreen", "-reverse", "build"} the position goes 1, 3, 4 and 4 is
// returned. If the last option lacks its value, as in {"prog", "-style"}, the result is 3, past
// the list's end, so callers must compare with >= before indexing.
qsizetype afterQtOptions(const QStringList& arguments)
{
    qsizetype at = 1;
    while (at < arguments.size()) {
        QStringView name(arguments.at(at));
        if (!name.startsWith(QLatin1Char('-')))
            break;
        name = name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        // Without an equals sign the index is -1, for which left() gives the whole name.
        // "-style=fusion" carries its value and takes one place, "-style fusion" two. A flag with
        // a value, such as "-reverse=1", ends the walk.
        if (isOneOf(name.left(equals), QtValuedOptions))
            at += equals < 0 ? 2 : 1;
        else if (equals < 0 && isOneOf(name, QtFlags))
            at += 1;
        else
            break;
    }
    return at;
}

CommandLine::CommandLine(QString programName, QString version, const QString& description)
    : programName_(std::move(programName))
    , version_(std::move(version))
    , helpOption_({QStringLiteral("h"), QStringLiteral("help")},
          QCoreApplication::translate("platform", "Show this help and exit."))
    , versionOption_({QStringLiteral("v"), QStringLiteral("version")},
          QCoreApplication::translate("platform", "Show the program's version and exit."))
{
    parser_.setApplicationDescription(description);
    // Qt's own options are single words after one dash (-platform), so one dash never starts a
    // cluster of one-letter options here.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(helpOption_);
    parser_.addOption(versionOption_);
    acceptQtOptions(parser_);
}

std::optional<int> CommandLine::parse(
    const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Errors come first, so --help beside an unknown option is still a wrong command line. With
    // both help and version given, help wins.
    if (!parser_.parse(arguments))
        return usageError(parser_.errorText(), err);
    if (parser_.isSet(helpOption_)) {
        out << parser_.helpText();
        if (!helpEpilogue_.isEmpty())
            out << '\n' << helpEpilogue_;
        return written(out, err);
    }
    if (parser_.isSet(versionOption_)) {
        out << programName_ << ' ' << version_ << '\n';
        return written(out, err);
    }
    return std::nullopt;
}

QStringList nativeArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fromNativeBytes(argv[i]);
    return arguments;
}

QString CommandLine::usageText(const QString& programName, const QString& message)
{
    // The message may quote an argument as it was given: its control characters are escaped.
    return programName + QStringLiteral(": ") + QString::fromStdString(shownText(message))
        + QLatin1Char('\n')
        + QCoreApplication::translate("platform", "Try '%1 --help' for more information.")
              .arg(programName)
        + QLatin1Char('\n');
}

int CommandLine::written(QTextStream& out, QTextStream& err) const
{
    // QTextStream buffers its output, so a failed write may not show in status() until the flush.
    out.flush();
    if (out.status() == QTextStream::Ok)
        return 0;
    err << programName_ << ": "
        << QCoreApplication::translate("platform", "cannot write to standard output") << '\n';
    err.flush();
    return 1;
}

int CommandLine::usageError(const QString& message, QTextStream& err) const
{
    err << usageText(programName_, message);
    err.flush();
    return UsageStatus;
}

} // namespace platform
