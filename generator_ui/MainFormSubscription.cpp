/*
 * Builds the subscription page of the generator window and converts between its controls and a
 * buttons::SubscriptionPage record. buildSubscriptionPage comes first, since it sets the form's
 * members that reading, writing and the handlers go through. Period units pass through a drop-down
 * list whose item index stands for the enum value: unitList fills the list, unitOf turns the index
 * back, and writeSubscriptionPage selects by position. Make Button reads a record and hands its
 * markup to showResult, and Clear writes a prepared one. Save and Load use the same read and write
 * methods from MainFormFiles.cpp.
 */
#include "generator_ui/MainForm.h"

#include "generator_ui/ButtonPicture.h"
#include "generator_ui/DefaultButton.h"
#include "generator_ui/PageWidgets.h"

#include "buttons/SubscriptionMarkup.h"
#include "platform/Desktop.h"
#include "platform/HandlerGuard.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::fromAnsi;
using platform::toAnsi;

namespace {

// A period-unit list: pick only, no typing, the blank item selected as at start-up.
QComboBox* unitList(QWidget* parent, const char* name)
{
    // The parent owns the list, so nothing has to delete it.
    auto* list = pagewidgets::named(new QComboBox(parent), name);
    list->setEditable(false);
    // The items go in by the order of PeriodUnitItems, and unitOf later casts the index straight
    // to a PeriodUnit. The two orders must therefore agree: swapping two items without the enum
    // would make the page read the wrong unit.
    for (std::string_view item : buttons::PeriodUnitItems)
        list->addItem(fromAnsi(item));
    // Uses the same position mapping as writeSubscriptionPage, so the list agrees with the enum
    // before a record is written to it.
    list->setCurrentIndex(buttons::position(buttons::PeriodUnit::Blank));
    return list;
}

// Turns the selected index back into a unit. Qt reports -1 when nothing is selected, and that must
// not be cast, so it becomes None. In a list of 5 items, for example, 0 to 4 are cast and -1 gives
// None. None is thus distinct from Blank, which is an item the user can pick.
buttons::PeriodUnit unitOf(const QComboBox* list)
{
    const int at = list->currentIndex();
    return at >= 0 && at < list->count() ? static_cast<buttons::PeriodUnit>(at)
                                         : buttons::PeriodUnit::None;
}

} // namespace

