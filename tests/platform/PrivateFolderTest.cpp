#include "platform/PrivateFolder.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat info
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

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
    const QString open = root.path() + "/open";
    ASSERT_TRUE(QDir().mkdir(open));
    ::chmod(QFile::encodeName(open).constData(), 0777);
    EXPECT_THROW(platform::ensurePrivateFolder(open), platform::Error);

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

TEST(PrivateFolder, UsesTheRuntimeFolderWhenTheSessionHasOne)
{
    QTemporaryDir root;
    const QString runtime = root.path() + "/run";
    ASSERT_TRUE(QDir().mkdir(runtime));
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    EXPECT_EQ(platform::userTempFolder("test"), runtime + "/");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = platform::userTempFolder("quorvin-folder-test");
    EXPECT_TRUE(fallback.startsWith(QDir::tempPath() + "/quorvin-folder-test-"))
        << fallback.toStdString();
    EXPECT_EQ(modeOf(fallback), mode_t(0700));
    if (!saved.isEmpty())
        qputenv("XDG_RUNTIME_DIR", saved);
}
