// The page "Single Item Generator": its controls, reading and writing its record, Make Button
// and Clear. Save and Load live with the other pages' in MainFormFiles.cpp.

#include "generator_ui/MainForm.h"

#include "generator_ui/ButtonPicture.h"
#include "generator_ui/DefaultButton.h"
#include "generator_ui/PageWidgets.h"

#include "buttons/SingleItemMarkup.h"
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

#include <utility>

using platform::fromAnsi;
using platform::toAnsi;

// Creates the controls group by group and stores them in the form's members, which reading,
// writing and the click handlers rely on afterwards. The steps at the end depend on that order:
// the start-up record, the tab order and the connections all use pointers set earlier. A further
// field also needs an entry in the tab order list, in readSingleItemPage and in
// writeSingleItemPage.
void TMainForm::buildSingleItemPage()
{
    using namespace pagewidgets;
    QWidget* page = TabSheet1;
    auto* column = new QVBoxLayout(page);
    compact(column);

    // Top row: the e-mail address, and the page's Save and Load at the right.
    auto* top = new QHBoxLayout;
    // Created before the label that takes its pointer. Save and Load are created next but come
    // late in the tab order, which is set explicitly below.
    Email = lineEdit(page, "Email");
    SaveButton = pushButton(page, "SaveButton", "Save");
    LoadButton = pushButton(page, "LoadButton", "Load");
    top->addWidget(label(page, "quorvin Email Address:", Email));
    top->addWidget(Email, 1);
    top->addWidget(SaveButton);
    top->addWidget(LoadButton);
    column->addLayout(top);

    // "Item Details": the name across the width; the number at the left and the price at the
    // right under it.
    GroupBox1 = groupBox(page, "GroupBox1", "Item Details");
    {
        auto* grid = new QGridLayout(GroupBox1);
        compact(grid);
        Name = lineEdit(GroupBox1, "Name");
        Number = lineEdit(GroupBox1, "Number");
        Price = lineEdit(GroupBox1, "Price");
        grid->addWidget(label(GroupBox1, "Item Name/Service:", Name), 0, 0);
        // One row and three columns wide, so the name ends flush with the price field in column 3
        // of the next row.
        grid->addWidget(Name, 0, 1, 1, 3);
        grid->addWidget(label(GroupBox1, "Item ID / Number:", Number), 1, 0);
        grid->addWidget(Number, 1, 1);
        grid->addWidget(label(GroupBox1, "Price of Item / Service:", Price), 1, 2);
        grid->addWidget(Price, 1, 3);
        // Number and price share the spare width equally, since both their columns have a stretch
        // of 1 and the label columns have none.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
    }
    column->addWidget(GroupBox1);

    // "Return URLs".
    GroupBox2 = groupBox(page, "GroupBox2", "Return URLs");
    {
        auto* grid = new QGridLayout(GroupBox2);
        compact(grid);
        Success = lineEdit(GroupBox2, "Success");
        Cancelled = lineEdit(GroupBox2, "Cancelled");
        QLabel* note = label(GroupBox2, ReturnUrlsNote);
        // Without wrapping, the note's full length on one line would count towards the least width
        // of the group and so of the page. With it the text breaks to fit the two columns it
        // spans.
        note->setWordWrap(true);
        grid->addWidget(note, 0, 0, 1, 2);
        grid->addWidget(label(GroupBox2, "Success URL:", Success), 1, 0);
        grid->addWidget(Success, 1, 1);
        grid->addWidget(label(GroupBox2, "Cancelled URL:", Cancelled), 2, 0);
        grid->addWidget(Cancelled, 2, 1);
    }
    column->addWidget(GroupBox2);

    // "Website Button": five presets, then three, each picture just right of its radio button;
    // the own image and its address below. All choices are children of the group box, which
    // makes them one exclusive group.
    GroupBox3 = groupBox(page, "GroupBox3", "Website Button");
    {
        QWidget* g = GroupBox3;
        auto* box = new QVBoxLayout(g);
        compact(box);
        box->addWidget(label(g, ImagePrompt));

        // Colours shared by the blue previews; pictures created without a style argument use the
        // default of previewPicture.
        const ButtonPictureStyle blue{
            QColor(0xD8, 0xE8, 0xFF), QColor(0x6E, 0x9C, 0xE0), QColor(0x10, 0x24, 0x52)};
        // All nine image choices, including RadioButton9 below, must keep the same parent. Qt
        // makes radio buttons exclusive among siblings, so one given another parent could stay
        // checked beside a preset.
        RadioButton1 = radioButton(g, "RadioButton1");
        RadioButton2 = radioButton(g, "RadioButton2");
        RadioButton3 = radioButton(g, "RadioButton3");
        RadioButton4 = radioButton(g, "RadioButton4");
        RadioButton5 = radioButton(g, "RadioButton5");
        RadioButton6 = radioButton(g, "RadioButton6");
        RadioButton7 = radioButton(g, "RadioButton7");
        RadioButton8 = radioButton(g, "RadioButton8");
        // The order of creation has no bearing on the layout; the two row calls further down
        // decide which radio button each picture stands by.
        Image1 = previewPicture(g, "Image1", QSize(68, 23), QStringLiteral("Buy Now"));
        Image3 = previewPicture(g, "Image3", QSize(62, 31), QStringLiteral("Buy Now"), blue);
        Image4 = previewPicture(g, "Image4", QSize(62, 31), QStringLiteral("Pay Now"));
        Image5 = previewPicture(g, "Image5", QSize(62, 31), QStringLiteral("Buy Now\nquorvin"));
        Image6 = previewPicture(g, "Image6", QSize(72, 23), QStringLiteral("Click Here"), blue);
        Image2 = previewPicture(g, "Image2", QSize(73, 44), QStringLiteral("Buy Now\nall cards"));
        Image7 = previewPicture(
            g, "Image7", QSize(150, 52), QStringLiteral("Buy Now\nfast, free and secure"));
        Image8 = previewPicture(
            g, "Image8", QSize(150, 52), QStringLiteral("Pay Now\nwith quorvin"), blue);

        // Lays out one line of presets and appends it to the group's layout, which then owns it.
        // The parameter type is spelled out so that the calls can pass plain braced pairs.
        const auto row = [box](std::initializer_list<std::pair<QRadioButton*, QLabel*>> presets) {
            auto* line = new QHBoxLayout;
            // The default spacing is switched off so that the gap between a radio button and its
            // picture is exactly the 2 pixels added in the loop.
            line->setSpacing(0);
            for (auto [radio, picture] : presets) {
                line->addWidget(radio);
                line->addSpacing(2);
                line->addWidget(picture, 0, Qt::AlignVCenter);
                // The spare width goes behind each picture, never between it and its button, so a
                // pair stays together however wide the window is.
                line->addStretch(1);
            }
            box->addLayout(line);
        };
        // Picture and button numbers differ from the second pair on: RadioButton2 goes with
        // Image3, and Image2 comes only in the next row, with RadioButton6. A changed pairing here
        // would show the user a picture other than the one that stood for that choice.
        row({{RadioButton1, Image1}, {RadioButton2, Image3}, {RadioButton3, Image4},
            {RadioButton4, Image5}, {RadioButton5, Image6}});
        row({{RadioButton6, Image2}, {RadioButton7, Image7}, {RadioButton8, Image8}});

        RadioButton9 = radioButton(g, "RadioButton9", OwnImageCaption);
        // Its text is kept apart from the choice: readSingleItemPage takes the address even while
        // a preset is selected.
        OwnURL = lineEdit(g, "OwnURL");
        box->addWidget(RadioButton9);
        box->addWidget(OwnURL);
    }
    column->addWidget(GroupBox3);

    // "Other": the three flags one under the other, the note's title right of its flag, and the
    // order page's colour at the right.
    GroupBox4 = groupBox(page, "GroupBox4", "Other");
    {
        QWidget* g = GroupBox4;
        auto* grid = new QGridLayout(g);
        compact(grid);
        // Comes after compact so that this value is the one in force for the rows of this group.
        grid->setVerticalSpacing(1);
        Shipping = checkBox(g, "Shipping", "Collect shipping details from the buyers");
        Multiple = checkBox(g, "Multiple", "Allow buyers to purchase more than one of this item");
        IncludeNote
            = checkBox(g, "IncludeNote", "Allow buyer to include a note with their purchase");
        NoteTitle = lineEdit(g, "NoteTitle");
        // Being children of GroupBox4, the two colours exclude each other but not the image
        // choices in GroupBox3.
        White = radioButton(g, "White", "White Background");
        Black = radioButton(g, "Black", "Black Background");
        grid->addWidget(Shipping, 0, 0);
        // Spans columns 0 to 2, so its long caption can run over the title label and field columns
        // instead of widening column 0 by its full length.
        grid->addWidget(Multiple, 1, 0, 1, 3);
        grid->addWidget(IncludeNote, 2, 0);
        grid->addWidget(label(g, "Title:", NoteTitle), 2, 1);
        grid->addWidget(NoteTitle, 2, 2);
        grid->addWidget(label(g, "Order Page Color..."), 0, 3);
        grid->addWidget(White, 1, 3);
        grid->addWidget(Black, 2, 3);
        // Gives the spare width to the note's title; the flags and the colour column stay as wide
        // as their contents need.
        grid->setColumnStretch(2, 1);
    }
    column->addWidget(GroupBox4);
    // Absorbs spare height, so a taller window does not pull the groups apart.
    column->addStretch(1);

    // Bottom row.
    auto* bottom = new QHBoxLayout;
    Encrypt = checkBox(page, "Encrypt", "Encrypt Code");
    MakeButton = pushButton(page, "MakeButton", "Make Button");
    ClearButton = pushButton(page, "ClearButton", "Clear");
    Button13 = pushButton(page, "Button13", "Get Resale Rights!");
    bottom->addWidget(Encrypt);
    bottom->addWidget(MakeButton);
    bottom->addWidget(ClearButton);
    bottom->addStretch(1);
    bottom->addWidget(Button13);
    column->addLayout(bottom);

    // Uses the same path as Clear and Load, so the page starts from a record and not from the
    // defaults of the controls. Any control missing at this point would be reached through an
    // unset pointer.
    writeSingleItemPage(buttons::SingleItemPage::startUp());

    // The e-mail field, the groups from top to bottom, the bottom row, then Save, Load and the
    // remaining button.
    chainTabOrder({Email, Name, Number, Price, Success, Cancelled, RadioButton1, RadioButton2,
        RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8,
        RadioButton9, OwnURL, Shipping, Multiple, IncludeNote, NoteTitle, White, Black, Encrypt,
        MakeButton, ClearButton, SaveButton, LoadButton, Button13});

    // Ties MakeButton to this page; the other pages make the same call with their own page and
    // button.
    makeDefaultButton(page, MakeButton);
    platform::connectClick(SaveButton, desktop_, this, &TMainForm::SaveButtonClick);
    platform::connectClick(LoadButton, desktop_, this, &TMainForm::LoadButtonClick);
    platform::connectClick(MakeButton, desktop_, this, &TMainForm::MakeButtonClick);
    platform::connectClick(ClearButton, desktop_, this, &TMainForm::ClearButtonClick);
    // The subscription page connects its Button15 to this same handler, so a change to
    // Button13Click affects both pages.
    platform::connectClick(Button13, desktop_, this, &TMainForm::Button13Click);
}

