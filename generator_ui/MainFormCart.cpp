/*
 * Builds the cart page of the generator window and moves its contents between the controls and a
 * buttons::CartPage record. buildCartPage stores the controls in members of the form, and the
 * other methods work through those members, so it has to run before any of them. readCartPage and
 * writeCartPage mirror each other and are the path between screen and record: Make Button reads a
 * record and turns it into markup for showResult, and Clear writes a prepared record back. The
 * Save and Load handlers connected here are defined in MainFormFiles.cpp and use the same pair.
 */
#include "generator_ui/MainForm.h"

#include "generator_ui/ButtonPicture.h"
#include "generator_ui/DefaultButton.h"
#include "generator_ui/PageWidgets.h"

#include "buttons/CartMarkup.h"
#include "platform/Desktop.h"
#include "platform/HandlerGuard.h"
#include "platform/Text.h"

#include <QCheckBox>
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

// Works from top to bottom of the page, then fills the controls, sets the tab order and connects
// the buttons, as those last steps need the controls to exist. A further field has to be added in
// four places: its creation here, the tab order list, readCartPage and writeCartPage.
void TMainForm::buildCartPage()
{
    using namespace pagewidgets;
    QWidget* page = TabSheet3;
    auto* column = new QVBoxLayout(page);
    compact(column);

    // Top row: the e-mail address, and the page's Save and Load at the right.
    auto* top = new QHBoxLayout;
    // The field is created before its label because the label call takes the field's pointer. The
    // stretch of 1 gives the field the spare width of the row, while the label and the two buttons
    // keep their own.
    Edit4 = lineEdit(page, "Edit4");
    top->addWidget(label(page, "quorvin Email Address:", Edit4));
    top->addWidget(Edit4, 1);
    Button7 = pushButton(page, "Button7", "Save");
    Button8 = pushButton(page, "Button8", "Load");
    top->addWidget(Button7);
    top->addWidget(Button8);
    column->addLayout(top);

    // "Item Details": the name across the width; the number at the left, the price at the right.
    GroupBox9 = groupBox(page, "GroupBox9", "Item Details");
    {
        auto* grid = new QGridLayout(GroupBox9);
        compact(grid);
        Edit15 = lineEdit(GroupBox9, "Edit15");
        Edit16 = lineEdit(GroupBox9, "Edit16");
        Edit17 = lineEdit(GroupBox9, "Edit17");
        grid->addWidget(label(GroupBox9, "Item Name/Service:", Edit15), 0, 0);
        // Spans columns 1 to 3, so the name reaches across both fields of the row below and the
        // price label between them.
        grid->addWidget(Edit15, 0, 1, 1, 3);
        grid->addWidget(label(GroupBox9, "Item ID / Number:", Edit16), 1, 0);
        grid->addWidget(Edit16, 1, 1);
        grid->addWidget(label(GroupBox9, "Price of Item / Service:", Edit17), 1, 2);
        grid->addWidget(Edit17, 1, 3);
        // Only the two field columns stretch, and by equal shares: of 100 spare pixels the number
        // and the price get 50 each, and the labels in columns 0 and 2 get none.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
    }
    column->addWidget(GroupBox9);

    // "Return URLs".
    GroupBox10 = groupBox(page, "GroupBox10", "Return URLs");
    {
        auto* grid = new QGridLayout(GroupBox10);
        compact(grid);
        Edit18 = lineEdit(GroupBox10, "Edit18");
        Edit19 = lineEdit(GroupBox10, "Edit19");
        // The note spans both columns; in column 0 alone it would widen the label column and push
        // the two address fields to the right.
        grid->addWidget(label(GroupBox10, ReturnUrlsNote), 0, 0, 1, 2);
        grid->addWidget(label(GroupBox10, "Success URL:", Edit18), 1, 0);
        grid->addWidget(Edit18, 1, 1);
        grid->addWidget(label(GroupBox10, "Cancelled URL:", Edit19), 2, 0);
        grid->addWidget(Edit19, 2, 1);
    }
    column->addWidget(GroupBox10);

    // "Website Button": four presets in the first row, one with a larger picture in the second.
    // All choices are children of the group, so they are one exclusive group.
    GroupBox11 = groupBox(page, "GroupBox11", "Website Button");
    {
        QWidget* g = GroupBox11;
        auto* box = new QVBoxLayout(g);
        compact(box);
        box->addWidget(label(g, ImagePrompt));

        // The parent passed here decides which buttons exclude each other, not the row they are
        // laid out in. RadioButton23 further down has the same parent, so choosing the own image
        // clears a preset and the other way round.
        RadioButton24 = radioButton(g, "RadioButton24");
        RadioButton25 = radioButton(g, "RadioButton25");
        RadioButton26 = radioButton(g, "RadioButton26");
        RadioButton27 = radioButton(g, "RadioButton27");
        RadioButton31 = radioButton(g, "RadioButton31");
        const ButtonPictureStyle blue{
            QColor(0xD8, 0xE8, 0xFF), QColor(0x6E, 0x9C, 0xE0), QColor(0x10, 0x24, 0x52)};
        // Fixes the parent and converts the caption, so that each picture below needs only its
        // name, size, text and, for the blue ones, a style.
        const auto picture = [g](const char* name, QSize size, const char* caption,
                                 const ButtonPictureStyle& style = ButtonPictureStyle()) {
            return previewPicture(g, name, size, QString::fromLatin1(caption), style);
        };
        Image19 = picture("Image19", QSize(87, 23), "Add to Cart");
        Image20 = picture("Image20", QSize(106, 24), "Add to Cart", blue);
        Image22 = picture("Image22", QSize(70, 35), "Add to\nCart");
        Image23 = picture("Image23", QSize(90, 23), "Add to Cart", blue);
        Image21 = picture("Image21", QSize(150, 52), "Add to Cart\nfast, free and secure");

        auto* first = new QHBoxLayout;
        // The picture numbers do not run parallel to the radio button numbers, so this list is
        // what puts each picture beside its choice: RadioButton26 stands by Image22, not Image21.
        // The first pair is written out to give the list its element type, which the bare braces
        // after it take on. Inside the loop the name picture means the label and hides the lambda.
        for (auto [radio, picture] : {std::pair{RadioButton24, Image19}, {RadioButton25, Image20},
                 {RadioButton26, Image22}, {RadioButton27, Image23}}) {
            first->addWidget(radio);
            first->addWidget(picture);
            // An equal stretch after each preset spreads the four over the row and keeps each
            // picture next to its own radio button.
            first->addStretch(1);
        }
        box->addLayout(first);

        auto* second = new QHBoxLayout;
        second->addWidget(RadioButton31);
        second->addWidget(Image21);
        second->addStretch(1);
        box->addLayout(second);

        // The address in Edit20 is read and written whichever image is chosen, so it is kept while
        // a preset is selected.
        RadioButton23 = radioButton(g, "RadioButton23", OwnImageCaption);
        Edit20 = lineEdit(g, "Edit20");
        box->addWidget(RadioButton23);
        box->addWidget(Edit20);
    }
    column->addWidget(GroupBox11);

    // "Other": the two flags with the note's title beside the second, and the order page's colour.
    GroupBox12 = groupBox(page, "GroupBox12", "Other");
    {
        auto* grid = new QGridLayout(GroupBox12);
        compact(grid);
        CheckBox2 = checkBox(GroupBox12, "CheckBox2", "Collect shipping details from the buyers");
        CheckBox5 = checkBox(
            GroupBox12, "CheckBox5", "Allow buyer to include a note with their purchase");
        Edit21 = lineEdit(GroupBox12, "Edit21");
        // These two have GroupBox12 as their parent and so form a second exclusive group,
        // independent of the image choice in GroupBox11.
        RadioButton32 = radioButton(GroupBox12, "RadioButton32", "White Background");
        RadioButton33 = radioButton(GroupBox12, "RadioButton33", "Black Background");
        grid->addWidget(CheckBox2, 0, 0, 1, 3);
        grid->addWidget(CheckBox5, 1, 0);
        grid->addWidget(label(GroupBox12, "Title:", Edit21), 1, 1);
        grid->addWidget(Edit21, 1, 2);
        grid->addWidget(label(GroupBox12, "Order Page Color..."), 0, 3);
        grid->addWidget(RadioButton32, 1, 3);
        grid->addWidget(RadioButton33, 2, 3);
        // Column 2 holds only the note's title field, so that field takes the spare width.
        // CheckBox2 spans columns 0 to 2 and does not widen column 0 by itself.
        grid->setColumnStretch(2, 1);
    }
    column->addWidget(GroupBox12);
    // Takes up spare height, which keeps the groups together at the top and the bottom row at the
    // lower edge.
    column->addStretch(1);

    // Bottom row, with "View Cart" at the right.
    auto* bottom = new QHBoxLayout;
    CheckBox6 = checkBox(page, "CheckBox6", "Encrypt Code");
    Button9 = pushButton(page, "Button9", "Make Button");
    Button10 = pushButton(page, "Button10", "Clear Form");
    Button12 = pushButton(page, "Button12", "View Cart");
    bottom->addWidget(CheckBox6);
    bottom->addWidget(Button9);
    bottom->addWidget(Button10);
    bottom->addStretch(1);
    bottom->addWidget(Button12);
    column->addLayout(bottom);

    // Has to come after the last control is created, because writeCartPage goes through the
    // pointers set above. It also leaves one of the two background buttons checked.
    writeCartPage(buttons::CartPage::startUp());

    // The e-mail field, the groups from top to bottom, Save and Load, the bottom row, "View Cart".
    chainTabOrder({Edit4, Edit15, Edit16, Edit17, Edit18, Edit19, RadioButton24, RadioButton25,
        RadioButton26, RadioButton27, RadioButton31, RadioButton23, Edit20, CheckBox2, CheckBox5,
        Edit21, RadioButton32, RadioButton33, Button7, Button8, CheckBox6, Button9, Button10,
        Button12});

    makeDefaultButton(page, Button9);
    // The Save and Load handlers catch nothing themselves; file errors leave them and are left to
    // the guard round the handler.
    platform::connectClick(Button7, desktop_, this, &TMainForm::Button7Click);
    platform::connectClick(Button8, desktop_, this, &TMainForm::Button8Click);
    platform::connectClick(Button9, desktop_, this, &TMainForm::Button9Click);
    platform::connectClick(Button10, desktop_, this, &TMainForm::Button10Click);
    platform::connectClick(Button12, desktop_, this, &TMainForm::Button12Click);
}

