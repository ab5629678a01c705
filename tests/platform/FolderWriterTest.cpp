// The batch writer through real files: every file replaced whole, no temporary file left behind,
// a file never committed leaving no trace, a new folder made whole or not at all, one batch at a
// time in a folder, the errors of a save, and the folders it refuses.

#include "platform/FolderWriter.h"
#include "platform/Error.h"
#include "tests/support/InChild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

template<typename Action> QString errorOf(Action action)
{
    try {
        action();
    } catch (const platform::Error& error) {
        return error.message();
    }
    return QStringLiteral("no error");
}

} // namespace

TEST(FolderWriter, ReplacesFilesWholeAndLeavesNothingElse)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("a/b");
    {
        QDir().mkpath(folder);
        QFile old(folder + "/one.html");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("a much longer previous content");
        // What a run killed while it replaced a file may have left beside it, and what the next
        // run clears.
        QFile stale(folder + "/.gone.html.batch-part");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // A link in the batch's folder is replaced itself; the file it points to stays as it is.
        QFile outside(dir.filePath("outside"));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        outside.write("not the batch's");
        ASSERT_TRUE(QFile::link(dir.filePath("outside"), folder + "/two.cvn"));
    }
    std::string large;
    {
        platform::FolderWriter writer(folder);
        writer.write("one.html", "new");
        writer.write("two.cvn", std::string("with\0nul", 8));
        {
            platform::FolderWriter::Stream index(writer, "index.html");
            index.write("<p>");
            index.write("all</p>");
            EXPECT_FALSE(QFile::exists(folder + "/index.html")); // not there until committed
            index.commit();
        }
        // Pieces of every size in order, small ones gathered and large ones written at once.
        {
            platform::FolderWriter::Stream pieces(writer, "large.html");
            for (const std::size_t size : {10u, 70'000u, 20u, 65'000u, 1'000u, 30u, 200'000u, 5u}) {
                const std::string piece(size, char('a' + large.size() % 26));
                pieces.write(piece);
                large += piece;
            }
            pieces.commit();
        }
        {
            platform::FolderWriter::Stream dropped(writer, "one.html");
            dropped.write("never committed");
        }
        writer.finish();
    }
    EXPECT_EQ(everything(folder), (QStringList{"index.html", "large.html", "one.html", "two.cvn"}));
    EXPECT_EQ(bytesOf(folder + "/large.html"), QByteArray::fromStdString(large));
    EXPECT_EQ(bytesOf(folder + "/one.html"), "new");
    EXPECT_EQ(bytesOf(folder + "/two.cvn"), QByteArray("with\0nul", 8));
    EXPECT_EQ(bytesOf(folder + "/index.html"), "<p>all</p>");
    EXPECT_FALSE(QFileInfo(folder + "/two.cvn").isSymLink());
    EXPECT_EQ(bytesOf(dir.filePath("outside")), "not the batch's");
}

TEST(FolderWriter, ReportsWhatCannotBeWritten)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(errorOf([&] { platform::FolderWriter writer(dir.filePath("plain")); }),
        "Cannot create folder " + dir.filePath("plain"));

    // A folder where the file should go: the temporary file is removed, the folder stays.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("out/taken.html")));
    {
        platform::FolderWriter writer(dir.filePath("out"));
        EXPECT_EQ(errorOf([&] { writer.write("taken.html", "x"); }),
            "Cannot create file " + dir.filePath("out/taken.html"));
    }
    EXPECT_EQ(everything(dir.filePath("out")), QStringList{"taken.html"});
    EXPECT_TRUE(QFileInfo(dir.filePath("out/taken.html")).isDir());
}

// A folder that did not exist appears, with every file in it, only when the batch is done; a
// batch that never gets there leaves nothing at all, not even the folders made on its way.
TEST(FolderWriter, MakesANewFolderWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("made/on/the/way");
    {
        platform::FolderWriter writer(folder);
        writer.write("one.html", "1");
        EXPECT_FALSE(QFileInfo::exists(folder)); // not there until it is finished
        writer.finish();
    }
    EXPECT_EQ(everything(folder), QStringList{"one.html"});
    EXPECT_EQ(everything(dir.filePath("made/on/the")), QStringList{"way"});

    // Unfinished, with a file still being written that outlives the writer.
    std::optional<platform::FolderWriter::Stream> index;
    {
        platform::FolderWriter writer(dir.filePath("new/out"));
        writer.write("one.html", "1");
        index.emplace(writer, "index.html");
        index->write("<p>");
    }
    index.reset();
    EXPECT_EQ(everything(dir.path()), QStringList{"made"});
}

// A run killed half way leaves its unfinished folder behind; the next run into the same folder
// clears it.
TEST(FolderWriter, ClearsWhatAKilledRunLeft)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("out");
    // The child ends at once, without a word to the writer, as a killed process does.
    EXPECT_EQ(inChild([&] {
        platform::FolderWriter writer(folder);
        writer.write("one.html", "killed");
        platform::FolderWriter::Stream index(writer, "index.html");
        index.write("half");
        ::_exit(0);
        return std::string();
    }),
        "");
    EXPECT_FALSE(QFileInfo::exists(folder));
    {
        platform::FolderWriter writer(folder);
        writer.write("two.html", "2");
        writer.finish();
    }
    EXPECT_EQ(everything(dir.path()), QStringList{"out"});
    EXPECT_EQ(everything(folder), QStringList{"two.html"});
}

