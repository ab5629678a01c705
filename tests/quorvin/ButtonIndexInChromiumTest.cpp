// The page of all buttons that batch writes, loaded by a real browser: headless Chromium must show
// every button under its item's name with its kind and terms, the encrypted ones written by their
// scripts, and link each to its files.

#include "quorvin/Commands.h"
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
    ASSERT_EQ(generator_ui::commands::batchCommand(table, dir.path(), {}, nullptr, err), 0)
        << err.str();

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

    // Each entry says what the button is and links to its two files.
    for (const char* detail : {"<p class=\"kind\">Single item</p>", "<p class=\"kind\">Cart</p>",
             "<p class=\"kind\">Subscription</p>", "<dt>Price</dt><dd>19.95</dd>",
             "<dt>Price</dt><dd>4.50</dd>", "<dt>Regular</dt><dd>9.99 every 1 Month(s)</dd>",
             "<a href=\"002-Lamp-shade.html\">", "<a href=\"002-Lamp-shade.cvn\">"})
        EXPECT_TRUE(dom.contains(QString::fromLatin1(detail))) << detail;
    EXPECT_EQ(dom.count(QStringLiteral(".cvn\">")), 3);
    EXPECT_FALSE(dom.contains(QStringLiteral("<dt>Trial 1</dt>")));

    // Each button's fields stand in the document as they were built, in their own button.
    for (const char* field : {R"(name="item_name" value="Lamp &amp; shade")",
             R"(name="a3" value="9.99")", R"(name="amount" value="19.95")"})
        EXPECT_TRUE(dom.contains(QString::fromLatin1(field))) << field;
}
