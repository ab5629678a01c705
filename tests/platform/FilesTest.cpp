#include "platform/Files.h"
#include "platform/CommandReport.h"
#include "platform/Error.h"
#include "tests/support/InChild.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The platform::Error that `action` throws in a child process, as "message: reason" (the message
// alone when there is no reason), or "no error".
std::string errorInChild(const std::function<void()>& action)
{
    return inChild([&] {
        try {
            action();
        } catch (const platform::Error& error) {
            return (error.reason().isEmpty() ? error.message()
                                             : error.message() + ": " + error.reason())
                .toStdString();
        }
        return std::string("no error");
    });
}

// An account without rights of its own, for running as an ordinary user when the tests run as
// root (who may write into any folder).
constexpr uid_t Nobody = 65534;

void chmodPath(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// Makes the file writable where its folder is not, for the user who saves (becomeSaver). Root may
// write into any folder, so as root both belong to an ordinary user, who then saves instead.
void onlyTheFileWritable(const QString& folder, const QString& file)
{
    if (::getuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody), 0);
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), Nobody, Nobody), 0);
    }
    chmodPath(file, 0644);
    chmodPath(folder, 0555);
}

// In a child process: takes the identity that onlyTheFileWritable prepared for.
void becomeSaver()
{
    if (::getuid() == 0 && ::setuid(Nobody) != 0)
        throw platform::Error("cannot become nobody", "setuid failed");
}

// A file-size limit in a child process: a write past it fails with EFBIG, as a full disk would.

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

    // A new file gets the permissions the user's mask leaves; a replaced one keeps its own.
    const auto modeOf = [](const QString& file) {
        struct stat info
        {
        };
        ::stat(QFile::encodeName(file).constData(), &info);
        return info.st_mode & 0777;
    };
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(modeOf(path), 0666 & ~mask);
    chmodPath(path, 0640);
    platform::writeFileAtomically(path, "again");
    EXPECT_EQ(modeOf(path), 0640u);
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
    // A write past the file-size limit fails with EFBIG, as a full disk would. A large save fails
    // inside write(); a small one, smaller than a write buffer, only when the buffer is flushed.
    // Where only the file is writable, the file is written in place and must fail before its old
    // bytes are touched.
    struct Case
    {
        std::size_t previous;
        std::size_t next;
        bool inPlace;
    };
    const Case cases[] = {
        {6000, 1 << 20, false},
        {100, 5000, false},
        {6000, 1 << 20, true},
        {100, 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.previous) + " bytes replaced by " + std::to_string(c.next)
            + (c.inPlace ? " in place" : ""));
        QTemporaryDir base;
        chmodPath(base.path(), 0755);
        const QString folder = base.filePath("folder");
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = folder + "/button.cvn";
        const std::string previous(c.previous, 'p');
        platform::writeFileAtomically(path, previous);
        if (c.inPlace)
            onlyTheFileWritable(folder, path);

        const std::string message = errorInChild([&] {
            if (c.inPlace)
                becomeSaver();
            limitFileSize(4096);
            platform::writeFileAtomically(path, std::string(c.next, 'n'));
        });

        EXPECT_EQ(message, "Stream write error: " + platform::systemReason(EFBIG).toStdString());
        const std::string after = platform::readFile(path);
        EXPECT_EQ(after.size(), previous.size());
        EXPECT_TRUE(after == previous) << "the previous file was changed";
        EXPECT_EQ(entriesOf(folder), QStringList{"button.cvn"});
        chmodPath(folder, 0755);
    }
}