// Takes a snapshot of the page without changing it. Make Button and Save use it directly, and Load
// passes it to the file loader as the current page. Texts are converted but not interpreted here:
// a price typed as 9.99 stays text.
buttons::CartPage TMainForm::readCartPage() const
{
    buttons::CartPage page;
    page.email = toAnsi(Edit4->text());
    page.name = toAnsi(Edit15->text());
    page.number = toAnsi(Edit16->text());
    page.price = toAnsi(Edit17->text());
    page.success = toAnsi(Edit18->text());
    page.cancelled = toAnsi(Edit19->text());
    // The choice is looked up in the cart's own list of images, since the other pages have image
    // buttons of their own on the same form.
    page.image = selectedImage(buttons::cartImages());
    page.ownUrl = toAnsi(Edit20->text());
    page.shipping = CheckBox2->isChecked();
    page.includeNote = CheckBox5->isChecked();
    page.noteTitle = toAnsi(Edit21->text());
    // White is the fallback: it results whenever the black button is not checked, even if neither
    // were.
    page.background
        = RadioButton33->isChecked() ? buttons::Background::Black : buttons::Background::White;
    page.encrypt = CheckBox6->isChecked();
    return page;
}

// Counterpart of readCartPage, used at start-up, by Clear and after a file was accepted. Values on
// the page are overwritten without asking. For the background only the wanted button is checked;
// the exclusive group unchecks the other.
void TMainForm::writeCartPage(const buttons::CartPage& page)
{
    Edit4->setText(fromAnsi(page.email));
    Edit15->setText(fromAnsi(page.name));
    Edit16->setText(fromAnsi(page.number));
    Edit17->setText(fromAnsi(page.price));
    Edit18->setText(fromAnsi(page.success));
    Edit19->setText(fromAnsi(page.cancelled));
    selectImage(page.image);
    Edit20->setText(fromAnsi(page.ownUrl));
    CheckBox2->setChecked(page.shipping);
    CheckBox5->setChecked(page.includeNote);
    Edit21->setText(fromAnsi(page.noteTitle));
    (page.background == buttons::Background::Black ? RadioButton33 : RadioButton32)
        ->setChecked(true);
    CheckBox6->setChecked(page.encrypt);
}

void TMainForm::Button9Click()
{
    // One snapshot serves both arguments below, so the markup and the encrypt flag belong to the
    // same state of the page.
    const buttons::CartPage page = readCartPage();
    showResult(buttons::BuildCartMarkup(page), page.encrypt);
}

// Clearing writes a whole record instead of emptying fields one by one, so choices and check boxes
// are reset along with the texts. The record comes from cleared(), separate from the startUp()
// used when the page is built.
void TMainForm::Button10Click()
{
    writeCartPage(buttons::CartPage::cleared());
}

// Needs only the e-mail address, taken from Edit4 as it stands at the click; the rest of the page
// plays no part in the link.
void TMainForm::Button12Click()
{
    // The box only shows the link for copying; whatever the user answers is of no use.
    desktop_.inputBox(this, QStringLiteral("View Cart"),
        QStringLiteral("Send people to this link so they can view their shopping cart:"),
        fromAnsi(buttons::ViewCartLink(toAnsi(Edit4->text()))));
}