// Collects the page into a record for Make Button, for Save and, as the current state, for Load.
// It changes no control, so it can be called at any time after the page is built.
buttons::SingleItemPage TMainForm::readSingleItemPage() const
{
    buttons::SingleItemPage page;
    page.email = toAnsi(Email->text());
    page.name = toAnsi(Name->text());
    page.number = toAnsi(Number->text());
    page.price = toAnsi(Price->text());
    page.success = toAnsi(Success->text());
    page.cancelled = toAnsi(Cancelled->text());
    // Passing this page's image list limits the search to its nine choices, although the other
    // pages' radio buttons are members of the same form.
    page.image = selectedImage(buttons::singleItemImages());
    page.ownUrl = toAnsi(OwnURL->text());
    page.shipping = Shipping->isChecked();
    page.multiple = Multiple->isChecked();
    page.includeNote = IncludeNote->isChecked();
    page.noteTitle = toAnsi(NoteTitle->text());
    // Only a checked Black gives black; any other state of the pair is read as white.
    page.background = Black->isChecked() ? buttons::Background::Black : buttons::Background::White;
    page.encrypt = Encrypt->isChecked();
    return page;
}

// Puts a record on the page, replacing what was there. It takes the fields in the same order as
// readSingleItemPage, which makes a field left out of one of them easy to spot.
void TMainForm::writeSingleItemPage(const buttons::SingleItemPage& page)
{
    Email->setText(fromAnsi(page.email));
    Name->setText(fromAnsi(page.name));
    Number->setText(fromAnsi(page.number));
    Price->setText(fromAnsi(page.price));
    Success->setText(fromAnsi(page.success));
    Cancelled->setText(fromAnsi(page.cancelled));
    // Selecting one image is enough, as the exclusive group clears the former choice. The same
    // holds for the background below, where just one button is set.
    selectImage(page.image);
    OwnURL->setText(fromAnsi(page.ownUrl));
    Shipping->setChecked(page.shipping);
    Multiple->setChecked(page.multiple);
    IncludeNote->setChecked(page.includeNote);
    NoteTitle->setText(fromAnsi(page.noteTitle));
    (page.background == buttons::Background::Black ? Black : White)->setChecked(true);
    Encrypt->setChecked(page.encrypt);
}

void TMainForm::MakeButtonClick()
{
    // The page is read once, so the flag passed to showResult matches the record the markup was
    // built from.
    const buttons::SingleItemPage page = readSingleItemPage();
    showResult(buttons::BuildSingleItemMarkup(page), page.encrypt);
}

// Resets by writing the cleared() record, so the e-mail address, the choices and the flags are
// replaced too, and nothing is asked first.
void TMainForm::ClearButtonClick()
{
    writeSingleItemPage(buttons::SingleItemPage::cleared());
}