// Lays out the groups in the order they appear, with the billing columns driven by a small table.
// Only when the last control exists does it write the start-up record, chain the tab order and
// connect the clicks. A further field also has to be added to the tab order list and to both the
// read and the write method.
void TMainForm::buildSubscriptionPage()
{
    using namespace pagewidgets;
    QWidget* page = TabSheet2;
    auto* column = new QVBoxLayout(page);
    compact(column);

    // Top row: the e-mail address, and the page's Save and Load at the right.
    auto* top = new QHBoxLayout;
    // The label call takes this pointer, so the field has to exist first.
    Edit1 = lineEdit(page, "Edit1");
    top->addWidget(label(page, "quorvin Email Address:", Edit1));
    top->addWidget(Edit1, 1);
    Button1 = pushButton(page, "Button1", "Save");
    Button2 = pushButton(page, "Button2", "Load");
    top->addWidget(Button1);
    top->addWidget(Button2);
    column->addLayout(top);

    // "Item Details": the name across the width; the reference and "Cancel Subscription" under it.
    GroupBox5 = groupBox(page, "GroupBox5", "Item Details");
    {
        auto* grid = new QGridLayout(GroupBox5);
        compact(grid);
        Edit2 = lineEdit(GroupBox5, "Edit2");
        Edit3 = lineEdit(GroupBox5, "Edit3");
        Button11 = pushButton(GroupBox5, "Button11", "Cancel Subscription");
        // A fixed width keeps the button from filling its grid cell, whatever the width of the
        // page.
        Button11->setFixedWidth(121);
        grid->addWidget(label(GroupBox5, "Subscription Name:", Edit2), 0, 0);
        grid->addWidget(Edit2, 0, 1, 1, 3);
        grid->addWidget(label(GroupBox5, "Reference ID #:", Edit3), 1, 0);
        grid->addWidget(Edit3, 1, 1);
        grid->addWidget(Button11, 1, 3);
        // Columns 1 and 2 share the spare width, but column 2 holds nothing in the second row. The
        // reference field therefore ends about halfway and the button is pushed to the right edge,
        // while the name above spans all three columns.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
    }
    column->addWidget(GroupBox5);

    // "Other": the billing columns, then the payment limit and the order page's colour.
    GroupBox8 = groupBox(page, "GroupBox8", "Other");
    {
        auto* box = new QVBoxLayout(GroupBox8);
        compact(box);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(2);
        // One column per billing period: heading, amount, and length with its unit beside it.
        struct Billing
        {
            const char* heading;
            bool bold;
            const char* lengthLabel;
            // These are references to the form's own pointer members, so an assignment in the loop
            // sets Edit8, ComboBox1 and so on. They are bound before any of these controls exists,
            // so a pointer may be used only after the loop has assigned it.
            QLineEdit*& amount;
            QLineEdit*& length;
            QComboBox*& unit;
            // Object names in the order amount, length, unit. The loop picks them by index, so
            // this order must match the three members above.
            const char* names[3];
        };
        // Each entry pairs members with their object names by hand; the names have to be kept in
        // step with the members they stand beside.
        Billing columns[] = {
            {"Trial Period 1", false, "Lasts:", Edit8, Edit9, ComboBox1,
                {"Edit8", "Edit9", "ComboBox1"}},
            {"Trial Period 2", false, "Lasts:", Edit10, Edit11, ComboBox2,
                {"Edit10", "Edit11", "ComboBox2"}},
            {"Recurring Billing Cycle", true, "Every:", Edit12, Edit13, ComboBox3,
                {"Edit12", "Edit13", "ComboBox3"}},
        };
        // First grid column of the current period. Each period takes three columns, so it runs 0,
        // 3, 6.
        int left = 0;
        for (Billing& billing : columns) {
            // Sets the form's member through the reference. The layout calls below read the same
            // reference and so must come after these three lines.
            billing.amount = lineEdit(GroupBox8, billing.names[0]);
            billing.length = lineEdit(GroupBox8, billing.names[1]);
            billing.unit = unitList(GroupBox8, billing.names[2]);
            billing.length->setFixedWidth(32);
            auto* heading = label(GroupBox8, billing.heading);
            if (billing.bold) {
                // font() returns a copy, so the changed font has to be set back. Starting from the
                // label's own font keeps its family and size and alters only the weight.
                QFont font = heading->font();
                font.setBold(true);
                heading->setFont(font);
            }
            // The heading covers the period's three columns. For the third period, with left at 6,
            // it spans columns 6 to 8, the amount spans 7 and 8, the length sits in 7 and the unit
            // in 8.
            grid->addWidget(heading, 0, left, 1, 3);
            grid->addWidget(label(GroupBox8, "Bill: $", billing.amount), 1, left);
            // Two columns wide so that it covers the same width as the length and the unit
            // together in the row below.
            grid->addWidget(billing.amount, 1, left + 1, 1, 2);
            grid->addWidget(label(GroupBox8, billing.lengthLabel, billing.length), 2, left);
            grid->addWidget(billing.length, 2, left + 1);
            grid->addWidget(billing.unit, 2, left + 2);
            left += 3;
        }
        // The grid was made without a parent; adding it to the group's layout hands over its
        // ownership and places its controls in GroupBox8.
        box->addLayout(grid);

        auto* row = new QHBoxLayout;
        // The flag and the count are separate values. Nothing here ties the state of one to the
        // other, and the record carries both, so a count stays in place while the box is
        // unchecked.
        CheckBox1 = checkBox(GroupBox8, "CheckBox1", "Stop after a certain # of payments:");
        Edit14 = lineEdit(GroupBox8, "Edit14");
        Edit14->setFixedWidth(40);
        // Exclusive between themselves because both are children of GroupBox8; the row they stand
        // in has no influence on that.
        RadioButton19 = radioButton(GroupBox8, "RadioButton19", "White");
        RadioButton20 = radioButton(GroupBox8, "RadioButton20", "Black");
        row->addWidget(CheckBox1);
        row->addWidget(Edit14);
        row->addStretch(1);
        row->addWidget(label(GroupBox8, "Order Page Color..."));
        row->addWidget(RadioButton19);
        row->addWidget(RadioButton20);
        box->addLayout(row);
    }
    column->addWidget(GroupBox8);

    // "Return URLs".
    GroupBox6 = groupBox(page, "GroupBox6", "Return URLs");
    {
        auto* grid = new QGridLayout(GroupBox6);
        compact(grid);
        Edit5 = lineEdit(GroupBox6, "Edit5");
        Edit6 = lineEdit(GroupBox6, "Edit6");
        // Spans both columns so that the note's length does not set the width of the label column.
        grid->addWidget(label(GroupBox6, ReturnUrlsNote), 0, 0, 1, 2);
        grid->addWidget(label(GroupBox6, "Success URL:", Edit5), 1, 0);
        grid->addWidget(Edit5, 1, 1);
        grid->addWidget(label(GroupBox6, "Cancelled URL:", Edit6), 2, 0);
        grid->addWidget(Edit6, 2, 1);
    }
    column->addWidget(GroupBox6);

    // "Website Button": two rows of five presets; in the second row all but the first have their
    // radio button above the picture. All choices are children of the group, so they are one
    // exclusive group.
    GroupBox7 = groupBox(page, "GroupBox7", "Website Button");
    {
        QWidget* g = GroupBox7;
        auto* box = new QVBoxLayout(g);
        compact(box);
        box->addWidget(label(g, ImagePrompt));

        // Created in display order, which is why 18 comes before 16 and the numbers jump to 21 and
        // 22. The tab order list further down follows the same sequence. RadioButton10, the own
        // image, is created later but under the same parent and joins the group.
        RadioButton11 = radioButton(g, "RadioButton11");
        RadioButton12 = radioButton(g, "RadioButton12");
        RadioButton13 = radioButton(g, "RadioButton13");
        RadioButton14 = radioButton(g, "RadioButton14");
        RadioButton15 = radioButton(g, "RadioButton15");
        RadioButton18 = radioButton(g, "RadioButton18");
        RadioButton16 = radioButton(g, "RadioButton16");
        RadioButton17 = radioButton(g, "RadioButton17");
        RadioButton21 = radioButton(g, "RadioButton21");
        RadioButton22 = radioButton(g, "RadioButton22");
        const ButtonPictureStyle blue{
            QColor(0xD8, 0xE8, 0xFF), QColor(0x6E, 0x9C, 0xE0), QColor(0x10, 0x24, 0x52)};
        // Saves repeating the parent and the caption conversion ten times. A picture without a
        // style argument gets the default look, the others the blue one.
        const auto picture = [g](const char* name, QSize size, const char* caption,
                                 const ButtonPictureStyle& style = ButtonPictureStyle()) {
            return previewPicture(g, name, size, QString::fromLatin1(caption), style);
        };
        Image9 = picture("Image9", QSize(73, 44), "Subscribe\nall cards");
        Image10 = picture("Image10", QSize(73, 44), "Pay Now\nall cards", blue);
        Image11 = picture("Image11", QSize(62, 31), "Subscribe");
        Image12 = picture("Image12", QSize(62, 31), "Sign Up", blue);
        Image13 = picture("Image13", QSize(62, 31), "Subscribe\nquorvin");
        Image14 = picture("Image14", QSize(72, 32), "Join Now", blue);
        Image15 = picture("Image15", QSize(76, 23), "Subscribe");
        Image16 = picture("Image16", QSize(76, 21), "Sign Up", blue);
        Image17 = picture("Image17", QSize(104, 21), "Subscribe Now");
        Image18 = picture("Image18", QSize(84, 23), "Join Today", blue);

        auto* first = new QHBoxLayout;
        // Here the numbers differ by two, from RadioButton11 with Image9 to RadioButton15 with
        // Image13. The second row breaks that pattern, so the pairing must be taken from these
        // lists. The first element names the pair type so that the rest can be plain braces.
        for (auto [radio, picture] : {std::pair{RadioButton11, Image9}, {RadioButton12, Image10},
                 {RadioButton13, Image11}, {RadioButton14, Image12}, {RadioButton15, Image13}}) {
            first->addWidget(radio);
            first->addWidget(picture);
            first->addStretch(1);
        }
        box->addLayout(first);

        auto* second = new QHBoxLayout;
        // Stands apart from the loop because its button sits beside the picture, while the loop
        // stacks the button on top.
        second->addWidget(RadioButton18);
        second->addWidget(Image14);
        second->addStretch(1);
        for (auto [radio, picture] : {std::pair{RadioButton16, Image15}, {RadioButton17, Image16},
                 {RadioButton21, Image17}, {RadioButton22, Image18}}) {
            // One small column per preset. Its spacing is zero so that the button touches its
            // picture, and the left alignment puts it over the picture's corner instead of giving
            // it the whole width.
            auto* stacked = new QVBoxLayout;
            stacked->setSpacing(0);
            stacked->addWidget(radio, 0, Qt::AlignLeft);
            stacked->addWidget(picture);
            second->addLayout(stacked);
            // The stretch after each column spreads the presets over the row and leaves the
            // columns themselves no wider than needed.
            second->addStretch(1);
        }
        box->addLayout(second);

        RadioButton10 = radioButton(g, "RadioButton10", OwnImageCaption);
        Edit7 = lineEdit(g, "Edit7");
        box->addWidget(RadioButton10);
        box->addWidget(Edit7);
    }
    column->addWidget(GroupBox7);
    // Collects the spare height above the bottom row, so the groups do not drift apart in a tall
    // window.
    column->addStretch(1);

    // Bottom row.
    auto* bottom = new QHBoxLayout;
    CheckBox4 = checkBox(page, "CheckBox4", "Encrypt Code");
    Button5 = pushButton(page, "Button5", "Make Button");
    Button6 = pushButton(page, "Button6", "Clear");
    Button15 = pushButton(page, "Button15", "Get Resale Rights!");
    bottom->addWidget(CheckBox4);
    bottom->addWidget(Button5);
    bottom->addWidget(Button6);
    bottom->addStretch(1);
    bottom->addWidget(Button15);
    column->addLayout(bottom);

    // Replaces the blank unit set by unitList with the units of the start-up record, and fills the
    // rest in the same way as Clear and Load do. It dereferences the controls created above,
    // including those set through the billing table.
    writeSubscriptionPage(buttons::SubscriptionPage::startUp());

    // The e-mail field, the groups from top to bottom, the bottom row, then the other buttons.
    chainTabOrder({Edit1, Edit2, Edit3, Edit8, Edit9, ComboBox1, Edit10, Edit11, ComboBox2, Edit12,
        Edit13, ComboBox3, CheckBox1, Edit14, RadioButton19, RadioButton20, Edit5, Edit6,
        RadioButton11, RadioButton12, RadioButton13, RadioButton14, RadioButton15, RadioButton18,
        RadioButton16, RadioButton17, RadioButton21, RadioButton22, RadioButton10, Edit7, CheckBox4,
        Button5, Button6, Button1, Button2, Button11, Button15});

    // Names the button of this page; the single item and cart pages each make the same call with
    // theirs.
    makeDefaultButton(page, Button5);
    platform::connectClick(Button1, desktop_, this, &TMainForm::Button1Click);
    platform::connectClick(Button2, desktop_, this, &TMainForm::Button2Click);
    platform::connectClick(Button5, desktop_, this, &TMainForm::Button5Click);
    platform::connectClick(Button6, desktop_, this, &TMainForm::Button6Click);
    platform::connectClick(Button11, desktop_, this, &TMainForm::Button11Click);
    // Button15 has no handler of its own: it shares Button13Click with the button of the same
    // caption on the single item page.
    platform::connectClick(Button15, desktop_, this, &TMainForm::Button13Click);
}

