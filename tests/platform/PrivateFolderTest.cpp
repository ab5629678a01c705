/*
 * Checks on real files which folders platform::ensurePrivateFolder accepts, and where
 * platform::userTempFolder puts its folder with and without XDG_RUNTIME_DIR. The refusal cases
 * each start from something that exists already: a folder with wider permissions, a link, a plain
 * file or another user's folder. The last two tests change the process environment, so they put
 * the variable back before they end.
 */
#include "platform/PrivateFolder.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, so a link would be described itself and not its target; the mask keeps the
// permission bits and drops the file type.
mode_t modeOf(const QString& path)
{
    struct stat info
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

// An account that is not this one, for folders another user made (only root can make them).
constexpr uid_t OtherUser = 65534;

} // namespace

TEST(PrivateFolder, CreatesAMissingFolderForThisUserAlone)
{
    QTemporaryDir root;
    const QString path = root.path() + "/mine";
    EXPECT_EQ(platform::ensurePrivateFolder(path), path + "/");
    EXPECT_EQ(modeOf(path), mode_t(0700));
    EXPECT_EQ(platform::ensurePrivateFolder(path), path + "/"); // and accepts it again
}

TEST(PrivateFolder, RefusesWhatOthersCouldReachOrRedirect)
{
    QTemporaryDir root;
    // Others may not write, and not read or enter either: the test page lists what is sold.
    for (const mode_t mode : {0777, 0755, 0750, 0701, 0710}) {
        // Base 8 names each folder after its mode, so 0750 gives open-750 and no two cases share a
        // folder.
        const QString open = root.path() + QStringLiteral("/open-%1").arg(mode, 0, 8);
        ASSERT_TRUE(QDir().mkdir(open));
        ::chmod(QFile::encodeName(open).constData(), mode);
        EXPECT_THROW(platform::ensurePrivateFolder(open), platform::Error) << std::oct << mode;
    }

    // The target is a 0700 folder of this user, so the link is the only ground for refusal.
    const QString target = root.path() + "/target";
    ASSERT_TRUE(QDir().mkdir(target));
    ::chmod(QFile::encodeName(target).constData(), 0700);
    const QString link = root.path() + "/link";
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_THROW(platform::ensurePrivateFolder(link), platform::Error);

    const QString file = root.path() + "/file";
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_THROW(platform::ensurePrivateFolder(file), platform::Error);
}

TEST(PrivateFolder, RefusesAFolderOfAnotherUser)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "a folder of another user can only be made as root";
    QTemporaryDir root;
    const QString theirs = root.path() + "/theirs";
    // Mode 0700 would pass for this user, which leaves the owner as the only thing wrong.
    ASSERT_TRUE(QDir().mkdir(theirs));
    ::chmod(QFile::encodeName(theirs).constData(), 0700);
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), OtherUser, OtherUser), 0);
    EXPECT_THROW(platform::ensurePrivateFolder(theirs), platform::Error);
}

TEST(PrivateFolder, FallsBackToAFreshFolderWhenTheFixedOneIsTaken)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    // Without the variable the folder is looked for under the temporary path, where the test can
    // occupy the fixed name first.
    qunsetenv("XDG_RUNTIME_DIR");
    // Another user got there first and left the folder open to everyone.
    const QString name = QStringLiteral("quorvin-taken-%1").arg(::getpid());
    const QString fixed = QDir::tempPath() + QStringLiteral("/%1-%2").arg(name).arg(::getuid());
    ASSERT_TRUE(QDir().mkdir(fixed));
    ::chmod(QFile::encodeName(fixed).constData(), 0777);
    // Only root can give the folder away; for anyone else it stays their own, and its mode 0777
    // alone makes it unacceptable.
    if (::getuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(fixed).constData(), OtherUser, OtherUser), 0);
    }

    const QString fallback = platform::userTempFolder(name);
    // The fresh folder's name extends the fixed one with a dash and more, so the occupied folder
    // itself would not match.
    EXPECT_TRUE(fallback.startsWith(fixed + "-")) << fallback.toStdString();
    EXPECT_EQ(modeOf(fallback), mode_t(0700));
    struct stat info
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, ::getuid());
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The run keeps its one folder.
    EXPECT_EQ(platform::userTempFolder(name), fallback);

    QDir(fallback).removeRecursively();
    QDir().rmdir(fixed);
    // qgetenv gives an empty array for an unset variable, so in that case it simply stays unset.
    if (!saved.isEmpty())
        qputenv("XDG_RUNTIME_DIR", saved);
}

TEST(PrivateFolder, UsesTheRuntimeFolderWhenTheSessionHasOne)
{
    QTemporaryDir root;
    const QString runtime = root.path() + "/run";
    ASSERT_TRUE(QDir().mkdir(runtime));
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // The runtime folder itself comes back with a slash added; the name passed in adds nothing to
    // the path.
    EXPECT_EQ(platform::userTempFolder("test"), runtime + "/");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = platform::userTempFolder("quorvin-folder-test");
    EXPECT_TRUE(fallback.startsWith(QDir::tempPath() + "/quorvin-folder-test-"))
        << fallback.toStdString();
    EXPECT_EQ(modeOf(fallback), mode_t(0700));
    if (!saved.isEmpty())
        qputenv("XDG_RUNTIME_DIR", saved);
}
