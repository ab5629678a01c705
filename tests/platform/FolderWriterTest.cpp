// The batch writer through real files: every file replaced whole, no temporary file left behind,
// a file never committed leaving no trace, the errors of a save, and the folders it refuses.

#include "platform/FolderWriter.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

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
        // What a killed earlier run of this process id may have left beside it.
        QFile stale(QStringLiteral("%1/.one.html.%2.tmp")
                        .arg(folder)
                        .arg(QCoreApplication::applicationPid()));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // A link in the batch's folder is replaced itself; the file it points to stays as it is.
        QFile outside(dir.filePath("outside"));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        outside.write("not the batch's");
        ASSERT_TRUE(QFile::link(dir.filePath("outside"), folder + "/two.cvn"));
    }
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
    std::string large;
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
    platform::FolderWriter writer(dir.filePath("out"));
    EXPECT_EQ(errorOf([&] { writer.write("taken.html", "x"); }),
        "Cannot create file " + dir.filePath("out/taken.html"));
    EXPECT_EQ(everything(dir.filePath("out")), QStringList{"taken.html"});
    EXPECT_TRUE(QFileInfo(dir.filePath("out/taken.html")).isDir());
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