// Gathers the controls into a record and leaves them unchanged. It serves Make Button and Save,
// and gives Load the current page to pass to the file loader.
buttons::SubscriptionPage TMainForm::readSubscriptionPage() const
{
    buttons::SubscriptionPage page;
    page.email = toAnsi(Edit1->text());
    page.name = toAnsi(Edit2->text());
    page.number = toAnsi(Edit3->text());
    page.success = toAnsi(Edit5->text());
    page.cancelled = toAnsi(Edit6->text());
    // Searches only this page's list of images, as the form also holds the image buttons of the
    // other two pages.
    page.image = selectedImage(buttons::subscriptionImages());
    page.ownUrl = toAnsi(Edit7->text());
    // Amounts and lengths are carried as text and not parsed here; only the unit becomes an enum
    // value. An empty amount is thus passed on as empty text, not as zero.
    page.trial1Amount = toAnsi(Edit8->text());
    page.trial1Length = toAnsi(Edit9->text());
    page.trial1Unit = unitOf(ComboBox1);
    page.trial2Amount = toAnsi(Edit10->text());
    page.trial2Length = toAnsi(Edit11->text());
    page.trial2Unit = unitOf(ComboBox2);
    page.regularAmount = toAnsi(Edit12->text());
    page.regularLength = toAnsi(Edit13->text());
    page.regularUnit = unitOf(ComboBox3);
    page.stopAfter = CheckBox1->isChecked();
    page.paymentCount = toAnsi(Edit14->text());
    // Black needs its button checked; everything else counts as white.
    page.background
        = RadioButton20->isChecked() ? buttons::Background::Black : buttons::Background::White;
    page.encrypt = CheckBox4->isChecked();
    return page;
}

