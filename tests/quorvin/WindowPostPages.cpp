// The result window's code as a German seller makes it, for tests/buttons/ButtonPostCheck.js:
// under LANG=de_DE.UTF-8 the seller types "4,99", chooses EUR and makes the button, plain and
// encrypted; each code goes on a page that submits it as soon as it is parsed, and headless
// Chromium must post amount=4.99 and currency_code=EUR. The test writes the pages only when
// QUORVIN_WINDOW_POST_FOLDER names their folder (CTest's WindowButtonPost.WritePages), and then
// insists on the German locale.

#include "tests/buttons/PostCheckCase.h"
#include "tests/quorvin/GeneratorWindowsFixture.h"

#include "platform/SellerLocale.h"
#include "platform/Text.h"
#include "quorvin/ResultForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <Settings.h>

#include <filesystem>

using namespace generator_ui;

namespace {

// The page of one button, which sends a form addressed to the payment service to the check's
// own server instead, and submits it.
std::string page(const std::string& button, const std::string& id)
{
    const std::string service = std::string(settings::ServiceBaseUrl) + "/cgi-bin/webscr";
    return "<!DOCTYPE html><html><head><title>order button</title></head><body>" + button
        + "<script>const form = document.forms[0];\nform.action = form.getAttribute('action') === '"
        + service + "' ? '/post/" + id + "/cgi-bin/webscr' : '/not-the-service/" + id
        + "';\nform.submit();</script></body></html>";
}

} // namespace

TEST_F(GeneratorWindowsTest, AGermanSellersEurosPostAsTheServiceReadsThem)
{
    const QByteArray folder = qgetenv("QUORVIN_WINDOW_POST_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by CTest's WindowButtonPost.WritePages under LANG=de_DE.UTF-8";
    const platform::SellerLocale locale = platform::systemSellerLocale();
    ASSERT_EQ(locale.decimalMark, U',') << "the system locale is not German";
    ASSERT_EQ(locale.currency, "EUR");

    SingleItemTab& tab = *mainForm().TabSheet1;
    QTest::keyClicks(tab.Email, QStringLiteral("shop@example.com"));
    QTest::keyClicks(tab.Name, QStringLiteral("Lampe"));
    QTest::keyClicks(tab.Price, QStringLiteral("4,99"));
    // Without a currency the hint and the check say what the buyer pays in.
    EXPECT_EQ(tab.findChild<QLabel*>(QStringLiteral("AmountHint"))->text(),
        QStringLiteral("4,99 \u2192 4.99 USD"));
    // EUR chosen from the list, as a seller picks it.
    const int euro = tab.Currency->findText(QStringLiteral("EUR - Euro"));
    ASSERT_GT(euro, 0);
    tab.Currency->setCurrentIndex(euro);
    emit tab.Currency->activated(euro);
    EXPECT_EQ(tab.Currency->currentText(), QStringLiteral("EUR"));
    EXPECT_EQ(tab.findChild<QLabel*>(QStringLiteral("AmountHint"))->text(),
        QStringLiteral("4,99 \u2192 4.99 EUR"));
    EXPECT_EQ(tab.readPage().currency, "EUR");
    EXPECT_EQ(tab.readPage().price, "4,99"); // the page keeps what the seller typed

    std::string codes[2];
    for (int k : {0, 1}) {
        if (k == 1)
            QTest::mouseClick(tab.Encrypt, Qt::LeftButton);
        desktop.whileModal.push_back(
            [&, k](QWidget*) { codes[k] = platform::toWindows1252(resultForm().codeText()); });
        QTest::mouseClick(tab.MakeButton, Qt::LeftButton);
        ASSERT_FALSE(codes[k].empty());
    }
    EXPECT_NE(codes[0].find(R"(name="amount" value="4.99"> )"
                            R"(<input type="hidden" name="currency_code" value="EUR">)"),
        std::string::npos)
        << codes[0];
    EXPECT_EQ(codes[1].find("4.99"), std::string::npos); // scrambled

    const std::filesystem::path out(folder.toStdString());
    std::filesystem::create_directories(out);
    ASSERT_TRUE(post_check::writeCase(out, "germanwindow",
        {{"amount", "4.99"}, {"currency_code", "EUR"}, {"business", "shop@example.com"}}, "",
        page(codes[0], "germanwindow-plain"), page(codes[1], "germanwindow-scrambled")));
}
