// Both programs' command lines, run as processes without any display: no DISPLAY, no
// WAYLAND_DISPLAY and no QT_QPA_PLATFORM. A program that started its window system here would
// abort, and one that opened a window would not end, so an answer with the expected status
// shows that help, version and errors come without a window.

#include <Settings.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ProcessResult
{
    int status = -1;
    QString out;
    QString err;
};

ProcessResult runWithoutDisplay(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProcessResult run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

struct Case
{
    const char* program;
    QStringList arguments;
    int status;
    QString outContains; // empty: standard output stays empty
    QString errContains; // empty: standard error stays empty
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.program << ' ' << c.arguments.join(QLatin1Char(' ')).toStdString();
}

const QString Version = QString::fromUtf8(settings::Version);

class ProgramCommandLine : public testing::TestWithParam<Case>
{
};

TEST_P(ProgramCommandLine, AnswersWithoutAWindow)
{
    const Case& c = GetParam();
    const QString program = QString::fromUtf8(c.program);
    const ProcessResult run = runWithoutDisplay(program, c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    if (c.outContains.isEmpty())
        EXPECT_EQ(run.out, QString());
    else
        EXPECT_TRUE(run.out.contains(c.outContains)) << run.out.toStdString();
    if (c.errContains.isEmpty())
        EXPECT_EQ(run.err, QString());
    else
        EXPECT_TRUE(run.err.contains(c.errContains)) << run.err.toStdString();
}

const QString Hint = QStringLiteral("--help' for more information.");

INSTANTIATE_TEST_SUITE_P(Cases, ProgramCommandLine,
    testing::Values(
        // Help names the usage, the file argument and the options.
        Case{
            QUORVIN_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("[options] [FILE]"), {}},
        Case{QUORVIN_PROGRAM, {QStringLiteral("-h")}, 0, QStringLiteral("--version"), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("ebay.html"), {}},
        // ... and ends with every command and its example.
        Case{QUORVIN_PROGRAM, {QStringLiteral("--help")}, 0,
            QStringLiteral("Example: quorvin batch items.csv -o buttons"), {}},
        Case{QUORVIN_PROGRAM, {QStringLiteral("--help")}, 0,
            QStringLiteral("Example: quorvin make lamp.cvn -o lamp.html"), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("tessaly fill"), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("tessaly batch"), {}},
        // The help of the batches states how long a record of a table may be.
        Case{QUORVIN_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("at most 1 MB"), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("at most 1 MB"), {}},
        // The version is the project's.
        Case{QUORVIN_PROGRAM, {QStringLiteral("--version")}, 0,
            QStringLiteral("quorvin %1\n").arg(Version), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("-v")}, 0,
            QStringLiteral("tessaly %1\n").arg(Version), {}},
        // Qt's own options are not wrong here.
        Case{QUORVIN_PROGRAM,
            {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
            0, QStringLiteral("quorvin %1\n").arg(Version), {}},
        // A wrong command line: named on standard error, status 2.
        Case{QUORVIN_PROGRAM, {QStringLiteral("--bogus")}, 2, {},
            QStringLiteral("quorvin: Unknown option 'bogus'.\nTry 'quorvin ") + Hint},
        Case{TESSALY_PROGRAM, {QStringLiteral("-x")}, 2, {},
            QStringLiteral("tessaly: Unknown option 'x'.\nTry 'tessaly ") + Hint},
        Case{QUORVIN_PROGRAM, {QStringLiteral("-style")}, 2, {},
            QStringLiteral("Missing value after '-style'")},
        Case{QUORVIN_PROGRAM, {QStringLiteral("a.cvn"), QStringLiteral("b.cvn")}, 2, {},
            QStringLiteral("one button file at a time, not 2")},
        Case{TESSALY_PROGRAM, {QStringLiteral("page.html")}, 2, {},
            QStringLiteral("unexpected argument 'page.html'")}));

} // namespace
