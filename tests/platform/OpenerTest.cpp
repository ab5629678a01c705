// The desktop's opener as the programs use it for Test, Preview and the resale link: its answer
// counts. A fake xdg-open on PATH stands in for the desktop's, so that each answer can be given.

#include "platform/Opener.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class OpenerTest : public ::testing::Test
{
protected:
    // The fake comes first on PATH; the tools its script uses stay where they are.
    OpenerTest()
        : oldPath_(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(bin_.path()) + ":/usr/bin:/bin");
    }
    ~OpenerTest() override { qputenv("PATH", oldPath_); }

    // An xdg-open that writes the address it was given where the test can read it, then runs
    // `then` (a line of shell).
    void installOpener(const QByteArray& then)
    {
        QFile script(bin_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" >\"" + QFile::encodeName(given()) + ".part\"\n"
            + "mv \"" + QFile::encodeName(given()) + ".part\" \"" + QFile::encodeName(given())
            + "\"\n" + then + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString given() const { return bin_.filePath(QStringLiteral("given")); }

    // What the opener was given, once it has written it.
    QByteArray addressGiven() const
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(given()) && waited.elapsed() < 10000)
            QThread::msleep(10);
        QFile file(given());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir bin_;
    QByteArray oldPath_;
};

TEST_F(OpenerTest, AnOpenerThatSucceedsOrStaysIsSuccessAndOneThatFailsIsFailure)
{
    struct Case
    {
        const char* then;
        bool opened;
    };
    const Case cases[] = {
        {"exit 0", true}, {"exit 4", false},
        {"sleep 30", true}, // still running after a moment: the browser keeps it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        QFile::remove(given());
        installOpener(c.then);
        EXPECT_EQ(
            platform::openWithDesktop(QStringLiteral("https://example.com/a?b=1&c=2"), 3000ms),
            c.opened);
        EXPECT_EQ(addressGiven(), "https://example.com/a?b=1&c=2");
    }
}

TEST_F(OpenerTest, NoOpenerIsFailure)
{
    QTemporaryDir empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    EXPECT_FALSE(platform::openWithDesktop(QStringLiteral("https://example.com/")));
}

TEST_F(OpenerTest, AFileGoesAsItsFileAddressAndNothingInItsNameIsRunByTheShell)
{
    installOpener("exit 0");
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("a \"b\" $(touch pwned) `x`.html"));
    EXPECT_TRUE(platform::openWithDesktop(page, 3000ms));
    EXPECT_EQ(addressGiven(), QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded).toUtf8());
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

} // namespace
