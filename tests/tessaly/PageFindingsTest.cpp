// What the page check found, after "Build Page", in the Source Code window; and "Preview".
#include "tests/tessaly/DesignerTestSupport.h"

#include "tessaly/SkyButton.h"
#include "tests/support/ChromiumDom.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// "%nmae%" is meant to be "%name%"; the description's three lines put it on line 6 of the page,
// line 4 of the template.
const QByteArray TypoTemplate = "<html>\n<body>\n<p>%description%</p>\n<h1>%nmae%</h1>\n</body>\n"
                                "</html>\n";
const QByteArray CleanTemplate = "<html>\n<body>\n<h1>%name%</h1>\n</body>\n</html>\n";

class PageFindingsTest : public DesignerTest
{
protected:
    void build(const QByteArray& templateBytes)
    {
        form1().Edit5->setText(writeFile("listing.htm", templateBytes));
        QTest::mouseClick(form1().CHButton1, Qt::LeftButton);
    }

    QListWidget& list() { return *form2().FindingsList; }

    QStringList items()
    {
        QStringList texts;
        for (int i = 0; i < list().count(); ++i)
            texts << list().item(i)->text();
        return texts;
    }

    void choose(int row)
    {
        QListWidgetItem* item = list().item(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(
            list().viewport(), Qt::LeftButton, {}, list().visualItemRect(item).center());
    }

    int cursorLine() { return form2().Memo1->textCursor().blockNumber() + 1; }
};

// A template saved as Notepad's "Unicode" (UTF-16) cannot be filled: the page is the template as
// it is, the window says why and shows the page decoded, and the check reads it as Chromium does,
// which runs its script.
TEST_F(PageFindingsTest, Utf16TemplateIsNamedAndItsPageCheckedAsChromiumReadsIt)
{
    const QString text = QStringLiteral("<html><body><h1>%name% \u00E9t\u00E9</h1>\r\n"
                                        "<script>document.title = 'ran'</script>\r\n"
                                        "<a href=\"https://shop.example/\">shop</a></body></html>");
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray templateBytes = utf16.encode(text);
    form1().Edit1->setText("Lamp");
    build(templateBytes);

    EXPECT_EQ(output(), templateBytes);
    EXPECT_EQ(form2().Memo1->toPlainText(), QString(text).replace("\r\n", "\n"));
    EXPECT_EQ(items(),
        QStringList({"Warning: The template is in UTF-16LE, which pages cannot be filled in: "
                     "nothing was filled in; save the template as UTF-8",
            "Warning, line 2: A script (<script>): auction sites remove scripts",
            "Warning, line 3: The link https://shop.example/ goes to shop.example: auction sites "
            "allow links only to their own pages, product videos and carriers"}));
    choose(2);
    EXPECT_EQ(cursorLine(), 3);

    QString failure;
    const QString dom = chromiumDom(outputPath(), failure);
    ASSERT_FALSE(dom.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(dom.contains(QStringLiteral("<title>ran</title>"))) << dom.toStdString();
    EXPECT_TRUE(dom.contains(QStringLiteral("%name% \u00E9t\u00E9")));

    // Edited in the window, the page is saved in UTF-16 still, with its byte-order mark.
    QTest::keyClick(form2().Memo1, Qt::Key_End, Qt::ControlModifier);
    typeText(form2().Memo1, QStringLiteral(" \u4E2D"));
    const QString kept = folder.filePath("kept.html");
    desktop.saveAnswers = {kept};
    QTest::mouseClick(form2().SaveAsButton, Qt::LeftButton);
    QFile saved(kept);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QStringEncoder again(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    EXPECT_EQ(saved.readAll(), again.encode(text + QStringLiteral(" \u4E2D")));
}

// A template that declares an encoding browsers read as one replacement character: Chromium shows
// nothing of it and runs no script, and the findings say so instead of checking what no one sees.
TEST_F(PageFindingsTest, TemplateInAnEncodingBrowsersDoNotReadIsNamed)
{
    const QByteArray templateBytes
        = "<meta charset=\"ISO-2022-KR\"><h1>%name%</h1>\r\n<script>document.title = 'ran'"
          "</script>";
    form1().Edit1->setText("Lamp");
    build(templateBytes);

    EXPECT_EQ(output(), templateBytes);
    EXPECT_EQ(items(),
        QStringList({"Warning: The template is in iso-2022-kr, which pages cannot be filled in: "
                     "nothing was filled in; save the template as UTF-8",
            "Warning: The page says it is in iso-2022-kr, which browsers show as one replacement "
            "character: save it as UTF-8"}));

    QString failure;
    const QString dom = chromiumDom(outputPath(), failure);
    ASSERT_FALSE(dom.isEmpty()) << failure.toStdString();
    EXPECT_FALSE(dom.contains(QStringLiteral("ran"))) << dom.toStdString();
    EXPECT_FALSE(dom.contains(QStringLiteral("%name%")));
    EXPECT_TRUE(dom.contains(QChar(0xFFFD)));
}

TEST_F(PageFindingsTest, TypoInTheTemplateIsListedAndTakesTheSourceViewToItsLine)
{
    form1().Memo2->setPlainText("one\ntwo\nthree");
    form1().Edit1->setText("Lamp");
    build(TypoTemplate);

    // The page is built and written as ever: the check only advises.
    EXPECT_EQ(output(),
        QByteArray("<html>\r\n<body>\r\n<p>one\r\ntwo\r\nthree</p>\r\n<h1>%nmae%</h1>\r\n"
                   "</body>\r\n</html>\r\n"));
    ASSERT_TRUE(form2().isVisible());
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(items(),
        QStringList({"Warning: The template has no %name%: the name of the item is not on the page",
            "Warning, line 6: %nmae% is not a placeholder and stays in the page as text: did you "
            "mean %name%?"}));
    EXPECT_TRUE(desktop.callsOf("message").empty()); // nothing that must be answered

    choose(0); // a finding without a line leaves the source view where it is
    EXPECT_EQ(cursorLine(), 1);
    choose(1);
    EXPECT_EQ(cursorLine(), 6);
    EXPECT_EQ(form2().Memo1->textCursor().block().text(), "<h1>%nmae%</h1>");
    ASSERT_EQ(form2().Memo1->extraSelections().size(), 1);
    EXPECT_EQ(form2().Memo1->extraSelections()[0].cursor.blockNumber(), 5);
    EXPECT_FALSE(form2().Memo1->textCursor().hasSelection()); // Copy still copies only a choice
}

TEST_F(PageFindingsTest, TheListingRulesFindingsAreListedAndTakeTheSourceViewToTheirLine)
{
    // The seller's own e-mail address, a link to another shop over plain http, a picture without
    // alt text, and active content that a browser runs although it hides behind a reference.
    form1().Edit4->setText("me@example.com");
    form1().Edit8->setText("https://www.auction.example/sch/me");
    build("<html>\n<body>\n<p>Mail: %email%</p>\n<a href=\"%auction%\">More</a>\n"
          "<a href=\"http://shop.example/\">Shop</a>\n<img src=\"https://p.example/1.jpg\">\n"
          "<a href=\"jav&#x61;script:go()\">Go</a>\n</body>\n</html>\n");

    EXPECT_EQ(items(),
        QStringList({"Warning, line 7: A javascript: address: auction sites remove it",
            "Warning, line 3: The e-mail address me@example.com (from %email%): auction sites do "
            "not allow contact details in a listing",
            "Warning, line 5: The link http://shop.example/ goes to shop.example, not to "
            "auction.example: auction sites allow links only to their own pages, product videos "
            "and carriers",
            "Warning, line 5: The link http://shop.example/ uses plain http://: auction sites want "
            "https://",
            "Note, line 6: The picture https://p.example/1.jpg has no alt text: buyers who cannot "
            "see it learn nothing of it"}));
    choose(2);
    EXPECT_EQ(cursorLine(), 5);
    EXPECT_EQ(
        form2().Memo1->textCursor().block().text(), "<a href=\"http://shop.example/\">Shop</a>");
    choose(4);
    EXPECT_EQ(cursorLine(), 6);
}

TEST_F(PageFindingsTest, NoFindingsNoListAndTheWindowKeepsItsSize)
{
    form1().Edit1->setText("Lamp");
    build(CleanTemplate);
    ASSERT_TRUE(form2().isVisible());
    const QSize cleanSize = form2().size();
    EXPECT_FALSE(list().isVisible());

    build(TypoTemplate);
    EXPECT_TRUE(list().isVisible());
    EXPECT_GT(form2().height(), cleanSize.height());
    // The page's text box and the buttons stay where they were.
    EXPECT_EQ(form2().Memo1->geometry(), QRect(8, 8, 681, 321));
    EXPECT_EQ(form2().CHButton1->geometry(), QRect(232, 344, 99, 25));
    EXPECT_EQ(form2().CHButton2->geometry(), QRect(368, 344, 97, 25));
    EXPECT_GE(list().geometry().top(), form2().CHButton2->geometry().bottom());
    EXPECT_LE(list().geometry().bottom(), form2().height());

    build(CleanTemplate);
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(form2().size(), cleanSize);
}

TEST_F(PageFindingsTest, PreviewOpensThePageOfTheWrittenPageAtTwoWidths)
{
    QTemporaryDir temp;
    desktop.tempFolder = temp.path() + QLatin1Char('/');
    build(CleanTemplate);
    ASSERT_TRUE(form2().PreviewButton->isEnabled());
    QTest::mouseClick(form2().PreviewButton, Qt::LeftButton);

    const auto opened = desktop.callsOf("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, QStringList{temp.filePath("tessaly-preview.html")});
    EXPECT_TRUE(desktop.callsOf("message").empty());
    QFile preview(temp.filePath("tessaly-preview.html"));
    ASSERT_TRUE(preview.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(preview.readAll())
                  .count(QUrl::fromLocalFile(outputPath()).toString(QUrl::FullyEncoded)),
        2);
}

TEST_F(PageFindingsTest, PreviewWithoutABrowserGivesThePathToOpen)
{
    QTemporaryDir temp;
    desktop.tempFolder = temp.path() + QLatin1Char('/');
    build(CleanTemplate);
    desktop.openSucceeds = false;
    QTest::mouseClick(form2().PreviewButton, Qt::LeftButton);

    ASSERT_EQ(desktop.callsOf("open").size(), 1u);
    const auto messages = desktop.callsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].args[0].contains(QDir::toNativeSeparators(outputPath())))
        << messages[0].args[0].toStdString();
    EXPECT_EQ(messages[0].args[1], "Preview");
}

TEST_F(PageFindingsTest, PreviewIsOffUntilAPageIsWritten)
{
    EXPECT_FALSE(form2().PreviewButton->isEnabled());
    // A page that cannot be written is shown, but there is nothing of it to preview.
    start(folder.filePath("no-such-folder"));
    build(CleanTemplate);
    ASSERT_TRUE(form2().isVisible());
    EXPECT_EQ(desktop.callsOf("showError").size(), 1u);
    EXPECT_FALSE(form2().PreviewButton->isEnabled());
}

} // namespace

namespace {

// A UTF-8 page whose text holds the paragraph separator U+2029, which the text box takes for a
// line break of its own: the findings still take the source view to their page line.
TEST_F(PageFindingsTest, FindingsFindTheirLineInAUtf8PageWithAParagraphSeparator)
{
    build("<meta charset=\"utf-8\">\n<p>one\xE2\x80\xA9two</p>\n<p>\xE2\x80\xA9</p>\n"
          "<h1>%nmae%</h1>\n");
    ASSERT_EQ(list().count(), 1);
    EXPECT_TRUE(list().item(0)->text().startsWith("Warning, line 4: %nmae%"));
    choose(0);
    EXPECT_EQ(form2().Memo1->textCursor().block().text(), "<h1>%nmae%</h1>");
    ASSERT_EQ(form2().Memo1->extraSelections().size(), 1);
    EXPECT_EQ(form2().Memo1->extraSelections()[0].cursor.block().text(), "<h1>%nmae%</h1>");
}

} // namespace
