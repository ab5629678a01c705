/*
 * Lays out the page for a subscription button and wires it up. The constructor fills the column
 * from top to bottom, with addItemDetails() and addBillingGroup() making the two groups that are
 * built in this file and builder calls making the rest. Each step stores its widgets in member
 * pointers that later steps use, so the currency row, the field binding, the tab order and the
 * handlers must follow the groups they refer to. Period units are chosen from lists made by
 * unitList(), whose item positions must match buttons::PeriodUnitItems.
 */
#include "quorvin/SubscriptionTab.h"

#include "quorvin/DefaultButton.h"
#include "quorvin/PageBuilders.h"

#include "buttons/ImageCatalogue.h"
#include "buttons/SubscriptionMarkup.h"
#include "platform/TabOrder.h"
#include "platform/Text.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace generator_ui {

using platform::fromWindows1252;

namespace {

// A period-unit list: pick only, no typing, the blank item selected as at start-up.
QComboBox* unitList(QWidget* parent, const char* name)
{
    auto* list = named(new QComboBox(parent), name);
    list->setEditable(false);
    // The units in the user's language; the page reads the position, never the text.
    static constexpr const char* Shown[]
        = {"", QT_TRANSLATE_NOOP("quorvin", "Day(s)"), QT_TRANSLATE_NOOP("quorvin", "Week(s)"),
            QT_TRANSLATE_NOOP("quorvin", "Month(s)"), QT_TRANSLATE_NOOP("quorvin", "Year(s)")};
    // A unit added to PeriodUnitItems without a caption here stops the build. Only the counts are
    // compared, so the order of the captions has to be kept by hand: "Month(s)" must stay at index
    // 3 if that is the position of its unit.
    static_assert(std::size(Shown) == buttons::PeriodUnitItems.size());
    // Item 0 takes its text from PeriodUnitItems untranslated; Shown[0] is never read and only
    // keeps the other captions at their positions. Index 2, for example, adds the translation of
    // "Week(s)" as the list's third item.
    for (std::size_t at = 0; at < std::size(Shown); ++at)
        list->addItem(at == 0 ? fromWindows1252(buttons::PeriodUnitItems[at])
                              : QCoreApplication::translate("quorvin", Shown[at]));
    // The blank choice shows nothing; a screen reader says what it means.
    list->setItemData(buttons::position(buttons::PeriodUnit::Blank),
        QCoreApplication::translate("quorvin", "no unit"), Qt::AccessibleTextRole);
    // Qt selects the first item added to an empty list by itself; this line asks for the blank
    // unit by its position and does not lean on that side effect.
    list->setCurrentIndex(buttons::position(buttons::PeriodUnit::Blank));
    return list;
}

} // namespace