// The reverse of readSubscriptionPage: each value goes back to the control it is read from, and
// earlier entries are overwritten. The background needs only one setChecked, because the exclusive
// pair unchecks the other button.
void TMainForm::writeSubscriptionPage(const buttons::SubscriptionPage& page)
{
    Edit1->setText(fromAnsi(page.email));
    Edit2->setText(fromAnsi(page.name));
    Edit3->setText(fromAnsi(page.number));
    Edit5->setText(fromAnsi(page.success));
    Edit6->setText(fromAnsi(page.cancelled));
    selectImage(page.image);
    Edit7->setText(fromAnsi(page.ownUrl));
    Edit8->setText(fromAnsi(page.trial1Amount));
    Edit9->setText(fromAnsi(page.trial1Length));
    // Inverse of the cast in unitOf. An index of -1 clears the selection in Qt, and unitOf then
    // reads the list as None.
    ComboBox1->setCurrentIndex(buttons::position(page.trial1Unit));
    Edit10->setText(fromAnsi(page.trial2Amount));
    Edit11->setText(fromAnsi(page.trial2Length));
    ComboBox2->setCurrentIndex(buttons::position(page.trial2Unit));
    Edit12->setText(fromAnsi(page.regularAmount));
    Edit13->setText(fromAnsi(page.regularLength));
    ComboBox3->setCurrentIndex(buttons::position(page.regularUnit));
    // Written independently of the count that follows, so a record with the flag off can still
    // bring a count along.
    CheckBox1->setChecked(page.stopAfter);
    Edit14->setText(fromAnsi(page.paymentCount));
    (page.background == buttons::Background::Black ? RadioButton20 : RadioButton19)
        ->setChecked(true);
    CheckBox4->setChecked(page.encrypt);
}

void TMainForm::Button5Click()
{
    // Both the markup and the encrypt flag come from this one snapshot.
    const buttons::SubscriptionPage page = readSubscriptionPage();
    showResult(buttons::BuildSubscriptionMarkup(page), page.encrypt);
}

// Clears by writing a complete record, so the three unit lists, the image and the colour are reset
// together with the texts. A new field is covered as soon as writeSubscriptionPage handles it.
void TMainForm::Button6Click()
{
    writeSubscriptionPage(buttons::SubscriptionPage::cleared());
}

// Builds the link from the e-mail address alone, as typed at that moment; the subscription's name
// and reference are not used. The cart page's Button12Click works the same way.
void TMainForm::Button11Click()
{
    // The box only shows the link for copying; whatever the user answers is of no use.
    desktop_.inputBox(this, QStringLiteral("Cancel Subscription"),
        QStringLiteral("Send people to this link so they can cancel their subscription:"),
        fromAnsi(buttons::CancelSubscriptionLink(toAnsi(Edit1->text()))));
}
