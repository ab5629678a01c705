// The test hooks that this build compiles into both programs (QUORVIN_TEST_HOOKS, on in the
// debug preset and with the benchmarks; platform/FirstFrameExit.h): asked by the environment, a
// program ends after its first painted frame, which the start-up benchmark measures, and a
// scripted run fills a field and describes the windows before it ends. The packaged programs
// hold none of this (debian/tests/commands checks that on the installed programs).

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct ProcessRun
{
    int status = -1; // -1: did not end by itself within the time
    QString out;
    QString err;
};

ProcessRun runOffscreen(const char* program, const QStringList& arguments,
    const std::initializer_list<std::pair<const char*, QString>>& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, value] : variables)
        environment.insert(QString::fromLatin1(name), value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(program), arguments);
    ProcessRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(TestHooks, EachProgramEndsAfterItsFirstFrame)
{
    for (const char* program : {QUORVIN_PROGRAM, TESSALY_PROGRAM}) {
        const ProcessRun run
            = runOffscreen(program, {}, {{"QUORVIN_EXIT_AFTER_FIRST_FRAME", QStringLiteral("1")}});
        EXPECT_EQ(run.status, 0) << program << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, QString()) << program;
    }
}

TEST(TestHooks, AScriptedRunFillsAFieldAndDescribesTheWindows)
{
    const ProcessRun run = runOffscreen(QUORVIN_PROGRAM, {},
        {{"QUORVIN_EXIT_AFTER_FIRST_FRAME", QStringLiteral("describe")},
            {"QUORVIN_SET_AFTER_FIRST_FRAME", QStringLiteral("Name=Gold plan")}});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nPageControl1: Single Item Generator\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nName: Gold plan\n"))) << run.out.toStdString();
}

TEST(TestHooks, AFieldThatIsNotThereEndsTheRunWithStatus3)
{
    const ProcessRun run = runOffscreen(TESSALY_PROGRAM, {},
        {{"QUORVIN_EXIT_AFTER_FIRST_FRAME", QStringLiteral("describe")},
            {"QUORVIN_SET_AFTER_FIRST_FRAME", QStringLiteral("NoSuchField=x")}});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("no field NoSuchField=x\n")))
        << run.err.toStdString();
}

} // namespace