SubscriptionTab::SubscriptionTab(PageServices& services, QWidget* parent)
    : ButtonTab(services, parent, "TabSheet2")
{
    QVBoxLayout* column = this->column();

    addEmailRow(column, {Edit1, "Edit1"}, {Button1, "Button1"}, {Button2, "Button2"});

    addItemDetails(column);
    // This creates Edit8, Edit10 and Edit12, which the currency row below is given, so it cannot
    // move under that call.
    addBillingGroup(column);

    addReturnUrls(column, {GroupBox6, "GroupBox6"}, {Edit5, "Edit5"}, {Edit6, "Edit6"});

    // Two rows of five presets; in the second row all but the first have their radio button
    // above the picture.
    using Place = Preset::Picture;
    // The numbers in the widget names do not follow the places on the page: RadioButton18 opens
    // the second row, ahead of 16, 17, 21 and 22. The tab order below repeats this sequence by
    // hand, so a preset moved here has to be moved there too.
    addWebsiteButton(column, {GroupBox7, "GroupBox7"}, buttons::subscriptionImages(),
        {
            {
                {RadioButton11, {Image9, "Image9"}, {73, 44}, "Subscribe\nall cards",
                    QT_TRANSLATE_NOOP("quorvin", "Subscribe, all cards")},
                {RadioButton12, {Image10, "Image10"}, {73, 44}, "Pay Now\nall cards",
                    QT_TRANSLATE_NOOP("quorvin", "Pay Now, all cards"), true},
                {RadioButton13, {Image11, "Image11"}, {62, 31}, "Subscribe",
                    QT_TRANSLATE_NOOP("quorvin", "Subscribe")},
                {RadioButton14, {Image12, "Image12"}, {62, 31}, "Sign Up",
                    QT_TRANSLATE_NOOP("quorvin", "Sign Up"), true},
                {RadioButton15, {Image13, "Image13"}, {62, 31}, "Subscribe\nquorvin",
                    QT_TRANSLATE_NOOP("quorvin", "Subscribe, quorvin")},
            },
            {
                {RadioButton18, {Image14, "Image14"}, {72, 32}, "Join Now",
                    QT_TRANSLATE_NOOP("quorvin", "Join Now"), true},
                {RadioButton16, {Image15, "Image15"}, {76, 23}, "Subscribe",
                    QT_TRANSLATE_NOOP("quorvin", "Subscribe, slim"), false, Place::Below},
                {RadioButton17, {Image16, "Image16"}, {76, 21}, "Sign Up",
                    QT_TRANSLATE_NOOP("quorvin", "Sign Up, slim"), true, Place::Below},
                {RadioButton21, {Image17, "Image17"}, {104, 21}, "Subscribe Now",
                    QT_TRANSLATE_NOOP("quorvin", "Subscribe Now"), false, Place::Below},
                {RadioButton22, {Image18, "Image18"}, {84, 23}, "Join Today",
                    QT_TRANSLATE_NOOP("quorvin", "Join Today"), true, Place::Below},
            },
        },
        RadioButton10, {Edit7, "Edit7"});
    ComboBox4 = addCurrencyRow(column, "ComboBox4", {Edit8, Edit10, Edit12});
    column->addStretch(1);

    addBottomRow(column, {CheckBox4, "CheckBox4"}, {Button5, "Button5"}, {Button6, "Button6"},
        QT_TRANSLATE_NOOP("quorvin", "Clear"), {Button15, "Button15"},
        QT_TRANSLATE_NOOP("quorvin", "Get Resale Rights!"));

    // Each billing period gives three entries in a row, amount, length and unit: Edit8, Edit9,
    // ComboBox1 for the first trial. GroupBox7 stands for the whole image choice, and the two
    // colour buttons share one entry. The sequence differs from the tab order, which has Edit5 and
    // Edit6 in the same place but ComboBox4 before CheckBox4.
    bindFields({Edit1, Edit2, Edit3, Edit8, Edit9, ComboBox1, Edit10, Edit11, ComboBox2, Edit12,
        Edit13, ComboBox3, CheckBox1, Edit14, {RadioButton19, RadioButton20}, Edit5, Edit6,
        GroupBox7, Edit7, CheckBox4, ComboBox4});

    // The e-mail field, the groups from top to bottom, the bottom row, then the other buttons.
    platform::chainTabOrder({Edit1, Edit2, Edit3, Edit8, Edit9, ComboBox1, Edit10, Edit11,
        ComboBox2, Edit12, Edit13, ComboBox3, CheckBox1, Edit14, RadioButton19, RadioButton20,
        Edit5, Edit6, RadioButton11, RadioButton12, RadioButton13, RadioButton14, RadioButton15,
        RadioButton18, RadioButton16, RadioButton17, RadioButton21, RadioButton22, RadioButton10,
        Edit7, ComboBox4, CheckBox4, Button5, Button6, Button1, Button2, Button11, Button15});

    makeDefaultButton(this, Button5);
    // Names do not pair up throughout: Button15, "Get Resale Rights!", runs Button13Click.
    connectHandlers<SubscriptionTab>({{Button1, &SubscriptionTab::Button1Click},
        {Button2, &SubscriptionTab::Button2Click}, {Button5, &SubscriptionTab::Button5Click},
        {Button6, &SubscriptionTab::Button6Click}, {Button11, &SubscriptionTab::Button11Click},
        {Button15, &SubscriptionTab::Button13Click}});
}

void SubscriptionTab::addItemDetails(QVBoxLayout* column)
{
    // "Item Details": the name across the width; the reference and "Cancel Subscription" under it.
    GroupBox5 = groupBox(this, "GroupBox5", QT_TRANSLATE_NOOP("quorvin", "Item Details"));
    {
        auto* grid = new QGridLayout(GroupBox5);
        compact(grid);
        Edit2 = lineEdit(GroupBox5, "Edit2");
        Edit3 = lineEdit(GroupBox5, "Edit3");
        Button11 = pushButton(
            GroupBox5, "Button11", QT_TRANSLATE_NOOP("quorvin", "Cancel Subscription"));
        Button11->setFixedWidth(121);
        grid->addWidget(
            label(GroupBox5, QT_TRANSLATE_NOOP("quorvin", "Subscription Name:"), Edit2), 0, 0);
        grid->addWidget(Edit2, 0, 1, 1, 3);
        grid->addWidget(
            label(GroupBox5, QT_TRANSLATE_NOOP("quorvin", "Reference ID #:"), Edit3), 1, 0);
        grid->addWidget(Edit3, 1, 1);
        grid->addWidget(Button11, 1, 3);
        // Columns 1 and 2 share the spare width equally, while the captions and the button get no
        // stretch. Edit2 spans columns 1 to 3; Edit3 fills only column 1, so the empty column 2
        // leaves a gap before the button.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
    }
    column->addWidget(GroupBox5);
}

