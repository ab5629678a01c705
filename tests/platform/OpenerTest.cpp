// The desktop's opener as the programs use it for Test, Preview and the resale link: its answer
// counts. A fake xdg-open on PATH stands in for the desktop's, so that each answer can be given.

#include "platform/Opener.h"
#include "tests/support/FakeOpener.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Opener, AnOpenerThatSucceedsOrStaysIsSuccessAndOneThatFailsIsFailure)
{
    struct Case
    {
        const char* then;
        bool opened;
    };
    const Case cases[] = {
        {"exit 0", true}, {"exit 4", false},
        {"sleep 20", true}, // still running after a moment: the browser keeps it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        const FakeOpener opener(c.then);
        EXPECT_EQ(
            platform::openWithDesktop(QStringLiteral("https://example.com/a?b=1&c=2"), 3000ms),
            c.opened);
        EXPECT_EQ(opener.addressGiven(), "https://example.com/a?b=1&c=2");
    }
}

TEST(Opener, NoOpenerIsFailure)
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    EXPECT_FALSE(platform::openWithDesktop(QStringLiteral("https://example.com/")));
    qputenv("PATH", path);
}

TEST(Opener, AFileGoesAsItsFileAddressAndNothingInItsNameIsRunByTheShell)
{
    const FakeOpener opener("exit 0");
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("a \"b\" $(touch pwned) `x`.html"));
    EXPECT_TRUE(platform::openWithDesktop(page, 3000ms));
    EXPECT_EQ(
        opener.addressGiven(), QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded).toUtf8());
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

} // namespace
