// What tessaly keeps for the next start: the template, the seller's own values, the colours, the
// folder last browsed and the item being written; and what it does with stored values it cannot
// use.

#include "tessaly/ColorSwatch.h"
#include "tessaly/DesignerForm.h"
#include "tessaly/SkyButton.h"
#include "tests/tessaly/DesignerTestSupport.h"

#include "tessaly/PageTableWindow.h"
#include "tessaly/StarterTemplates.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <map>

namespace {

// Each test sets up stored values, by filling in the main window or by writing the settings file
// itself, then starts the program again and compares what the new window holds. The settings store
// and the test folder outlive the window, so a value that comes back must have passed through the
// store. Closing the window writes its values, and starting reads them. A test that plants its own
// file must therefore do so after the last close and before the next start. The fake desktop hands
// out queued answers to dialogs and records the calls made to it, which shows the folder in which
// a file dialog was opened.
class TessalyRememberedValuesTest : public DesignerTest
{
protected:
    // The program ended by its close box and started again on the same settings.
    void restart()
    {
        // The close has to come first: it stores the window's values, and the start after it reads
        // them.
        form1().close();
        start(folder.path());
    }

    // Puts the bytes in place of the whole settings file, so that keys and syntax can be ones the
    // program would not write. A failed assertion in here ends only this helper and not the test
    // that called it.
    void replaceSettingsFile(const QByteArray& bytes)
    {
        QFile file(desktop.store.fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing flushes the bytes to disk; a sync before that could read a file that is still
        // empty.
        file.close();
        desktop.store.sync(); // reads the file again
    }
};

TEST_F(TessalyRememberedValuesTest, TheSellersValuesComeBackWithTheItemBeingWritten)
{
    const QString templatePath = writeFile(QStringLiteral("listing.html"), "<p>%name%</p>");
    adpage::TForm1& f = form1();
    f.Edit1->setText(QStringLiteral("Desk lamp"));
    f.Memo2->setPlainText(QStringLiteral("Brass, works well."));
    f.Edit2->setText(QStringLiteral("\u00a32.70 by post"));
    f.Edit3->setText(QStringLiteral("Used"));
    f.Edit4->setText(QStringLiteral("shop@example.com"));
    f.Edit8->setText(QStringLiteral("https://auctions.example.com/shop"));
    f.CheckBox2->setChecked(true);
    f.Edit9->setText(QStringLiteral("https://shop.example.com/logo.png"));
    f.CheckBox1->setChecked(true);
    f.Edit6->setText(QStringLiteral("https://shop.example.com/back.png"));
    f.Edit5->setText(templatePath);
    // The answer is queued before the click, because the click on the swatch is what asks for a
    // colour.
    desktop.colorAnswers.push_back(QColor(255, 0, 0));
    QTest::mouseClick(f.Shape2, Qt::LeftButton);

    restart();

    const adpage::AdSettings kept = form1().readAdSettings();
    // The structs are compared whole, so the fields not set here are checked too: the background
    // and link colours were not chosen and must still have their defaults.
    adpage::AdSettings expected;
    expected.itemName = "Desk lamp";
    expected.description = "Brass, works well.";
    expected.useBackgroundImage = true;
    expected.backgroundImage = "https://shop.example.com/back.png";
    expected.shippingInfo = "\u00a32.70 by post";
    expected.condition = "Used";
    expected.contactEmail = "shop@example.com";
    expected.otherAuctionsUrl = "https://auctions.example.com/shop";
    expected.showImage = true;
    expected.imageUrl = "https://shop.example.com/logo.png";
    expected.textColor = "#FF0000";
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(form1().Shape2->color(), QColor(255, 0, 0));
    // This swatch was not clicked; with no colour chosen it shows white.
    EXPECT_EQ(form1().Shape1->color(), QColor(Qt::white));
    EXPECT_EQ(form1().Edit5->text(), templatePath);
}

TEST_F(TessalyRememberedValuesTest, BuildPageKeepsThemBeforeTheProgramEnds)
{
    form1().Edit5->setText(writeFile(QStringLiteral("t.html"), "%email%"));
    form1().Edit4->setText(QStringLiteral("shop@example.com"));
    QTest::mouseClick(form1().CHButton1, Qt::LeftButton);
    ASSERT_TRUE(output());

    // The window is still open and has not been closed, so these keys can only come from the click
    // on the page button. A second settings object looks them up by name, without the form.
    QSettings file(desktop.store.fileName(), QSettings::IniFormat);
    EXPECT_EQ(
        file.value(QStringLiteral("Page/Email")).toString(), QStringLiteral("shop@example.com"));
    EXPECT_EQ(file.value(QStringLiteral("Template")).toString(), form1().Edit5->text());
}

TEST_F(TessalyRememberedValuesTest, StoredValuesThatNoLongerFitAreLeftOut)
{
    const QString templatePath = writeFile(QStringLiteral("gone.html"), "%name%");
    // Three kinds of unusable file: bytes that are no settings file, values of the wrong form (a
    // colour without its hex digits, a switch neither true nor false, an address with a line
    // break, a folder that does not exist), and a template path whose file is deleted below.
    const QByteArray files[] = {
        QByteArray("\xff\xfe[\x01garbage\n=\n[[["),
        QByteArray("[Page]\nTextColor=red\nImageOn=perhaps\nEmail=\"two\\nlines\"\n"
                   "[Folders]\nBrowse=/no/such/folder\n"),
        "Template=" + templatePath.toUtf8() + "\n",
    };
    ASSERT_TRUE(QFile::remove(templatePath)); // a template that was deleted is not offered
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        replaceSettingsFile(bytes);
        // A plain start and not restart(), whose close would write the window's values over the
        // bytes just planted.
        start(folder.path());
        EXPECT_EQ(form1().readAdSettings(), adpage::AdSettings());
        // No template kept: the first starter template.
        EXPECT_EQ(form1().Edit5->text(),
            QDir::toNativeSeparators(adpage::starterTemplatesFolder() + "/classic.html"));
        // Every round adds a call to the record, so the check below looks at the last one; its
        // argument 3 is the folder the dialog opens in.
        QTest::mouseClick(form1().SpeedButton1, Qt::LeftButton); // Browse, cancelled
        // Without a folder of its own, Browse opens among the starter templates.
        EXPECT_EQ(desktop.callsOf(QStringLiteral("openFileName")).back().args.at(3),
            adpage::starterTemplatesFolder() + QLatin1Char('/'));
    }
    // Checked after the loop, so it covers all three files: unusable values are dropped without a
    // word to the seller.
    EXPECT_TRUE(desktop.callsOf(QStringLiteral("showError")).empty());
    EXPECT_TRUE(desktop.callsOf(QStringLiteral("message")).empty());
}

TEST_F(TessalyRememberedValuesTest, BrowseOpensInTheFolderOfTheTemplateLastChosen)
{
    const QString templatePath = writeFile(QStringLiteral("listing.html"), "%name%");
    desktop.openAnswers.push_back(templatePath);
    QTest::mouseClick(form1().SpeedButton1, Qt::LeftButton);
    restart();
    // No answer is queued for this second click, yet the folder the dialog was given is still
    // recorded.
    QTest::mouseClick(form1().SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(desktop.callsOf(QStringLiteral("openFileName")).back().args.at(3),
        QFileInfo(templatePath).absolutePath() + QLatin1Char('/'));
}

// A settings file as tessaly writes it, with every key it keeps, gives the same window, colours,
// item being written, folders and table window at the next start; quitting writes the window's keys
// again, under the same names and in the same forms, and no other.
TEST_F(TessalyRememberedValuesTest, EveryKeyOfItsSettingsFileComesBackAndGoesOutUnderItsOwnName)
{
    const QString templatePath = writeFile(QStringLiteral("listing.html"), "%name%");
    const QString browse = folder.filePath("browse"), tables = folder.filePath("tables"),
                  out = folder.filePath("out");
    // The folders must exist, since a stored folder that is not there is passed over at the start.
    for (const QString& made : {browse, tables, out})
        ASSERT_TRUE(QDir().mkpath(made));
    replaceSettingsFile(
        QStringLiteral("Template=%1\n"
                       "[Page]\nName=Desk lamp\nShipping=\u00a32.70 by post\nCondition=Used\n"
                       "Email=\nAuction=https://auctions.example.com/shop\n"
                       "Image=https://shop.example.com/logo.png\nImageOn=true\n"
                       "BackgroundImage=https://shop.example.com/back.png\nBackgroundImageOn=true\n"
                       "BackgroundColor=#102030\nTextColor=#a0b0c0\nLinkColor=\n"
                       "[Item]\nName=Vase\nDescription=Blue.\n"
                       "Picture=https://shop.example.com/vase.jpg\nBackgroundImage=\n"
                       "BackgroundImageOn=false\n"
                       "[Folders]\nBrowse=%2\n"
                       "[PageTable]\nfolder=%3\ntableFolder=%4\n")
            .arg(templatePath, browse, out, tables)
            .toUtf8());
    start(folder.path());

    // The item's own values come back from the item being written, not from the seller's; a
    // colour comes back in capitals.
    adpage::AdSettings expected;
    // The background picture is left at its defaults here: the [Page] group switches it on, but
    // the [Item] group has it empty and off, and the item's values win.
    expected.itemName = "Vase";
    expected.description = "Blue.";
    expected.pictureLinks = {"https://shop.example.com/vase.jpg"};
    expected.shippingInfo = "\u00a32.70 by post";
    expected.condition = "Used";
    expected.otherAuctionsUrl = "https://auctions.example.com/shop";
    expected.showImage = true;
    expected.imageUrl = "https://shop.example.com/logo.png";
    expected.backgroundColor = "#102030";
    expected.textColor = "#A0B0C0";
    EXPECT_EQ(form1().readAdSettings(), expected);
    EXPECT_EQ(form1().Shape1->color(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(form1().Shape2->color(), QColor(0xa0, 0xb0, 0xc0));
    // The stored link colour is empty, which counts as none chosen, and the swatch shows white.
    EXPECT_EQ(form1().Shape3->color(), QColor(Qt::white));
    EXPECT_EQ(form1().Edit5->text(), templatePath);
    QTest::mouseClick(form1().SpeedButton1, Qt::LeftButton); // Browse, cancelled
    EXPECT_EQ(desktop.callsOf(QStringLiteral("openFileName")).back().args.at(3),
        browse + QLatin1Char('/'));
    QTest::mouseClick(form1().TableButton, Qt::LeftButton);
    EXPECT_EQ(tableWindow().FolderEdit->text(), out);
    QTest::mouseClick(tableWindow().TableButton, Qt::LeftButton);
    EXPECT_EQ(desktop.callsOf(QStringLiteral("openFileName")).back().args.at(3),
        tables + QLatin1Char('/'));

    // Emptied while the window is open, so that what is found afterwards was written by the close
    // alone. Otherwise keys from the planted file, such as Page/Name, would still be there.
    desktop.store.clear();
    form1().close();
    std::map<QString, QString> written;
    for (const QString& key : desktop.store.allKeys())
        written[key] = desktop.store.value(key).toString();
    // Page/Name and the seller's background picture are read but not written back, as the item's
    // group carries them now. The maps are compared whole, so a missing key fails as surely as an
    // extra one.
    const std::map<QString, QString> kept{
        {"Page/Shipping", "\u00a32.70 by post"},
        {"Page/Condition", "Used"},
        {"Page/Email", ""},
        {"Page/Auction", "https://auctions.example.com/shop"},
        {"Page/Image", "https://shop.example.com/logo.png"},
        {"Page/ImageOn", "true"},
        {"Page/BackgroundColor", "#102030"},
        {"Page/TextColor", "#A0B0C0"},
        {"Page/LinkColor", ""},
        {"Item/Name", "Vase"},
        {"Item/Description", "Blue."},
        {"Item/Picture", "https://shop.example.com/vase.jpg"},
        {"Item/BackgroundImage", ""},
        {"Item/BackgroundImageOn", "false"},
        {"Template", templatePath},
        {"Folders/Browse", browse},
    };
    EXPECT_EQ(written, kept);
}

} // namespace