void SubscriptionTab::addBillingGroup(QVBoxLayout* column)
{
    // "Other": the billing columns, then the payment limit and the order page's colour. On this
    // page it stands before "Return URLs".
    GroupBox8 = groupBox(this, "GroupBox8", QT_TRANSLATE_NOOP("quorvin", "Other"));
    {
        auto* box = new QVBoxLayout(GroupBox8);
        compact(box);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(2);
        // One column per billing period: heading, amount, and length with its unit beside it.
        struct Billing
        {
            // Kept as source text, not translated here, because the loop passes it both to
            // translate() for the spoken names and to label() for the visible heading.
            const char* heading;
            bool bold;
            const char* lengthLabel;
            // Holds a reference to the member pointer, not a copy of it. That is why the loop can
            // assign through a const Billing and have Edit8 and the others set afterwards.
            Field<QLineEdit> amount;
            Field<QLineEdit> length;
            Field<QComboBox> unit;
        };
        const Billing columns[] = {
            {QT_TRANSLATE_NOOP("quorvin", "Trial Period 1"), false,
                QT_TRANSLATE_NOOP("quorvin", "Lasts:"), {Edit8, "Edit8"}, {Edit9, "Edit9"},
                {ComboBox1, "ComboBox1"}},
            {QT_TRANSLATE_NOOP("quorvin", "Trial Period 2"), false,
                QT_TRANSLATE_NOOP("quorvin", "Lasts:"), {Edit10, "Edit10"}, {Edit11, "Edit11"},
                {ComboBox2, "ComboBox2"}},
            {QT_TRANSLATE_NOOP("quorvin", "Recurring Billing Cycle"), true,
                QT_TRANSLATE_NOOP("quorvin", "Every:"), {Edit12, "Edit12"}, {Edit13, "Edit13"},
                {ComboBox3, "ComboBox3"}},
        };
        // First grid column of the current period; each period takes three, so left runs 0, 3, 6.
        // For "Trial Period 2" the heading spans columns 3 to 5, the captions stand in 3, the
        // amount spans 4 and 5, the length is in 4 and the unit in 5.
        int left = 0;
        for (const Billing& billing : columns) {
            QLineEdit* amount = billing.amount.widget = lineEdit(GroupBox8, billing.amount.name);
            QLineEdit* length = billing.length.widget = lineEdit(GroupBox8, billing.length.name);
            QComboBox* unit = billing.unit.widget = unitList(GroupBox8, billing.unit.name);
            length->setFixedWidth(32);
            // The three columns share their captions; a screen reader hears the column too.
            const QString column
                = QCoreApplication::translate("quorvin", billing.heading) + QStringLiteral(", ");
            // Inside the loop, column is the heading text and hides the layout parameter of the
            // same name. Untranslated, the first amount is announced as "Trial Period 1, Bill: $".
            amount->setAccessibleName(column + QCoreApplication::translate("quorvin", "Bill: $"));
            length->setAccessibleName(
                column + QCoreApplication::translate("quorvin", billing.lengthLabel));
            unit->setAccessibleName(column + QCoreApplication::translate("quorvin", "unit"));
            // The drop-down list is a widget of its own and does not take over the name given to
            // the combo box.
            unit->view()->setAccessibleName(
                column + QCoreApplication::translate("quorvin", "units"));
            auto* heading = label(GroupBox8, billing.heading);
            if (billing.bold) {
                // The label's own font is copied and changed, so its family and size stay as they
                // were.
                QFont font = heading->font();
                font.setBold(true);
                heading->setFont(font);
            }
            grid->addWidget(heading, 0, left, 1, 3);
            grid->addWidget(
                label(GroupBox8, QT_TRANSLATE_NOOP("quorvin", "Bill: $"), amount), 1, left);
            grid->addWidget(amount, 1, left + 1, 1, 2);
            grid->addWidget(label(GroupBox8, billing.lengthLabel, length), 2, left);
            grid->addWidget(length, 2, left + 1);
            grid->addWidget(unit, 2, left + 2);
            left += 3;
        }
        // The grid was made without a parent; adding it to the box layout hands over its ownership
        // and puts its widgets into GroupBox8.
        box->addLayout(grid);

        auto* row = new QHBoxLayout;
        CheckBox1 = checkBox(GroupBox8, "CheckBox1",
            QT_TRANSLATE_NOOP("quorvin", "Stop after a certain # of payments:"));
        Edit14 = lineEdit(GroupBox8, "Edit14");
        Edit14->setFixedWidth(40);
        // The visible caption belongs to CheckBox1, so the number field needs a spoken name of its
        // own.
        Edit14->setAccessibleName(
            QCoreApplication::translate("quorvin", "Number of payments to stop after"));
        // Sets both radio button pointers and returns the caption for them, so it has to run
        // before the row is filled. The caption and the buttons are placed here, after the
        // stretch, which pushes them to the far end of the row.
        QLabel* colour = makeBackgroundPair(GroupBox8, {RadioButton19, "RadioButton19"},
            QT_TRANSLATE_NOOP("quorvin", "White"), {RadioButton20, "RadioButton20"},
            QT_TRANSLATE_NOOP("quorvin", "Black"));
        row->addWidget(CheckBox1);
        row->addWidget(Edit14);
        row->addStretch(1);
        row->addWidget(colour);
        row->addWidget(RadioButton19);
        row->addWidget(RadioButton20);
        box->addLayout(row);
    }
    // The loop's text variable is out of scope again, so column is the page's layout here.
    column->addWidget(GroupBox8);
}

} // namespace generator_ui
