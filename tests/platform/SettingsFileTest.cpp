// The settings file as both programs read it at start and write it at the end: only a regular
// file of a sane size is read, a value no field holds is dropped, nothing stands in the way of the
// start, and nothing is ever written through a link or into anything but a regular file. Every
// path is in a temporary folder of the test's own.

#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray Stored = "[Seller]\nEmail=anna@example.com\nName=Anna\n";

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void makeFifo(const QString& path)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

bool isFifo(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Makes what the case names at folder/settings.ini; the path to hand the reader.
using MakeAtName = std::function<void(const QTemporaryDir&, const QString&)>;

TEST(SettingsFile, ReadsOnlyARegularFileOfSaneSizeAndOnlyValuesAFieldHolds)
{
    struct Case
    {
        const char* what;
        MakeAtName setup;
        QString email; // empty: the start-up value
        QString name;
    };
    const Case cases[] = {
        {"a regular file",
            [](const QTemporaryDir&, const QString& path) { writeBytes(path, Stored); },
            "anna@example.com", "Anna"},
        {"a link of the user's own to a regular file",
            [](const QTemporaryDir& folder, const QString& path) {
                writeBytes(folder.filePath("real.ini"), Stored);
                QFile::link(folder.filePath("real.ini"), path);
            },
            "anna@example.com", "Anna"},
        {"a file larger than any settings file",
            [](const QTemporaryDir&, const QString& path) {
                writeBytes(path, Stored);
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_TRUE(
                    file.resize(platform::SettingsFile::MaxBytes + 1)); // sparse: nothing written
            },
            "", ""},
        {"a value longer than a field holds",
            [](const QTemporaryDir&, const QString& path) {
                writeBytes(path,
                    "[Seller]\nEmail=" + QByteArray(platform::SettingsFile::LongestValue + 1, 'a')
                        + "@example.com\nName=Anna\n");
            },
            "", "Anna"},
        {"nothing", [](const QTemporaryDir&, const QString&) {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath("settings.ini");
        c.setup(folder, path);
        platform::SettingsFile file(path);
        EXPECT_EQ(file.settings().value("Seller/Email").toString(), c.email);
        EXPECT_EQ(file.settings().value("Seller/Name").toString(), c.name);
    }
}

// A description of several lines is the seller's typed text, kept however long it is: only a value
// of one line is held to what a one-line field takes.
TEST(SettingsFile, ALongTextOfSeveralLinesIsKept)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("settings.ini");
    const QString description
        = QString(platform::SettingsFile::LongestValue, QLatin1Char('d')) + QStringLiteral("\nend");
    {
        QSettings written(path, QSettings::IniFormat);
        written.setValue("Item/Description", description);
    }
    platform::SettingsFile file(path);
    EXPECT_EQ(file.settings().value("Item/Description").toString(), description);
}

// A pipe at the name, or a link to one, gives the start-up values at once. Should the reading
// wait on the pipe, the test opens its other end after ten seconds, which lets the reading end,
// and fails.
TEST(SettingsFile, APipeAtTheNameNeverHoldsTheStartAndIsNeverWritten)
{
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "a link to a pipe" : "a pipe");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString fifo = folder.filePath("fifo");
        makeFifo(fifo);
        const QString path = throughLink ? folder.filePath("settings.ini") : fifo;
        if (throughLink) {
            ASSERT_TRUE(QFile::link(fifo, path));
        }

        std::atomic<bool> read{false};
        std::atomic<bool> held{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 1000 && !read; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!read) {
                held = true;
                const int writer
                    = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0)
                    ::close(writer);
            }
        });
        {
            platform::SettingsFile file(path);
            read = true;
            EXPECT_TRUE(file.settings().allKeys().isEmpty());
            file.settings().setValue("Seller/Email", "anna@example.com");
            EXPECT_FALSE(file.save());
        }
        watchdog.join();
        EXPECT_FALSE(held);
        EXPECT_TRUE(isFifo(fifo));
        EXPECT_EQ(QFileInfo(path).isSymLink(), throughLink);
    }
}

TEST(SettingsFile, SavesIntoARegularFileOrANewOneAndNeverThroughALink)
{
    struct Case
    {
        const char* what;
        MakeAtName setup;
        bool saved;
    };
    const Case cases[] = {
        {"a regular file",
            [](const QTemporaryDir&, const QString& path) { writeBytes(path, Stored); }, true},
        {"nothing, in a folder not made yet", [](const QTemporaryDir&, const QString&) {}, true},
        {"a link of the user's own to a regular file",
            [](const QTemporaryDir& folder, const QString& path) {
                writeBytes(folder.filePath("real.ini"), Stored);
                QFile::link(folder.filePath("real.ini"), path);
            },
            false},
        {"a link to nothing",
            [](const QTemporaryDir& folder, const QString& path) {
                QFile::link(folder.filePath("real.ini"), path);
            },
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString target = QString(c.what).startsWith("nothing")
            ? folder.filePath("config/quorvin/settings.ini")
            : folder.filePath("settings.ini");
        c.setup(folder, target);
        {
            platform::SettingsFile file(target);
            file.settings().setValue("Seller/Email", "bert@example.com");
            // A window's sync() reaches the file while the program runs.
            file.settings().sync();
            EXPECT_EQ(QTest::qWaitFor(
                          [&] { return readBytes(target).contains("bert@example.com"); }, 2000),
                c.saved);
            EXPECT_EQ(file.save(), c.saved);
        }
        if (c.saved) {
            EXPECT_FALSE(QFileInfo(target).isSymLink());
            EXPECT_TRUE(readBytes(target).contains("Email=bert@example.com"));
            platform::SettingsFile again(target);
            EXPECT_EQ(again.settings().value("Seller/Email").toString(), "bert@example.com");
        } else {
            EXPECT_TRUE(QFileInfo(target).isSymLink());
            const QString real = folder.filePath("real.ini");
            EXPECT_EQ(readBytes(real), QFile::exists(real) ? Stored : QByteArray());
        }
    }
}

} // namespace
