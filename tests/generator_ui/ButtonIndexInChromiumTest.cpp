// The page of all buttons that batch writes, loaded by a real browser: headless Chromium must show
// every button under its item's name, the encrypted ones written by their scripts.

#include "generator_ui/Commands.h"
#include "tests/support/ChromiumDom.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

TEST(ButtonIndexInChromium, ShowsEveryButtonUnderItsName)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("items.csv");
    {
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Kind,Name,Email,Price,Encrypt,RegularAmount,RegularLength,RegularUnit\n"
                   "single,Caf\xE9 <Deluxe>,s@example.com,19.95,no,,,\n"
                   "cart,Lamp & shade,s@example.com,4.50,yes,,,\n"
                   "subscription,Club,s@example.com,,yes,9.99,1,M\n");
    }
    std::ostringstream err;
    ASSERT_EQ(generator_ui::commands::batchCommand(table, dir.path(), {}, err), 0) << err.str();

    QString failure;
    const QString dom = chromiumDom(dir.filePath("index.html"), failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    // Three names as the seller wrote them, and three forms, two of them written by scripts.
    for (const QString& name : {QString::fromUtf8("Caf\u00e9 &lt;Deluxe&gt;"),
             QStringLiteral("Lamp &amp; shade"), QStringLiteral("Club")})
        EXPECT_TRUE(dom.contains("<h2>" + name + "</h2>")) << name.toStdString();
    const QRegularExpression form(QStringLiteral(R"(<form[^>]* action="[^"]*/cgi-bin/webscr")"));
    EXPECT_EQ(dom.count(form), 3);
    const QRegularExpression wrapped(
        QStringLiteral(R"(<span oncontextmenu="return false;" ondragstart="return false"[^>]*>)"
                       R"(<form[^>]* action=)"));
    EXPECT_EQ(dom.count(wrapped), 2);

    // Each button's fields stand in the document as they were built, in their own button.
    for (const char* field : {R"(name="item_name" value="Lamp &amp; shade")",
             R"(name="a3" value="9.99")", R"(name="amount" value="19.95")"})
        EXPECT_TRUE(dom.contains(QString::fromLatin1(field))) << field;
}
