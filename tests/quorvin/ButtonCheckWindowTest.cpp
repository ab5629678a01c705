// Make Button shows what the button check found under the code, and still makes the button.

#include "quorvin/ResultForm.h"
#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/TranslatedWindows.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using ButtonCheckWindowTest = GeneratorWindowsTest;

TEST_F(ButtonCheckWindowTest, TheResultWindowListsTheFindingsUnderTheCode)
{
    // Filled inside the hook by reference, because the list is read while the result window is up
    // and compared only after the click has returned.
    QStringList listed;
    bool listShown = false;
    desktop.whileModal.push_back([&](QWidget*) {
        // isVisibleTo leaves the form's own visibility out: it is false only if the list, or a
        // parent between it and the form, is hidden.
        listShown = resultForm().FindingsList->isVisibleTo(&resultForm());
        for (int i = 0; i < resultForm().FindingsList->count(); ++i)
            listed << resultForm().FindingsList->item(i)->text();
    });
    generator_ui::SingleItemTab& page = *mainForm().TabSheet1;
    // Two fields are wrong and the name is good, so exactly two findings are due: an address
    // without @, and a euro price on a page whose currency stays US Dollar.
    page.Email->setText(QStringLiteral("anna at example"));
    page.Name->setText(QStringLiteral("Desk lamp"));
    page.Price->setText(QStringLiteral("4,99 \u20ac"));
    QTest::mouseClick(page.MakeButton, Qt::LeftButton);
    EXPECT_TRUE(listShown);
    // Comparing whole lists also fixes the order, address before price, and fails on any extra
    // finding.
    EXPECT_EQ(listed,
        (QStringList{QStringLiteral("\"anna at example\" is not an e-mail address: write it as "
                                    "name@example.com"),
            QStringLiteral("\"4,99 \u20ac\" is in euros, but the button's currency is US "
                           "Dollar (USD)")}));
    EXPECT_FALSE(resultForm().codeText().isEmpty()); // the button is made all the same

    // A button the check has nothing to say about shows no list.
    page.Email->setText(QStringLiteral("anna@example.com"));
    page.Price->setText(QStringLiteral("4.99"));
    // listShown is still true from the first click, so the last check also fails if this hook
    // never runs.
    desktop.whileModal.push_back(
        [&](QWidget*) { listShown = resultForm().FindingsList->isVisibleTo(&resultForm()); });
    QTest::mouseClick(page.MakeButton, Qt::LeftButton);
    EXPECT_FALSE(listShown);
}

// In German the findings read in German, with what the seller typed as typed.
TEST_F(ButtonCheckWindowTest, TheFindingsReadInTheSellersLanguage)
{
    // A named object, so it lives until the test ends and covers the click that produces the
    // findings.
    const translated_windows::Installed german(
        translated_windows::catalogue(QStringLiteral("quorvin"), QStringLiteral("de")));
    QStringList listed;
    desktop.whileModal.push_back([&](QWidget*) {
        for (int i = 0; i < resultForm().FindingsList->count(); ++i)
            listed << resultForm().FindingsList->item(i)->text();
    });
    generator_ui::SingleItemTab& page = *mainForm().TabSheet1;
    page.Email->setText(QStringLiteral("anna at example"));
    page.Name->clear();
    // No currency sign here, so the minus is the price's one fault.
    page.Price->setText(QStringLiteral("-4.99"));
    QTest::mouseClick(page.MakeButton, Qt::LeftButton);
    // The quotation marks turn German, but -4.99 keeps its decimal point.
    EXPECT_EQ(listed,
        (QStringList{QStringLiteral("\u201eanna at example\u201c ist keine E-Mail-Adresse: "
                                    "Schreiben Sie sie als name@example.com"),
            QStringLiteral("Der Name ist leer: Der K\u00e4ufer sieht an der Kasse keinen Namen"),
            QStringLiteral("\u201e-4.99\u201c ist negativ: Der Dienst nimmt keinen negativen "
                           "Betrag an")}));
}

} // namespace
