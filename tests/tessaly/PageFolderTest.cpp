// Where "Build Page" writes: the first usable folder of program, documents and home, with real
// folders. A folder the user may not write is checked as another user in scripts/test.sh, since
// the tests run as root in CI, who may write everywhere.

#include "tessaly/PageFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PageFolder, TakesTheFirstFolderThatExistsAndMayBeWritten)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("program")));
    ASSERT_TRUE(dir.mkdir(QStringLiteral("Documents")));
    QFile file(dir.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString documents = dir.filePath(QStringLiteral("Documents"));
    const QString missing = dir.filePath(QStringLiteral("missing"));
    const QString aFile = dir.filePath(QStringLiteral("a-file"));
    const QString home = root.path();

    struct Case
    {
        const char* what;
        QString program;
        QString documents;
        QString expected;
    };
    const Case cases[] = {
        {"program folder writable", program, documents, program},
        {"program folder gone", missing, documents, documents},
        {"program path a file", aFile, documents, documents},
        {"no program folder known", QString(), documents, documents},
        {"documents folder missing too", missing, missing, home},
        {"no documents folder known", missing, QString(), home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(adpage::choosePageFolder(c.program, c.documents, home), c.expected);
    }
}

} // namespace