// A second batch into a folder that a batch is writing, or is making, stops at once with a clear
// message and writes nothing; once the first is done, the folder is free again.
TEST(FolderWriter, LetsOneBatchAtATimeWriteAFolder)
{
    QTemporaryDir dir;
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "an existing folder" : "a new folder");
        const QString folder = dir.filePath(existing ? "old" : "new");
        if (existing) {
            ASSERT_TRUE(QDir().mkdir(folder));
        }
        {
            platform::FolderWriter first(folder);
            first.write("one.html", "first");
            std::string message = "no error";
            try {
                platform::FolderWriter second(folder);
                second.write("one.html", "second");
                second.finish();
            } catch (const platform::Error& error) {
                message = (error.message() + ": " + error.reason()).toStdString();
            }
            EXPECT_EQ(message,
                "Cannot write into folder " + folder.toStdString()
                    + ": another batch is writing into it; try again when it has finished");
            first.finish();
        }
        EXPECT_EQ(bytesOf(folder + "/one.html"), "first");
        platform::FolderWriter third(folder);
        third.write("one.html", "third");
        third.finish();
        EXPECT_EQ(bytesOf(folder + "/one.html"), "third");
    }
}

// Every failed write names the file it was for, beside the system's reason.
TEST(FolderWriter, NamesTheFileAWriteFailedFor)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("out");
    const auto failure = [&](const std::function<void(platform::FolderWriter&)>& write) {
        return inChild([&] {
            limitFileSize(100'000);
            try {
                platform::FolderWriter writer(folder);
                write(writer);
                writer.finish();
            } catch (const platform::Error& error) {
                return (error.message() + ": " + error.reason()).toStdString();
            }
            return std::string("no error");
        });
    };
    const std::string tooLarge = ": " + platform::systemReason(EFBIG).toStdString();
    EXPECT_EQ(failure([](platform::FolderWriter& writer) {
        writer.write("small.html", "x");
        writer.write("large.html", std::string(200'000, 'x'));
    }),
        "Stream write error: " + folder.toStdString() + "/large.html" + tooLarge);
    EXPECT_EQ(failure([](platform::FolderWriter& writer) {
        platform::FolderWriter::Stream index(writer, "index.html");
        for (int piece = 0; piece < 2000; ++piece)
            index.write(std::string(100, 'i'));
        index.commit();
    }),
        "Stream write error: " + folder.toStdString() + "/index.html" + tooLarge);
    EXPECT_EQ(everything(dir.path()), QStringList{});
}

TEST(FolderWriter, RefusesAFolderAnotherUserCouldRedirectOrChange)
{
    // The batch's folder gets the policy of a save: a link of this user is followed, one of
    // another user is refused, and so is a folder of another user that others may write to (and
    // so swap a finished file), unless it is sticky and others cannot touch this user's files.
    if (::getuid() != 0)
        GTEST_SKIP() << "links and folders of another user can only be made as root";
    constexpr uid_t OtherUser = 65534;
    const QString foreignLink = QStringLiteral("the path is a link owned by another user");
    const QString openToAll
        = QStringLiteral("the folder belongs to another user and others may write to it");
    struct Case
    {
        const char* what;
        // Makes the batch's folder at `path`; `mine` is a private folder of this user.
        std::function<void(const QString& path, const QString& mine)> make;
        QString refusal; // empty when the batch goes ahead
    };
    const auto folder = [](mode_t mode, uid_t owner) {
        return [=](const QString& path, const QString&) {
            ASSERT_TRUE(QDir().mkdir(path));
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
        };
    };
    const auto link = [](const QString& to, uid_t owner) {
        return [=](const QString& path, const QString& mine) {
            ASSERT_TRUE(QFile::link(mine + to, path));
            ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), owner, owner), 0);
        };
    };
    const Case cases[] = {
        {"a link of another user", link("", OtherUser), foreignLink},
        {"a link of another user to a missing folder", link("/new", OtherUser), foreignLink},
        {"a folder of another user open to all", folder(0777, OtherUser), openToAll},
        {"a link of this user", link("", ::getuid()), {}},
        {"a sticky folder of another user open to all", folder(01777, OtherUser), {}},
        {"a folder of another user others may not write", folder(0755, OtherUser), {}},
        {"a folder of this user open to all", folder(0777, ::getuid()), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString mine = dir.filePath("mine");
        ASSERT_TRUE(QDir().mkdir(mine));
        ::chmod(QFile::encodeName(mine).constData(), 0700);
        {
            QFile earlier(mine + "/index.html");
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        const QString path = dir.filePath("out");
        c.make(path, mine);

        std::string message = "no error";
        std::string reason;
        try {
            platform::FolderWriter writer(path);
            writer.write("index.html", "batch");
            writer.finish();
        } catch (const platform::Error& error) {
            message = error.message().toStdString();
            reason = error.reason().toStdString();
        }
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(message, "no error");
            EXPECT_EQ(bytesOf(path + "/index.html"), "batch");
        } else {
            EXPECT_EQ(message, "Cannot create folder " + path.toStdString());
            EXPECT_EQ(reason, c.refusal.toStdString());
            EXPECT_EQ(bytesOf(mine + "/index.html"), "earlier");
            EXPECT_EQ(everything(mine), QStringList{"index.html"});
        }
    }
}
