/*
 * Writes small templates into a temporary folder and checks what TemplateFiller makes of the path
 * and fields in AdSettings. Three outcomes are told apart: no text for a path that names no file,
 * the filled text for a readable one, and a platform::Error for a file that is there but cannot be
 * read. Paths go in as 8-bit text, so one test creates its file under a Unicode name and asks for
 * it by its Windows-1252 bytes.
 */
#include "adpage/TemplateFiller.h"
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

    // Writes the bytes to a file of the folder; gives its path as 8-bit text.
    std::string writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The bytes are on disk once this returns, because the destructor of file flushes and
        // closes it as the function ends.
        return dir.filePath(name).toStdString();
    }
};

} // namespace

TEST_F(TemplateFillerTest, NoTemplateForAnEmptyPathAFolderOrAMissingFile)
{
    ASSERT_TRUE(dir.isValid());
    writeFile("there.html", "x");
    const std::string paths[] = {
        "", dir.path().toStdString(), dir.filePath("missing.html").toStdString(),
        dir.filePath("there.html/below.html").toStdString(), // a file in place of a folder
    };
    for (const std::string& path : paths) {
        AdSettings settings;
        settings.templatePath = path;
        EXPECT_EQ(TemplateFiller(settings), std::nullopt) << path;
    }
}

TEST_F(TemplateFillerTest, ReadsTheTemplateAndFillsIt)
{
    ASSERT_TRUE(dir.isValid());
    AdSettings settings;
    // The s suffix keeps the NUL inside the string, so the text after it must survive reading and
    // filling. The lone LF must come out as CR LF.
    settings.templatePath
        = writeFile("ad.html", QByteArray::fromStdString("<b>%name%</b>\n%body%\0end"s));
    settings.itemName = "Lamp";
    EXPECT_EQ(
        TemplateFiller(settings), "<b>Lamp</b>\r\n<body bgcolor=\"\" text=\"\" link=\"\">\0end"s);
}

TEST_F(TemplateFillerTest, PathIsWindows1252Text)
{
    ASSERT_TRUE(dir.isValid());
    writeFile(QStringLiteral("caf\u00E9.html"), "%name%");
    AdSettings settings;
    // In Windows-1252 the one byte 0xE9 is the accented letter of the name on disk; taken as UTF-8
    // it would be malformed and match no file.
    settings.templatePath = dir.path().toStdString() + "/caf\xE9.html";
    settings.itemName = "ok";
    EXPECT_EQ(TemplateFiller(settings), "ok");
}

namespace {

// The error box shows only the message, so it must name the file and give the reason.
void expectErrorNamingFileAndReason(const std::string& path)
{
    AdSettings settings;
    settings.templatePath = path;
    try {
        TemplateFiller(settings);
        // Reached only when nothing was thrown, so a quiet return fails the test too.
        ADD_FAILURE() << "no error for " << path;
    } catch (const platform::Error& error) {
        EXPECT_TRUE(error.message().contains(QString::fromStdString(path))) << path;
        EXPECT_FALSE(error.reason().isEmpty()) << path;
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
    const std::string locked = writeFile("locked.html", "%name%");
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(locked), QFileDevice::Permissions()));
    expectErrorNamingFileAndReason(locked);
}
