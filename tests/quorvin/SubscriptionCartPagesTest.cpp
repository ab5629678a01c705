// The pages "Subscription Generator" and "Shopping Cart": their controls at start-up and after
// Clear, Make Button and Enter, the two links, and page switching.

#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/FilledPages.h"

#include "buttons/CartMarkup.h"
#include "buttons/CodeScrambler.h"
#include "buttons/SubscriptionMarkup.h"
#include "platform/Text.h"

#include <Settings.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace generator_ui;

using buttons::CartPage;
using buttons::SubscriptionPage;
using platform::fromWindows1252;
using platform::toWindows1252;

namespace {

// Searches the page at every depth, so radio buttons inside group boxes are found too. The names
// are sorted because the order in which children are found says nothing a test should rely on; the
// expected names are sorted the same way before comparing.
QStringList checkedRadios(const QWidget* page)
{
    QStringList names;
    for (const QRadioButton* radio : page->findChildren<QRadioButton*>()) {
        if (radio->isChecked())
            names << radio->objectName();
    }
    names.sort();
    return names;
}

// Every field of the page empty, every check box clear, exactly the given choices selected.
void expectPageAtRest(const QWidget* page, QStringList checked)
{
    for (const QLineEdit* field : page->findChildren<QLineEdit*>())
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    for (const QCheckBox* box : page->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    checked.sort();
    EXPECT_EQ(checkedRadios(page), checked);
}

// In the order first trial, second trial, regular period.
QList<QComboBox*> unitLists(TMainForm& form)
{
    return {form.TabSheet2->ComboBox1, form.TabSheet2->ComboBox2, form.TabSheet2->ComboBox3};
}

// The result window's text at each showing, one entry per press.
struct ShownResults
{
    QStringList texts;

    // Queues one callback for each showing expected. The text is copied while the window is up,
    // because the next press replaces it. The callbacks keep a pointer to this object and a
    // reference to the window, so both must outlive the last showing. More may be queued than are
    // used.
    void expect(FakeDesktop& desktop, TResultForm& resultForm, int showings)
    {
        for (int i = 0; i < showings; ++i)
            desktop.whileModal.push_back([this, &resultForm](QWidget* window) {
                // A callback that runs for some other window records nothing, so texts holds
                // result texts only.
                if (window == &resultForm)
                    texts << resultForm.codeText();
            });
    }
};

} // namespace

// Start-up and Clear leave the unit lists in two different states that look alike: at start-up the
// blank first entry is selected (index 0), after Clear no entry is (index -1). The shown text is
// empty in both, so the index has to be checked as well.
TEST_F(GeneratorWindowsTest, SubscriptionPageStartsBlankAndClearSetsNoUnitAndTouchesNothingElse)
{
    TMainForm& form = mainForm();
    EXPECT_EQ(form.TabSheet2->readPage(), SubscriptionPage::startUp());
    expectPageAtRest(form.TabSheet2, {"RadioButton11", "RadioButton19"});
    for (QComboBox* list : unitLists(form)) {
        EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        EXPECT_EQ(items, (QStringList{"", "Day(s)", "Week(s)", "Month(s)", "Year(s)"}));
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_EQ(list->currentText(), "");
    }

    // The other two pages and the result window are filled first; had they been blank, a Clear
    // that reached too far would go unnoticed.
    form.TabSheet1->writePage(filled::singleItemA());
    form.TabSheet3->writePage(filled::cartA());
    form.TabSheet2->writePage(filled::subscriptionA());
    resultForm().setCodeText(QStringLiteral("earlier code"));
    form.PageControl1->setCurrentWidget(form.TabSheet2);

    QTest::mouseClick(form.TabSheet2->Button6, Qt::LeftButton);

    EXPECT_EQ(form.TabSheet2->readPage(), SubscriptionPage::cleared());
    // The same two radio buttons as at start-up: Clear goes back to the default choices and does
    // not leave the groups without one.
    expectPageAtRest(form.TabSheet2, {"RadioButton11", "RadioButton19"});
    for (QComboBox* list : unitLists(form)) {
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
        EXPECT_EQ(list->currentText(), "");
    }
    EXPECT_EQ(form.TabSheet1->readPage(), filled::singleItemA());
    EXPECT_EQ(form.TabSheet3->readPage(), filled::cartA());
    EXPECT_EQ(resultForm().codeText(), "earlier code");
    EXPECT_EQ(modalShowings("ResultForm"), 0);

    // Clear again from the cleared state: still no unit, nothing else asked.
    QTest::mouseClick(form.TabSheet2->Button6, Qt::LeftButton);
    EXPECT_EQ(form.TabSheet2->readPage(), SubscriptionPage::cleared());
    // The list of calls is not emptied anywhere in this test, so this covers both presses of Clear
    // and everything before them.
    EXPECT_TRUE(desktop.calls.empty());
}

// The counterpart for the cart page, with the other two pages and the result window filled
// beforehand so that any change to them would show.
TEST_F(GeneratorWindowsTest, CartPageStartsBlankAndClearFormTouchesNothingElse)
{
    TMainForm& form = mainForm();
    EXPECT_EQ(form.TabSheet3->readPage(), CartPage::startUp());
    expectPageAtRest(form.TabSheet3, {"RadioButton24", "RadioButton32"});

    form.TabSheet1->writePage(filled::singleItemA());
    form.TabSheet2->writePage(filled::subscriptionA());
    form.TabSheet3->writePage(filled::cartA());
    resultForm().setCodeText(QStringLiteral("earlier code"));
    form.PageControl1->setCurrentWidget(form.TabSheet3);

    QTest::mouseClick(form.TabSheet3->Button10, Qt::LeftButton);

    EXPECT_EQ(form.TabSheet3->readPage(), CartPage::cleared());
    expectPageAtRest(form.TabSheet3, {"RadioButton24", "RadioButton32"});
    EXPECT_EQ(form.TabSheet1->readPage(), filled::singleItemA());
    EXPECT_EQ(form.TabSheet2->readPage(), filled::subscriptionA());
    EXPECT_EQ(resultForm().codeText(), "earlier code");
    EXPECT_TRUE(desktop.calls.empty());
}

// Works through the text fields in both directions, control to record and record to control, and
// then through the lists, check boxes and radio buttons by using them. A control wired to the
// wrong field fails in at least one direction.
TEST_F(GeneratorWindowsTest, EachControlOfBothPagesHoldsItsOwnRecordField)
{
    TMainForm& form = mainForm();
    struct TextField
    {
        QLineEdit* edit;
        // Gives a reference into one of the two records, so the same entry can set an expected
        // value for either page. It takes both records because the table mixes the pages; each
        // entry uses the one its control belongs to.
        std::function<std::string&(SubscriptionPage&, CartPage&)> field;
    };
    using S = SubscriptionPage;
    using C = CartPage;
    // The lambdas spell out their return type because without it they would return a copy of the
    // string, and assigning through field would not reach the record.
    const TextField texts[] = {
        {form.TabSheet2->Edit1, [](S& s, C&) -> std::string& { return s.email; }},
        {form.TabSheet2->Edit2, [](S& s, C&) -> std::string& { return s.name; }},
        {form.TabSheet2->Edit3, [](S& s, C&) -> std::string& { return s.number; }},
        {form.TabSheet2->Edit5, [](S& s, C&) -> std::string& { return s.success; }},
        {form.TabSheet2->Edit6, [](S& s, C&) -> std::string& { return s.cancelled; }},
        {form.TabSheet2->Edit7, [](S& s, C&) -> std::string& { return s.ownUrl; }},
        {form.TabSheet2->Edit8, [](S& s, C&) -> std::string& { return s.trial1Amount; }},
        {form.TabSheet2->Edit9, [](S& s, C&) -> std::string& { return s.trial1Length; }},
        {form.TabSheet2->Edit10, [](S& s, C&) -> std::string& { return s.trial2Amount; }},
        {form.TabSheet2->Edit11, [](S& s, C&) -> std::string& { return s.trial2Length; }},
        {form.TabSheet2->Edit12, [](S& s, C&) -> std::string& { return s.regularAmount; }},
        {form.TabSheet2->Edit13, [](S& s, C&) -> std::string& { return s.regularLength; }},
        {form.TabSheet2->Edit14, [](S& s, C&) -> std::string& { return s.paymentCount; }},
        {form.TabSheet3->Edit4, [](S&, C& c) -> std::string& { return c.email; }},
        {form.TabSheet3->Edit15, [](S&, C& c) -> std::string& { return c.name; }},
        {form.TabSheet3->Edit16, [](S&, C& c) -> std::string& { return c.number; }},
        {form.TabSheet3->Edit17, [](S&, C& c) -> std::string& { return c.price; }},
        {form.TabSheet3->Edit18, [](S&, C& c) -> std::string& { return c.success; }},
        {form.TabSheet3->Edit19, [](S&, C& c) -> std::string& { return c.cancelled; }},
        {form.TabSheet3->Edit20, [](S&, C& c) -> std::string& { return c.ownUrl; }},
        {form.TabSheet3->Edit21, [](S&, C& c) -> std::string& { return c.noteTitle; }},
    };

    // Typed into the control, the text reaches its field alone, 8-bit letters included.
    for (const TextField& text : texts) {
        // The control's name makes each value unique. \x80 is the euro sign in Windows-1252 but a
        // control character in Latin-1, so a conversion by the wrong table is caught, and the
        // space at the end shows that nothing is trimmed.
        const std::string value = "<" + text.edit->objectName().toStdString() + "> \xE9\x80 ";
        text.edit->setText(fromWindows1252(value));
        S expectedS = S::startUp();
        C expectedC = C::startUp();
        // Both records are start-up records apart from this one field, and both whole pages are
        // compared, so text that also lands in another field fails.
        text.field(expectedS, expectedC) = value;
        EXPECT_EQ(form.TabSheet2->readPage(), expectedS) << value;
        EXPECT_EQ(form.TabSheet3->readPage(), expectedC) << value;
        // Needed for the next round, which again expects every other field to be empty.
        text.edit->clear();
    }

    // Written from a record, each field lands in its own control.
    S s = S::startUp();
    C c = C::startUp();
    for (const TextField& text : texts)
        text.field(s, c) = text.edit->objectName().toStdString();
    // All fields are written at once, each with its own control's name, so two swapped fields
    // cannot cancel out.
    form.TabSheet2->writePage(s);
    form.TabSheet3->writePage(c);
    for (const TextField& text : texts)
        EXPECT_EQ(text.edit->text(), text.edit->objectName());

    // The lists, flags and choices, by their controls, clicked on the page in front.
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    QTest::mouseClick(form.TabSheet2->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet2->RadioButton20, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet2->RadioButton22, Qt::LeftButton);
    // Entry 0 is the blank one, so 1, 2 and 4 stand for days, weeks and years.
    form.TabSheet2->ComboBox1->setCurrentIndex(1);
    form.TabSheet2->ComboBox2->setCurrentIndex(2);
    form.TabSheet2->ComboBox3->setCurrentIndex(4);
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    QTest::mouseClick(form.TabSheet3->CheckBox2, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet3->RadioButton33, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet3->RadioButton27, Qt::LeftButton);
    const S readS = form.TabSheet2->readPage();
    EXPECT_TRUE(readS.stopAfter);
    EXPECT_EQ(readS.background, buttons::Background::Black);
    EXPECT_EQ(readS.image.control, "RadioButton22");
    EXPECT_EQ(readS.trial1Unit, buttons::PeriodUnit::Days);
    EXPECT_EQ(readS.trial2Unit, buttons::PeriodUnit::Weeks);
    EXPECT_EQ(readS.regularUnit, buttons::PeriodUnit::Years);
    // Read before the encrypt box is clicked: with only CheckBox1 ticked, this shows that the box
    // sets stopAfter and not encrypt as well.
    EXPECT_FALSE(readS.encrypt);
    const C readC = form.TabSheet3->readPage();
    EXPECT_TRUE(readC.shipping);
    // Likewise CheckBox2 alone must set shipping and leave the note off. The note and encrypt
    // boxes are ticked further down and read again.
    EXPECT_FALSE(readC.includeNote);
    EXPECT_EQ(readC.background, buttons::Background::Black);
    EXPECT_EQ(readC.image.control, "RadioButton27");
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    QTest::mouseClick(form.TabSheet2->CheckBox4, Qt::LeftButton);
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    QTest::mouseClick(form.TabSheet3->CheckBox5, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet3->CheckBox6, Qt::LeftButton);
    EXPECT_TRUE(form.TabSheet2->readPage().encrypt);
    EXPECT_TRUE(form.TabSheet3->readPage().includeNote);
    EXPECT_TRUE(form.TabSheet3->readPage().encrypt);
    // After all the typing and clicking on its two neighbours, the single item page is still as it
    // started.
    EXPECT_EQ(form.TabSheet1->readPage(), buttons::SingleItemPage::startUp());
}

// Eight presses in two halves: four on blank pages, at start-up and after Clear, and four on
// filled ones, plain and then scrambled for each page. The results are compared with what the
// markup builders return for the same records, so this test is about the path from page to window
// and not about the markup itself.
TEST_F(GeneratorWindowsTest, MakeButtonOnBothPagesShowsExactlyTheBuiltOrScrambledText)
{
    TMainForm& form = mainForm();
    ShownResults shown;
    shown.expect(desktop, resultForm(), 8);
    buttons::CodeScrambler fresh; // the window's scrambler starts the same sequence

    // At start-up and after Clear the two pages give the same plain markup.
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    QTest::mouseClick(form.TabSheet2->Button5, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet2->Button6, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet2->Button5, Qt::LeftButton);
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    QTest::mouseClick(form.TabSheet3->Button9, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet3->Button10, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet3->Button9, Qt::LeftButton);
    // Fatal, because the entries are read by index right after it.
    ASSERT_EQ(shown.texts.size(), 4);
    // A default record serves for both states: the unit lists stand at 0 before Clear and at -1
    // after it, yet the markup must be the same.
    const std::string blankSubscription = buttons::BuildSubscriptionMarkup(SubscriptionPage{});
    const std::string blankCart = buttons::BuildCartMarkup(CartPage{});
    EXPECT_EQ(toWindows1252(shown.texts[0]), blankSubscription);
    EXPECT_EQ(toWindows1252(shown.texts[1]), blankSubscription);
    EXPECT_EQ(toWindows1252(shown.texts[2]), blankCart);
    EXPECT_EQ(toWindows1252(shown.texts[3]), blankCart);

    // Filled in, plain and then with "Encrypt Code" ticked.
    SubscriptionPage subscription = filled::subscriptionA();
    // Switched off here so that the first press gives plain markup and the later click on the
    // check box turns encryption on rather than off.
    subscription.encrypt = false;
    CartPage cart = filled::cartA();
    cart.encrypt = false;
    form.TabSheet2->writePage(subscription);
    form.TabSheet3->writePage(cart);
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    QTest::mouseClick(form.TabSheet2->Button5, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet2->CheckBox4, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet2->Button5, Qt::LeftButton);
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    QTest::mouseClick(form.TabSheet3->Button9, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet3->CheckBox6, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet3->Button9, Qt::LeftButton);
    ASSERT_EQ(shown.texts.size(), 8);
    EXPECT_EQ(toWindows1252(shown.texts[4]), buttons::BuildSubscriptionMarkup(subscription));
    // The scrambler carries its sequence from one call to the next, so fresh must be called in the
    // order of the scrambled presses: subscription first, then cart. The plain presses in between
    // must not use up any of the sequence, or the cart's text would differ.
    EXPECT_EQ(toWindows1252(shown.texts[5]),
        fresh.scramble(buttons::BuildSubscriptionMarkup(subscription)));
    EXPECT_EQ(toWindows1252(shown.texts[6]), buttons::BuildCartMarkup(cart));
    EXPECT_EQ(toWindows1252(shown.texts[7]), fresh.scramble(buttons::BuildCartMarkup(cart)));
    // The comparisons above take the scrambler's own output as the expected value; this looks at
    // the shown text without it.
    EXPECT_EQ(shown.texts[5].indexOf(QStringLiteral("business")), -1);
    EXPECT_EQ(shown.texts[7].indexOf(QStringLiteral("business")), -1);
    EXPECT_EQ(modalShowings("ResultForm"), 8);
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

// Enter must act for the page in front, and only when the focused widget belongs to that page.
// Later the same key is tried on buttons, where it has to press the button itself.
TEST_F(GeneratorWindowsTest, EnterBuildsTheVisiblePagesButtonOnly)
{
    TMainForm& form = mainForm();
    form.TabSheet1->writePage(filled::singleItemA());
    form.TabSheet2->writePage(filled::subscriptionA());
    form.TabSheet3->writePage(filled::cartA());
    ShownResults shown;
    // Ten is one for each case, more than the six showings expected, so a window shown wrongly is
    // still recorded and fails the count.
    shown.expect(desktop, resultForm(), 10);

    struct Case
    {
        QWidget* page;   // the page in front
        QWidget* target; // the widget that has the focus when Enter is pressed
        int showings;    // result windows shown so far, after the key
    };
    // The counts run on from case to case, so the order matters: a number that stays the same,
    // such as 4 in three rows, means that Enter built nothing there.
    const Case cases[] = {
        {form.TabSheet2, form.TabSheet2->Edit12, 1},
        {form.TabSheet2, form.TabSheet2->ComboBox1, 2},
        {form.TabSheet2, form.TabSheet2->CheckBox1, 3},
        {form.TabSheet2, form.TabSheet2->RadioButton21, 4},
        {form.TabSheet2, form.TabSheet3->Edit4, 4},  // a field of the hidden cart page
        {form.TabSheet2, form.TabSheet1->Price, 4},  // and of the hidden single-item page
        {form.TabSheet3, form.TabSheet3->Edit17, 5}, // the cart page in front
        {form.TabSheet3, form.TabSheet3->Edit21, 6},
        {form.TabSheet3, form.TabSheet2->Edit1, 6},
        {form.TabSheet3, form.TabSheet2->ComboBox2, 6},
    };
    for (const Case& c : cases) {
        form.PageControl1->setCurrentWidget(c.page);
        c.target->setFocus();
        // The key is sent to the target itself, so a field on a hidden page gets it too although a
        // user could not focus it.
        QTest::keyClick(c.target, Qt::Key_Return);
        EXPECT_EQ(modalShowings("ResultForm"), c.showings) << c.target->objectName().toStdString();
    }
    ASSERT_EQ(shown.texts.size(), 6);
    // The subscription presses scramble (Encrypt is ticked in record A), each continuing the
    // run's sequence; the cart presses likewise.
    buttons::CodeScrambler fresh;
    const std::string subscriptionMarkup
        = buttons::BuildSubscriptionMarkup(filled::subscriptionA());
    const std::string cartMarkup = buttons::BuildCartMarkup(filled::cartA());
    // The same markup scrambled four times, then the cart's twice: one scrambler serves both
    // pages, and starting a new one for the cart would expect the wrong part of the sequence.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(toWindows1252(shown.texts[i]), fresh.scramble(subscriptionMarkup)) << i;
    for (int i = 4; i < 6; ++i)
        EXPECT_EQ(toWindows1252(shown.texts[i]), fresh.scramble(cartMarkup)) << i;

    // Enter with the focus on a button presses that button: "Clear Form" clears, "View Cart"
    // shows its link; no result window.
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    // The fields are still filled at this point; the press that clears them comes after it.
    QTest::keyClick(form.TabSheet3->Button12, Qt::Key_Return);
    EXPECT_EQ(desktop.callsOf("inputBox").size(), 1u);
    QTest::keyClick(form.TabSheet3->Button10, Qt::Key_Return);
    EXPECT_EQ(form.TabSheet3->readPage(), CartPage::cleared());
    // Still the six from the cases above: neither button counted as Make Button as well.
    EXPECT_EQ(modalShowings("ResultForm"), 6);
    EXPECT_EQ(form.TabSheet1->readPage(), filled::singleItemA());
    EXPECT_EQ(form.TabSheet2->readPage(), filled::subscriptionA());
}

// Each press shows one input box with the link already in it. What the user leaves there, or
// Cancel, has no effect on the pages, so the cases pair different answers with the same kind of
// expectation.
TEST_F(GeneratorWindowsTest, CancelSubscriptionAndViewCartShowTheirLinkAndChangeNothing)
{
    TMainForm& form = mainForm();
    const std::string base(settings::ServiceBaseUrl);
    struct Case
    {
        QWidget* page;
        QLineEdit* email;
        QPushButton* button;
        QString typed;
        std::optional<QString> answer; // what the user leaves in the box; nothing for Cancel
        QStringList expected;          // caption, prompt, link
    };
    const QString cancelCaption = QStringLiteral("Cancel Subscription");
    const QString cancelPrompt
        = QStringLiteral("Send people to this link so they can cancel their subscription:");
    const QString cartCaption = QStringLiteral("View Cart");
    const QString cartPrompt
        = QStringLiteral("Send people to this link so they can view their shopping cart:");
    // The link ends in the e-mail field's text exactly as typed: an empty field gives a link that
    // ends in "=", and " a b&c " arrives with its spaces and its "&". The subscription link
    // carries the text as alias, the cart link as business.
    const Case cases[] = {
        {form.TabSheet2, form.TabSheet2->Edit1, form.TabSheet2->Button11,
            QStringLiteral("club@example.com"), QStringLiteral("typed over"),
            {cancelCaption, cancelPrompt,
                fromWindows1252(base + "/cgi-bin/webscr?cmd=_subscr-find&alias=club@example.com")}},
        {form.TabSheet2, form.TabSheet2->Edit1, form.TabSheet2->Button11, QString(), std::nullopt,
            {cancelCaption, cancelPrompt,
                fromWindows1252(base + "/cgi-bin/webscr?cmd=_subscr-find&alias=")}},
        {form.TabSheet2, form.TabSheet2->Edit1, form.TabSheet2->Button11, QStringLiteral(" a b&c "),
            std::nullopt,
            {cancelCaption, cancelPrompt,
                fromWindows1252(base + "/cgi-bin/webscr?cmd=_subscr-find&alias= a b&c ")}},
        {form.TabSheet3, form.TabSheet3->Edit4, form.TabSheet3->Button12,
            QStringLiteral("shop@example.com"), std::nullopt,
            {cartCaption, cartPrompt,
                fromWindows1252(
                    base + "/cgi-bin/webscr?cmd=_cart&display=1&business=shop@example.com")}},
        {form.TabSheet3, form.TabSheet3->Edit4, form.TabSheet3->Button12, QString(),
            QStringLiteral(""),
            {cartCaption, cartPrompt,
                fromWindows1252(base + "/cgi-bin/webscr?cmd=_cart&display=1&business=")}},
    };
    for (const Case& c : cases) {
        // Written anew in each round, since the round before left its own text in an e-mail field.
        form.TabSheet1->writePage(filled::singleItemA());
        form.TabSheet2->writePage(filled::subscriptionA());
        form.TabSheet3->writePage(filled::cartA());
        c.email->setText(c.typed);
        // Read after the e-mail is typed and before the page is brought to the front, so neither
        // the switch nor the press may change a field.
        const auto single = form.TabSheet1->readPage();
        const auto subscription = form.TabSheet2->readPage();
        const auto cart = form.TabSheet3->readPage();
        resultForm().setCodeText(QStringLiteral("earlier code"));
        // Emptied after the preparations, so that the one call counted below can only come from
        // the page switch or the press.
        desktop.calls.clear();
        // Exactly one answer is laid out; the check at the end of the round that none is left
        // shows that the box took it.
        desktop.inputAnswers = {c.answer};
        form.PageControl1->setCurrentWidget(c.page);

        QTest::mouseClick(c.button, Qt::LeftButton);

        // Fatal, because the first entry is read next. The expected texts are printed to tell
        // which case it was.
        ASSERT_EQ(desktop.calls.size(), 1u) << c.expected.join('|').toStdString();
        EXPECT_EQ(desktop.calls[0].what, "inputBox");
        EXPECT_EQ(desktop.calls[0].args, c.expected);
        // The box belongs to the main window, not to the page or the button.
        EXPECT_EQ(desktop.calls[0].parent, &form);
        EXPECT_EQ(form.TabSheet1->readPage(), single);
        EXPECT_EQ(form.TabSheet2->readPage(), subscription);
        EXPECT_EQ(form.TabSheet3->readPage(), cart);
        EXPECT_EQ(resultForm().codeText(), "earlier code");
        EXPECT_TRUE(desktop.inputAnswers.empty());
    }
}

// The pages are filled with records that differ from their start-up state, so a switch that resets
// or copies values shows on at least one of them.
TEST_F(GeneratorWindowsTest, SwitchingPagesChangesNoValues)
{
    TMainForm& form = mainForm();
    form.TabSheet1->writePage(filled::singleItemA());
    form.TabSheet2->writePage(filled::subscriptionA());
    form.TabSheet3->writePage(filled::cartA());

    // By mouse on the tabs and by keyboard (Ctrl+Tab), there and back again.
    for (int index : {1, 2, 0, 2, 1, 0}) {
        // From page 0 the sequence 1, 2, 0, 2, 1, 0 makes each of the six possible moves between
        // two different pages once.
        QTabBar* tabs = form.PageControl1->tabBar();
        // The click goes to the middle of the tab, in the tab bar's own coordinates; the index is
        // then checked to be sure that the page really changed.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
        ASSERT_EQ(form.PageControl1->currentIndex(), index);
        EXPECT_EQ(form.TabSheet1->readPage(), filled::singleItemA());
        EXPECT_EQ(form.TabSheet2->readPage(), filled::subscriptionA());
        EXPECT_EQ(form.TabSheet3->readPage(), filled::cartA());
    }
    // Four presses over three pages go once all the way round and one page further.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(form.PageControl1, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(form.TabSheet1->readPage(), filled::singleItemA());
        EXPECT_EQ(form.TabSheet2->readPage(), filled::subscriptionA());
        EXPECT_EQ(form.TabSheet3->readPage(), filled::cartA());
    }
    EXPECT_TRUE(desktop.calls.empty());
}

TEST_F(GeneratorWindowsTest, TabWalksEachPageInItsOrder)
{
    TMainForm& form = mainForm();
    form.activateWindow();
    // Without an active window the application has no focus widget, and the walk below would use a
    // null pointer.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // The Tab key from the e-mail field, as far as the page's last control. Of a group of radio
    // buttons Tab visits only the selected one; the arrow keys move within the group.
    const auto walk = [&form](QWidget* page, QWidget* first, int steps) {
        // The starting control is counted too, so a walk of 26 steps returns 27 names and one of
        // 18 returns 19.
        form.PageControl1->setCurrentWidget(page);
        first->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < steps; ++i) {
            // The focus widget is asked for again at each step, because the key has to go to
            // wherever the last Tab led.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    // The radio buttons in the list, RadioButton19 and RadioButton11, are the ones selected at
    // start-up; with another choice selected, Tab would stop at that one instead.
    EXPECT_EQ(walk(form.TabSheet2, form.TabSheet2->Edit1, 26).join(' '),
        "Edit1 Edit2 Edit3 Edit8 Edit9 ComboBox1 Edit10 Edit11 ComboBox2 Edit12 Edit13 ComboBox3 "
        "CheckBox1 Edit14 RadioButton19 Edit5 Edit6 RadioButton11 Edit7 ComboBox4 CheckBox4 "
        "Button5 "
        "Button6 "
        "Button1 Button2 Button11 Button15");
    // The same holds for the cart's two groups: RadioButton24 and RadioButton32 are its start-up
    // choices.
    EXPECT_EQ(walk(form.TabSheet3, form.TabSheet3->Edit4, 18).join(' '),
        "Edit4 Edit15 Edit16 Edit17 Edit18 Edit19 RadioButton24 Edit20 CheckBox2 CheckBox5 Edit21 "
        "RadioButton32 Button7 Button8 ComboBox5 CheckBox6 Button9 Button10 Button12");
}