TEST(Files, InPlaceSaveOnAFullDiskKeepsThePreviousFile)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    QTemporaryDir base;
    chmodPath(base.path(), 0755);
    const QString disk = base.filePath("disk");
    ASSERT_TRUE(QDir().mkdir(disk));
    const QByteArray mountPoint = QFile::encodeName(disk);
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        GTEST_SKIP() << "cannot mount a small file system: " << std::strerror(errno);
    struct Unmount
    {
        const QByteArray& path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{mountPoint};

    const QString folder = disk + "/folder";
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/page.html";
    const std::string previous(8000, 'p');
    platform::writeFileAtomically(path, previous);
    onlyTheFileWritable(folder, path);
    // Whatever room is left is taken.
    {
        QFile filler(disk + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }

    const std::string message = errorInChild([&] {
        becomeSaver();
        platform::writeFileAtomically(path, std::string(20000, 'n'));
    });
    EXPECT_EQ(message, "Stream write error: " + platform::systemReason(ENOSPC).toStdString());
    EXPECT_TRUE(platform::readFile(path) == previous) << "the previous file was changed";
    EXPECT_EQ(entriesOf(folder), QStringList{"page.html"});

    // With room again, the same save goes through in place.
    ASSERT_TRUE(QFile::remove(disk + "/filler"));
    EXPECT_EQ(errorInChild([&] {
        becomeSaver();
        platform::writeFileAtomically(path, std::string(20000, 'n'));
    }),
        "no error");
    EXPECT_EQ(platform::readFile(path), std::string(20000, 'n'));
}

TEST(Files, ACommandsFailedSaveNamesTheFileAndTheReason)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("page.html");
    const QString missing = folder.filePath("missing/page.html");
    struct Case
    {
        QString path;
        std::function<void()> limits;
        QString expected;
    };
    const Case cases[] = {
        {missing, [] {},
            "quorvin: Cannot create file " + missing + ": " + platform::systemReason(ENOENT)},
        {path, [] { limitFileSize(100); },
            "quorvin: Stream write error: " + path + ": " + platform::systemReason(EFBIG)},
    };
    for (const Case& c : cases) {
        const std::string said = inChild([&] {
            c.limits();
            std::ostringstream out;
            std::ostringstream err;
            const int status = platform::command::writeResult(
                out, err, "quorvin", c.path, std::string(5000, 'n'));
            return std::to_string(status) + " " + err.str();
        });
        EXPECT_EQ(said, "1 " + (c.expected + "\n").toStdString());
    }
}

TEST(Files, ReadsOnlyRegularFilesOfAButtonFilesSize)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo.cvn");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString atLimit = folder.filePath("at-limit.cvn");
    platform::writeFileAtomically(atLimit, std::string(platform::ButtonFileMaxBytes, 'a'));
    const QString overLimit = folder.filePath("over-limit.cvn");
    platform::writeFileAtomically(overLimit, std::string(platform::ButtonFileMaxBytes + 1, 'a'));

    // A pipe nobody writes to would block the read for good; /dev/zero would never end.
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), overLimit}) {
        SCOPED_TRACE(path.toStdString());
        try {
            platform::readFile(path, platform::ButtonFileMaxBytes);
            ADD_FAILURE() << "read";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.message(), "Cannot open file " + path);
            EXPECT_TRUE(error.reason().contains(path == overLimit ? "larger" : "not a regular"))
                << error.reason().toStdString();
        }
    }
    EXPECT_EQ(platform::readFile(atLimit, platform::ButtonFileMaxBytes).size(),
        std::size_t(platform::ButtonFileMaxBytes));
    // Without a limit (a page template), a large file is read whole.
    EXPECT_EQ(platform::readFile(overLimit).size(), std::size_t(platform::ButtonFileMaxBytes + 1));
    // A file whose size the system does not know beforehand (one under /proc says 0) is read to
    // its end, and held to the limit as it is read.
    const QString unsized = QStringLiteral("/proc/self/status");
    EXPECT_NE(platform::readFile(unsized).find("Name:"), std::string::npos);
    try {
        platform::readFile(unsized, 10);
        ADD_FAILURE() << "read past the limit";
    } catch (const platform::Error& error) {
        EXPECT_TRUE(error.reason().contains("larger")) << error.reason().toStdString();
    }
}

TEST(Files, RefusesToSaveOverAPipeOrADevice)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo.cvn");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/null")}) {
        EXPECT_EQ(errorOf([&] { platform::writeFileAtomically(path, "x"); }),
            "Cannot create file " + path);
        struct stat info
        {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_FALSE(S_ISREG(info.st_mode)) << path.toStdString() << " was replaced by a file";
    }
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"fifo.cvn"});
}

TEST(Files, WritesInPlaceWhenOnlyTheFolderIsReadOnly)
{
    QTemporaryDir base;
    chmodPath(base.path(), 0755);
    const QString folder = base.filePath("read-only");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/button.cvn";
    platform::writeFileAtomically(path, "old bytes, longer than the new");
    onlyTheFileWritable(folder, path);

    const std::string message = errorInChild([&] {
        becomeSaver();
        platform::writeFileAtomically(path, "new bytes");
    });
    EXPECT_EQ(message, "no error");
    EXPECT_EQ(platform::readFile(path), "new bytes");
    EXPECT_EQ(entriesOf(folder), QStringList{"button.cvn"});

    // A file that is not writable itself stays refused.
    chmodPath(path, 0444);
    const std::string refused = errorInChild([&] {
        becomeSaver();
        platform::writeFileAtomically(path, "newer");
    });
    EXPECT_EQ(refused,
        "Cannot create file " + path.toStdString() + ": "
            + platform::systemReason(EACCES).toStdString());
    EXPECT_EQ(platform::readFile(path), "new bytes");
    chmodPath(folder, 0755);
}

