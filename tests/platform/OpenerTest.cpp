// The desktop's opener as the programs use it for Test, Preview and the resale link: its answer
// counts, however late it comes, and waiting for it never holds up the window's thread. A fake
// xdg-open on PATH stands in for the desktop's, so that each answer can be given.

#include "platform/Opener.h"
#include "tests/support/FakeOpener.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Opener, AFailureIsReportedWhenItComesAndSuccessOrLingeringIsNot)
{
    struct Case
    {
        const char* then;
        bool fails;
        bool ends; // within the test: a lingering opener is one the browser keeps
    };
    const Case cases[] = {
        {"exit 0", false, true},
        {"exit 4", true, true},
        // Later than any moment one might wait for on the window's thread.
        {"sleep 2; exit 3", true, true},
        {"sleep 20", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        const FakeOpener opener(c.then);
        QObject window;
        bool failed = false;
        platform::openWithDesktop(
            QStringLiteral("https://example.com/a?b=1&c=2"), &window, [&] { failed = true; });
        // Back at once, before the opener could answer.
        EXPECT_FALSE(failed);
        EXPECT_EQ(opener.addressGiven(), "https://example.com/a?b=1&c=2");
        if (c.ends) {
            ASSERT_TRUE(opener.ended());
        } else {
            QTest::qWait(1500);
            EXPECT_FALSE(opener.ended(0));
        }
        if (c.fails)
            EXPECT_TRUE(QTest::qWaitFor([&] { return failed; }, 5000));
        else
            EXPECT_FALSE(QTest::qWaitFor([&] { return failed; }, 300));
    }
}

TEST(Opener, AFailureAfterItsWindowIsGoneIsDropped)
{
    const FakeOpener opener("sleep 1; exit 3");
    bool failed = false;
    {
        QObject window;
        platform::openWithDesktop(
            QStringLiteral("https://example.com/"), &window, [&] { failed = true; });
    }
    ASSERT_TRUE(opener.ended());
    EXPECT_FALSE(QTest::qWaitFor([&] { return failed; }, 500));
}

TEST(Opener, NoOpenerIsAFailureAtOnce)
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    QObject window;
    bool failed = false;
    platform::openWithDesktop(
        QStringLiteral("https://example.com/"), &window, [&] { failed = true; });
    EXPECT_TRUE(failed);
    qputenv("PATH", path);
}

TEST(Opener, AFileGoesAsItsFileAddressAndNothingInItsNameIsRunByTheShell)
{
    const FakeOpener opener("exit 0");
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("a \"b\" $(touch pwned) `x`.html"));
    QObject window;
    bool failed = false;
    platform::openWithDesktop(page, &window, [&] { failed = true; });
    EXPECT_EQ(
        opener.addressGiven(), QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded).toUtf8());
    ASSERT_TRUE(opener.ended());
    EXPECT_FALSE(QTest::qWaitFor([&] { return failed; }, 300));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("pwned"))));
}

// Another user of the machine sees every path the seller's processes name (ps) and may make
// folders and links in the shared temporary folder. For five seconds, while an opener lingers,
// a script of the test's recreates every such path under the temporary folder as a link to the
// seller's start-up file: no file of the seller changes.
TEST(Opener, LinksMadeInTheSharedTemporaryFolderWhileTheOpenerRunsChangeNoFileOfTheSeller)
{
    const FakeOpener opener("sleep 3; exit 0");
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString home = root.filePath(QStringLiteral("home"));
    const QString shared = root.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(shared));
    const QString sellers = home + QStringLiteral("/.bashrc");
    {
        QFile file(sellers);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the seller's own\n");
    }
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("TMPDIR", QFile::encodeName(shared));
    qputenv("HOME", QFile::encodeName(home));

    QProcess attacker;
    attacker.start(QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
            QStringLiteral("end=$(( $(date +%s) + 6 ))\n"
                           "while [ $(date +%s) -lt $end ]; do\n"
                           "  for p in $(ps -eo args= | grep -o \"$1/[^ ]*\"); do\n"
                           "    mkdir -p \"$(dirname \"$p\")\" 2>/dev/null\n"
                           "    [ -L \"$p\" ] || ln -sf \"$2\" \"$p\" 2>/dev/null\n"
                           "  done\n"
                           "done\n"),
            QStringLiteral("attacker"), shared, sellers});
    ASSERT_TRUE(attacker.waitForStarted());
    QObject window;
    bool failed = false;
    platform::openWithDesktop(
        QStringLiteral("https://example.com/"), &window, [&] { failed = true; });
    ASSERT_TRUE(opener.ended());
    EXPECT_TRUE(QTest::qWaitFor([&] { return attacker.state() == QProcess::NotRunning; }, 10000));
    QTest::qWait(300);
    qputenv("TMPDIR", oldTmp);
    qputenv("HOME", oldHome);

    EXPECT_FALSE(failed);
    EXPECT_FALSE(QFileInfo(sellers).isSymLink());
    QFile file(sellers);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the seller's own\n");
}

} // namespace
