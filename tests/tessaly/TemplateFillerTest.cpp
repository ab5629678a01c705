#include "tessaly/TemplateFiller.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using adpage::AdSettings;
using adpage::TemplateFiller;
using namespace std::string_literals;

namespace {

class TemplateFillerTest : public testing::Test
{
protected:
    QTemporaryDir dir;

    // Writes the bytes to a file of the folder; gives its path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name);
    }
};

} // namespace

TEST_F(TemplateFillerTest, NoTemplateForAnEmptyPathAFolderOrAMissingFile)
{
    ASSERT_TRUE(dir.isValid());
    writeFile("there.html", "x");
    const QString paths[] = {
        "", dir.path(), dir.filePath("missing.html"),
        dir.filePath("there.html/below.html"), // a file in place of a folder
    };
    for (const QString& path : paths)
        EXPECT_EQ(TemplateFiller(path, AdSettings{}), std::nullopt) << path.toStdString();
}

TEST_F(TemplateFillerTest, ReadsTheTemplateAndFillsIt)
{
    ASSERT_TRUE(dir.isValid());
    AdSettings settings;
    const QString path
        = writeFile("ad.html", QByteArray::fromStdString("<b>%name%</b>\n%body%\0end"s));
    settings.itemName = "Lamp";
    EXPECT_EQ(TemplateFiller(path, settings),
        "<b>Lamp</b>\r\n<body bgcolor=\"\" text=\"\" link=\"\">\0end"s);
}

TEST_F(TemplateFillerTest, PathKeepsEveryCharacterOfAFileName)
{
    // Letters Windows-1252 has, and letters it has not: a path is a file name, not page text.
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("\u0142\u00F3d\u017A")));
    const QString path
        = writeFile(QStringLiteral("\u0142\u00F3d\u017A/caf\u00E9 \u4E2D.html"), "%name%");
    AdSettings settings;
    settings.itemName = "ok";
    EXPECT_EQ(TemplateFiller(path, settings), "ok");
}

namespace {

// The error box shows only the message, so it must name the file and give the reason.
void expectErrorNamingFileAndReason(const QString& path)
{
    try {
        TemplateFiller(path, AdSettings{});
        ADD_FAILURE() << "no error for " << path.toStdString();
    } catch (const platform::Error& error) {
        EXPECT_TRUE(error.message().contains(path)) << path.toStdString();
        EXPECT_FALSE(error.reason().isEmpty()) << path.toStdString();
        EXPECT_TRUE(error.message().endsWith(QStringLiteral(": ") + error.reason()))
            << error.message().toStdString();
    }
}

} // namespace

TEST_F(TemplateFillerTest, TemplateThatFailsToReadIsAnError)
{
    // A file that opens but fails to read from its start, even for root.
    expectErrorNamingFileAndReason("/proc/self/mem");
}

TEST_F(TemplateFillerTest, TemplateWithoutReadPermissionIsAnError)
{
    ASSERT_TRUE(dir.isValid());
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads a file without read permission";
    const QString locked = writeFile("locked.html", "%name%");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    expectErrorNamingFileAndReason(locked);
}
