#include "platform/CommandLine.h"

#include "platform/NativeText.h"

#include <QCoreApplication>

namespace platform {

namespace {

// Options that QGuiApplication and QApplication read themselves. They are accepted here, hidden
// from the help, so that starting a program with one of them is not a wrong command line.
void acceptQtOptions(QCommandLineParser& parser)
{
    const char* const valued[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style",
        "stylesheet", "qmljsdebugger"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : valued) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLine::CommandLine(QString programName, QString version, const QString& description)
    : programName_(std::move(programName))
    , version_(std::move(version))
    , helpOption_(
          {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."))
    , versionOption_({QStringLiteral("v"), QStringLiteral("version")},
          QStringLiteral("Show the program's version and exit."))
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
    if (!parser_.parse(arguments))
        return usageError(parser_.errorText(), err);
    if (parser_.isSet(helpOption_)) {
        out << parser_.helpText();
        if (!helpEpilogue_.isEmpty())
            out << '\n' << helpEpilogue_;
        out.flush();
        return 0;
    }
    if (parser_.isSet(versionOption_)) {
        out << programName_ << ' ' << version_ << '\n';
        out.flush();
        return 0;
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
    return programName + QStringLiteral(": ") + message + QStringLiteral("\nTry '") + programName
        + QStringLiteral(" --help' for more information.\n");
}

int CommandLine::usageError(const QString& message, QTextStream& err) const
{
    err << usageText(programName_, message);
    err.flush();
    return UsageStatus;
}

} // namespace platform