TEST(Files, FollowsOnlyLinksOfThisUser)
{
    // A link of one's own is followed as the system follows it: the file it points at is replaced,
    // or made when missing, and the link stays. A target starting with "/" is taken from the
    // test's folder.
    struct Case
    {
        const char* link;
        const char* pointsTo;
        const char* file;
    };
    const Case cases[] = {
        {"absolute.html", "/target.html", "target.html"},
        {"relative.html", "sub/target.html", "sub/target.html"},
        {"sub/up.html", "../target.html", "target.html"},
        {"chain.html", "relative.html", "sub/target.html"},
        {"dangling.html", "sub/new.html", "sub/new.html"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    platform::writeFileAtomically(folder.filePath("target.html"), "target");
    platform::writeFileAtomically(folder.filePath("sub/target.html"), "target");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const QString link = folder.filePath(c.link);
        const QByteArray pointsTo = c.pointsTo[0] == '/'
            ? QFile::encodeName(folder.path()) + c.pointsTo
            : QByteArray(c.pointsTo);
        ASSERT_EQ(::symlink(pointsTo.constData(), QFile::encodeName(link).constData()), 0);
        platform::writeFileAtomically(link, std::string("page by ") + c.link);
        EXPECT_EQ(platform::readFile(folder.filePath(c.file)), std::string("page by ") + c.link);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }

    if (::getuid() != 0)
        GTEST_SKIP() << "a link owned by another user can only be made as root";
    // Refused at the name saved to, and behind a link of one's own that leads there.
    const QString target = folder.filePath("target.html");
    platform::writeFileAtomically(target, "kept");
    const QString theirs = folder.filePath("absolute.html");
    ASSERT_EQ(::lchown(QFile::encodeName(theirs).constData(), Nobody, Nobody), 0);
    const QString mine = folder.filePath("mine.html");
    ASSERT_EQ(::symlink("absolute.html", QFile::encodeName(mine).constData()), 0);
    for (const QString& link : {theirs, mine}) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_EQ(errorOf([&] { platform::writeFileAtomically(link, "planted"); }),
            "Cannot create file " + link);
        EXPECT_EQ(platform::readFile(target), "kept");
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST(Files, ALinkAnotherUserSwapsInDuringSavesIsNeverFollowed)
{
    // Another user who may write the folder plants a link at the name being saved, and takes it
    // away again, as fast as they can. Whenever the save looks, the link must either be refused
    // or be replaced itself; the file it points at must never be written.
    if (::getuid() != 0)
        GTEST_SKIP() << "a link owned by another user can only be made as root";
    QTemporaryDir base;
    const QString mine = base.filePath("mine");
    ASSERT_TRUE(QDir().mkdir(mine));
    chmodPath(mine, 0700);
    const QString secret = mine + "/secret.cvn";
    platform::writeFileAtomically(secret, "secret");
    const QString shared = base.filePath("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    chmodPath(shared, 0777); // not sticky: anyone may rename and remove anyone's names

    const QByteArray name = QFile::encodeName(shared + "/page.html");
    const QByteArray planted = QFile::encodeName(shared + "/.planted");
    const QByteArray pointed = QFile::encodeName(secret);
    std::atomic<bool> stop{false};
    std::thread otherUser([&] {
        while (!stop) {
            // The link is made and given away under another name, then put in place whole.
            if (::symlink(pointed.constData(), planted.constData()) == 0
                && ::lchown(planted.constData(), Nobody, Nobody) == 0)
                ::rename(planted.constData(), name.constData());
            ::unlink(name.constData());
        }
    });
    int saved = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline && platform::readFile(secret) == "secret") {
        try {
            platform::writeFileAtomically(shared + "/page.html", "page");
            ++saved;
        } catch (const platform::Error&) {
            // Refused while the link stood there.
        }
    }
    stop = true;
    otherUser.join();
    EXPECT_EQ(platform::readFile(secret), "secret");
    EXPECT_GT(saved, 0); // the saves did run, and succeeded whenever the link was away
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
