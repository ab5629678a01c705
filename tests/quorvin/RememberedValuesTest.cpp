// What quorvin keeps for the next start: the seller's values of each page and the folders last
// used, never what belongs to one item; and what it does with a settings file it cannot use.

#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/TypeText.h"

#include "quorvin/ButtonTableWindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>

using buttons::Background;
using buttons::CartPage;
using buttons::SingleItemPage;
using buttons::SubscriptionPage;

namespace {

class RememberedValuesTest : public GeneratorWindowsTest
{
protected:
    // The program ended by its close box and started again on the same settings.
    void restart()
    {
        mainForm().close();
        windows = std::make_unique<generator_ui::GeneratorWindows>(desktop);
        windows->showMainWindow();
    }

    void replaceSettingsFile(const QByteArray& bytes)
    {
        const QString path = desktop.store.fileName();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        desktop.store.sync(); // reads the file again
    }

    QString offeredBySave(std::size_t index) const
    {
        return desktop.callsOf(QStringLiteral("saveFileName")).at(index).args.at(3);
    }
};

TEST_F(RememberedValuesTest, TheSellersValuesComeBackAndTheItemsDoNot)
{
    SingleItemPage single;
    single.email = "shop@example.com";
    single.name = "Desk lamp";
    single.number = "L-1";
    single.price = "19.90";
    single.success = "https://shop.example.com/thanks";
    single.cancelled = "https://shop.example.com/cart";
    single.image.control = "RadioButton9";
    single.ownUrl = "https://shop.example.com/buy.png";
    single.shipping = true;
    single.background = Background::Black;
    single.encrypt = true;
    mainForm().TabSheet1->writePage(single);
    SubscriptionPage subscription;
    subscription.trial1Amount = "1.00";
    subscription.encrypt = true;
    mainForm().TabSheet2->writePage(subscription);
    CartPage cart;
    cart.image.control = "RadioButton23";
    cart.ownUrl = "https://shop.example.com/add-to-cart.png";
    mainForm().TabSheet3->writePage(cart);

    restart();

    SingleItemPage expected;
    expected.email = single.email;
    expected.success = single.success;
    expected.cancelled = single.cancelled;
    expected.ownUrl = single.ownUrl;
    expected.background = Background::Black;
    expected.encrypt = true;
    EXPECT_EQ(mainForm().TabSheet1->readPage(), expected);
    // The e-mail typed on one page is offered on the other two; each page keeps its own choices,
    // and its own picture: another kind of button's picture is not offered.
    SubscriptionPage expectedSubscription;
    expectedSubscription.email = single.email;
    expectedSubscription.success = single.success;
    expectedSubscription.cancelled = single.cancelled;
    expectedSubscription.encrypt = true;
    EXPECT_EQ(mainForm().TabSheet2->readPage(), expectedSubscription);
    EXPECT_EQ(mainForm().TabSheet3->readPage().email, single.email);
    EXPECT_FALSE(mainForm().TabSheet3->readPage().encrypt);
    EXPECT_EQ(mainForm().TabSheet3->readPage().ownUrl, cart.ownUrl);
    // Clear still clears the page.
    QTest::mouseClick(mainForm().TabSheet1->ClearButton, Qt::LeftButton);
    EXPECT_EQ(mainForm().TabSheet1->readPage(), SingleItemPage::cleared());
}

TEST_F(RememberedValuesTest, AnEmailTypedOnOnePageIsOfferedOnTheOthersAtOnce)
{
    typeText(mainForm().TabSheet2->Edit1, QStringLiteral("own@example.com"));
    typeText(mainForm().TabSheet1->Email, QStringLiteral("shop@example.com"));
    typeText(mainForm().TabSheet1->OwnURL, QStringLiteral("https://shop.example.com/buy.png"));

    mainForm().PageControl1->setCurrentWidget(mainForm().TabSheet3);
    EXPECT_EQ(mainForm().TabSheet3->readPage().email, "shop@example.com");
    EXPECT_EQ(mainForm().TabSheet3->readPage().ownUrl, "");
    // A page with an address of its own keeps it.
    mainForm().PageControl1->setCurrentWidget(mainForm().TabSheet2);
    EXPECT_EQ(mainForm().TabSheet2->readPage().email, "own@example.com");
}

TEST_F(RememberedValuesTest, MakeButtonKeepsThemBeforeTheProgramEnds)
{
    typeText(mainForm().TabSheet3->Edit4, QStringLiteral("caf\u00e9@example.com"));
    QTest::mouseClick(mainForm().TabSheet3->Button9, Qt::LeftButton);
    ASSERT_EQ(modalShowings(QStringLiteral("ResultForm")), 1);

    // Read back from the file, as another process would.
    QSettings file(desktop.store.fileName(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Cart/Email")).toString(),
        QStringLiteral("caf\u00e9@example.com"));
}

TEST_F(RememberedValuesTest, ASettingsFileItCannotUseGivesTheStartUpValuesWithoutAWord)
{
    const QByteArray files[] = {
        QByteArray("\xff\xfe[\x01garbage\n=\n[[["),
        QByteArray("[SingleItem]\nEncrypt=perhaps\nBackground=Purple\n"
                   "Email=\"two\\nlines\"\n[Folders]\nSave=/no/such/folder\n"),
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        replaceSettingsFile(bytes);
        restart();
        EXPECT_EQ(mainForm().TabSheet1->readPage(), SingleItemPage::startUp());
        EXPECT_EQ(mainForm().TabSheet2->readPage(), SubscriptionPage::startUp());
        EXPECT_EQ(mainForm().TabSheet3->readPage(), CartPage::startUp());
    }
    EXPECT_TRUE(desktop.callsOf(QStringLiteral("showError")).empty());
    EXPECT_TRUE(desktop.callsOf(QStringLiteral("message")).empty());
}

TEST_F(RememberedValuesTest, SaveOffersAFileNamedAfterTheItemInTheFolderLastUsed)
{
    QTemporaryDir shop;
    const QString folder = QDir(shop.path()).canonicalPath();
    desktop.saveAnswers.push_back(folder + QStringLiteral("/first.cvn"));
    QTest::mouseClick(mainForm().TabSheet1->SaveButton, Qt::LeftButton);
    mainForm().TabSheet1->Name->setText(QStringLiteral("Desk lamp (brass)"));
    QTest::mouseClick(mainForm().TabSheet1->SaveButton, Qt::LeftButton);
    EXPECT_EQ(offeredBySave(1), folder + QStringLiteral("/Desk-lamp-brass.cvn"));

    // The folder is kept for the next start; once it is gone it is not offered.
    restart();
    mainForm().TabSheet1->Name->setText(QStringLiteral("Shade"));
    QTest::mouseClick(mainForm().TabSheet1->SaveButton, Qt::LeftButton);
    EXPECT_EQ(offeredBySave(2), folder + QStringLiteral("/Shade.cvn"));
    ASSERT_TRUE(shop.remove());
    restart();
    mainForm().TabSheet1->Name->setText(QStringLiteral("Shade"));
    QTest::mouseClick(mainForm().TabSheet1->SaveButton, Qt::LeftButton);
    EXPECT_EQ(offeredBySave(3), QStringLiteral("Shade.cvn"));
}

// A settings file as quorvin writes it, with every key it keeps, gives the same pages, folders
// and table window at the next start; quitting writes the window's keys again, under the same
// names and in the same forms, and no other.
TEST_F(RememberedValuesTest, EveryKeyOfItsSettingsFileComesBackAndGoesOutUnderItsOwnName)
{
    QTemporaryDir place;
    const QString saves = place.filePath("saves"), loads = place.filePath("loads"),
                  tables = place.filePath("tables"), out = place.filePath("out");
    for (const QString& folder : {saves, loads, tables, out})
        ASSERT_TRUE(QDir().mkpath(folder));
    windows.reset(); // gone without a word to the settings: the next start reads the file below
    replaceSettingsFile(
        QStringLiteral("[SingleItem]\nEmail=single@example.com\n"
                       "Success=https://shop.example.com/thanks\nCancelled=\n"
                       "OwnURL=https://shop.example.com/own.png\nBackground=Black\n"
                       "Encrypt=true\nCurrency=EUR\n"
                       "[Subscription]\nEmail=\nBackground=White\nEncrypt=false\n"
                       "[Cart]\nSuccess=https://shop.example.com/\u0151\nEncrypt=true\n"
                       "[LastTyped]\nEmail=caf\u00e9@example.com\n"
                       "Success=https://shop.example.com/paid\n"
                       "Cancelled=https://shop.example.com/back\nOwnURL=\nCurrency=GBP\n"
                       "[Folders]\nSave=%1\nLoad=%2\n"
                       "[ButtonTable]\nfolder=%3\ntableFolder=%4\n")
            .arg(saves, loads, out, tables)
            .toUtf8());
    windows = std::make_unique<generator_ui::GeneratorWindows>(desktop);
    windows->showMainWindow();

    // A text stored empty or not at all is the one typed last on any page; one that a page's
    // field cannot hold is left out.
    SingleItemPage single;
    single.email = "single@example.com";
    single.success = "https://shop.example.com/thanks";
    single.cancelled = "https://shop.example.com/back";
    single.ownUrl = "https://shop.example.com/own.png";
    single.background = Background::Black;
    single.encrypt = true;
    single.currency = "EUR";
    EXPECT_EQ(mainForm().TabSheet1->readPage(), single);
    SubscriptionPage subscription;
    subscription.email = "caf\xe9@example.com";
    subscription.success = "https://shop.example.com/paid";
    subscription.cancelled = "https://shop.example.com/back";
    subscription.currency = "GBP";
    EXPECT_EQ(mainForm().TabSheet2->readPage(), subscription);
    CartPage cart;
    cart.email = "caf\xe9@example.com";
    cart.cancelled = "https://shop.example.com/back";
    cart.encrypt = true;
    cart.currency = "GBP";
    EXPECT_EQ(mainForm().TabSheet3->readPage(), cart);

    QTest::mouseClick(mainForm().TabSheet1->SaveButton, Qt::LeftButton);
    EXPECT_EQ(offeredBySave(0), saves + QLatin1Char('/'));
    QTest::mouseClick(mainForm().TabSheet1->LoadButton, Qt::LeftButton);
    EXPECT_EQ(desktop.callsOf(QStringLiteral("openFileName")).back().args.at(3),
        loads + QLatin1Char('/'));
    QTest::mouseClick(mainForm().TableButton, Qt::LeftButton);
    generator_ui::ButtonTableWindow& tableWindow = windows->tableWindow;
    EXPECT_EQ(tableWindow.FolderEdit->text(), out);
    QTest::mouseClick(tableWindow.TableButton, Qt::LeftButton);
    EXPECT_EQ(desktop.callsOf(QStringLiteral("openFileName")).back().args.at(3),
        tables + QLatin1Char('/'));

    desktop.store.clear();
    mainForm().close();
    std::map<QString, QString> written;
    for (const QString& key : desktop.store.allKeys())
        written[key] = desktop.store.value(key).toString();
    const std::map<QString, QString> expected{
        {"SingleItem/Email", "single@example.com"},
        {"SingleItem/Success", "https://shop.example.com/thanks"},
        {"SingleItem/Cancelled", "https://shop.example.com/back"},
        {"SingleItem/OwnURL", "https://shop.example.com/own.png"},
        {"SingleItem/Background", "Black"},
        {"SingleItem/Encrypt", "true"},
        {"SingleItem/Currency", "EUR"},
        {"Subscription/Email", "caf\u00e9@example.com"},
        {"Subscription/Success", "https://shop.example.com/paid"},
        {"Subscription/Cancelled", "https://shop.example.com/back"},
        {"Subscription/OwnURL", ""},
        {"Subscription/Background", "White"},
        {"Subscription/Encrypt", "false"},
        {"Subscription/Currency", "GBP"},
        {"Cart/Email", "caf\u00e9@example.com"},
        {"Cart/Success", ""},
        {"Cart/Cancelled", "https://shop.example.com/back"},
        {"Cart/OwnURL", ""},
        {"Cart/Background", "White"},
        {"Cart/Encrypt", "true"},
        {"Cart/Currency", "GBP"},
        // The page in front is stored last: its texts are the last typed.
        {"LastTyped/Email", "single@example.com"},
        {"LastTyped/Success", "https://shop.example.com/thanks"},
        {"LastTyped/Cancelled", "https://shop.example.com/back"},
        {"LastTyped/Currency", "EUR"},
        {"Folders/Save", saves},
        {"Folders/Load", loads},
    };
    EXPECT_EQ(written, expected);
}

} // namespace
