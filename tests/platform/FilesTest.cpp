#include "platform/Files.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

// The message of the platform::Error that `action` throws, or "no error".
template<typename Action> QString errorOf(Action action)
{
    try {
        action();
    } catch (const platform::Error& error) {
        EXPECT_FALSE(error.reason().isEmpty()) << error.message().toStdString();
        return error.message();
    }
    return QStringLiteral("no error");
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(Files, WritesAndReadsBytesExactly)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("button.cvn");
    const std::string bytes = "a\r\nb\nc\r\0\xff\x80 end"s;
    platform::writeFileAtomically(path, bytes);
    EXPECT_EQ(platform::readFile(path), bytes);

    // Saving again replaces the file without a trace of the old, longer content.
    platform::writeFileAtomically(path, "x\r\n");
    EXPECT_EQ(platform::readFile(path), "x\r\n");
    platform::writeFileAtomically(path, "");
    EXPECT_EQ(platform::readFile(path), "");
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"button.cvn"});
}

TEST(Files, CannotCreateInAMissingFolderOrOntoAFolder)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("missing/button.cvn");
    EXPECT_EQ(errorOf([&] { platform::writeFileAtomically(missing, "x"); }),
        "Cannot create file " + missing);
    EXPECT_FALSE(QFile::exists(folder.filePath("missing")));

    const QString sub = folder.filePath("sub.cvn");
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub.cvn"));
    EXPECT_EQ(
        errorOf([&] { platform::writeFileAtomically(sub, "x"); }), "Cannot create file " + sub);
    EXPECT_TRUE(QFileInfo(sub).isDir());
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"sub.cvn"});
    EXPECT_TRUE(entriesOf(sub).isEmpty());
}

TEST(Files, CannotOpenAMissingFileOrAFolder)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("nothing.cvn");
    EXPECT_EQ(errorOf([&] { platform::readFile(missing); }), "Cannot open file " + missing);
    EXPECT_EQ(
        errorOf([&] { platform::readFile(folder.path()); }), "Cannot open file " + folder.path());

    // An absolute path is shown as given, a relative one in full.
    const QString unclean = folder.path() + "/./sub/../nothing.cvn";
    EXPECT_EQ(errorOf([&] { platform::readFile(unclean); }), "Cannot open file " + unclean);
    EXPECT_EQ(errorOf([&] { platform::readFile("no-such-button-file.cvn"); }),
        "Cannot open file " + QDir::current().absoluteFilePath("no-such-button-file.cvn"));
}

TEST(Files, WriteFailingPartWayKeepsThePreviousFileWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("button.cvn");
    const std::string previous(6000, 'p');
    platform::writeFileAtomically(path, previous);

    // The failing save runs in a child process, so the file-size limit it sets cannot reach the
    // rest of the test run. With SIGXFSZ ignored, writing past the limit fails with EFBIG, as a
    // full disk would. The child reports the error's message through a pipe.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string message = "no error";
        try {
            platform::writeFileAtomically(path, std::string(1 << 20, 'n'));
        } catch (const platform::Error& error) {
            message = error.message().toStdString();
        }
        const ssize_t written = ::write(pipeEnds[1], message.data(), message.size());
        ::_exit(written == ssize_t(message.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string message;
    char chunk[256];
    for (ssize_t got; (got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        message.append(chunk, std::size_t(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    EXPECT_EQ(message, "Stream write error");
    const std::string after = platform::readFile(path);
    EXPECT_EQ(after.size(), previous.size());
    EXPECT_TRUE(after == previous) << "the previous file was changed";
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"button.cvn"});
}

TEST(Files, ExplainedNamesTheFileOnceAndGivesTheReason)
{
    const QString path = QStringLiteral("/data/page.html");
    struct Case
    {
        QString message;
        QString reason;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("Stream write error"), QStringLiteral("No space left on device"),
            QStringLiteral("Stream write error\n/data/page.html: No space left on device")},
        {QStringLiteral("Cannot create file /data/page.html"), QStringLiteral("Permission denied"),
            QStringLiteral("Cannot create file /data/page.html: Permission denied")},
        {QStringLiteral("Stream read error"), QString(),
            QStringLiteral("Stream read error\n/data/page.html")},
    };
    for (const Case& c : cases) {
        const platform::Error error
            = platform::explained(platform::Error(c.message, c.reason), path);
        EXPECT_EQ(error.message(), c.expected);
        EXPECT_EQ(error.reason(), c.reason); // kept for callers that show it apart
    }
}
