/*
 * Builds the single-item page: the constructor creates the controls group by group from top to
 * bottom in one vertical layout and keeps each in its public field. Those fields start out null,
 * so the closing steps, which bind the fields to the page's record, chain the tab order and
 * connect the buttons, have to come after the control they use has been created. The button
 * handlers in the class only pass the click on to commands such as savePage or makeButton.
 */
#include "generator_ui/SingleItemTab.h"

#include "generator_ui/DefaultButton.h"
#include "generator_ui/PageBuilders.h"

#include "platform/TabOrder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace generator_ui {

SingleItemTab::SingleItemTab(PageServices& services, QWidget* parent)
    : ButtonTab(services, parent)
{
    setObjectName(QStringLiteral("TabSheet1"));
    // Constructing the layout with the page as parent installs it there; Qt's parent ownership
    // then deletes the layout and the widgets with the page, so nothing here is deleted by hand.
    auto* column = new QVBoxLayout(this);
    compact(column);

    // Each pair joins a pointer field with the object name its control gets, and the two are
    // spelled alike so that a lookup by name finds the control.
    addEmailRow(column, {Email, "Email"}, {SaveButton, "SaveButton"}, {LoadButton, "LoadButton"});

    // "Item Details": the name across the width; the number at the left and the price at the
    // right under it.
    GroupBox1 = groupBox(this, "GroupBox1", "Item Details");
    {
        auto* grid = new QGridLayout(GroupBox1);
        compact(grid);
        // The edits come before their captions because label takes the finished field as its
        // buddy.
        Name = lineEdit(GroupBox1, "Name");
        Number = lineEdit(GroupBox1, "Number");
        Price = lineEdit(GroupBox1, "Price");
        grid->addWidget(label(GroupBox1, "Item Name/Service:", Name), 0, 0);
        // Row 0, column 1, one row high and three columns wide: the name covers columns 1 to 3,
        // above the number, the price caption and the price.
        grid->addWidget(Name, 0, 1, 1, 3);
        grid->addWidget(label(GroupBox1, "Item ID / Number:", Number), 1, 0);
        grid->addWidget(Number, 1, 1);
        grid->addWidget(label(GroupBox1, "Price of Item / Service:", Price), 1, 2);
        grid->addWidget(Price, 1, 3);
        // Columns 1 and 3 share spare width equally, while the caption columns have no stretch of
        // their own.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
    }
    column->addWidget(GroupBox1);

    addReturnUrls(column, {GroupBox2, "GroupBox2"}, {Success, "Success"}, {Cancelled, "Cancelled"});

    // Five presets, then three.
    addWebsiteButton(column, {GroupBox3, "GroupBox3"},
        {
            {
                {{RadioButton1, "RadioButton1"}, {Image1, "Image1"}, {68, 23}, "Buy Now",
                    "Buy Now, gold"},
                {{RadioButton2, "RadioButton2"}, {Image3, "Image3"}, {62, 31}, "Buy Now",
                    "Buy Now, blue", true},
                {{RadioButton3, "RadioButton3"}, {Image4, "Image4"}, {62, 31}, "Pay Now",
                    "Pay Now"},
                {{RadioButton4, "RadioButton4"}, {Image5, "Image5"}, {62, 31}, "Buy Now\nquorvin",
                    "Buy Now, quorvin"},
                {{RadioButton5, "RadioButton5"}, {Image6, "Image6"}, {72, 23}, "Click Here",
                    "Click Here", true},
            },
            {
                {{RadioButton6, "RadioButton6"}, {Image2, "Image2"}, {73, 44}, "Buy Now\nall cards",
                    "Buy Now, all cards"},
                {{RadioButton7, "RadioButton7"}, {Image7, "Image7"}, {150, 52},
                    "Buy Now\nfast, free and secure", "Buy Now, fast, free and secure"},
                {{RadioButton8, "RadioButton8"}, {Image8, "Image8"}, {150, 52},
                    "Pay Now\nwith quorvin", "Pay Now with quorvin", true},
            },
        },
        {RadioButton9, "RadioButton9"}, {OwnURL, "OwnURL"});

    // "Other": the three flags one under the other, the note's title right of its flag, and the
    // order page's colour at the right.
    GroupBox4 = groupBox(this, "GroupBox4", "Other");
    {
        QWidget* g = GroupBox4;
        auto* grid = new QGridLayout(g);
        compact(grid);
        // Has to follow compact, whose setSpacing would overwrite the vertical spacing again.
        grid->setVerticalSpacing(1);
        Shipping = checkBox(g, "Shipping", "Collect shipping details from the buyers");
        Multiple = checkBox(g, "Multiple", "Allow buyers to purchase more than one of this item");
        IncludeNote
            = checkBox(g, "IncludeNote", "Allow buyer to include a note with their purchase");
        NoteTitle = lineEdit(g, "NoteTitle");
        // Creates both radio buttons and returns their caption, so it must run before White and
        // Black are placed in column 3 below.
        QLabel* colour = makeBackgroundPair(
            g, {White, "White"}, "White Background", {Black, "Black"}, "Black Background");
        grid->addWidget(Shipping, 0, 0);
        // Spans columns 0 to 2, so that this long caption need not fit into column 0 alone and
        // push the note's title to the right.
        grid->addWidget(Multiple, 1, 0, 1, 3);
        grid->addWidget(IncludeNote, 2, 0);
        grid->addWidget(label(g, "Title:", NoteTitle), 2, 1);
        grid->addWidget(NoteTitle, 2, 2);
        grid->addWidget(colour, 0, 3);
        grid->addWidget(White, 1, 3);
        grid->addWidget(Black, 2, 3);
        grid->setColumnStretch(2, 1);
    }
    column->addWidget(GroupBox4);
    // The stretch takes the spare height, which keeps the groups together at the top and the
    // bottom row at the lower edge.
    column->addStretch(1);

    addBottomRow(column, {Encrypt, "Encrypt"}, {MakeButton, "MakeButton"},
        {ClearButton, "ClearButton"}, "Clear", {Button13, "Button13"}, "Get Resale Rights!");

    // GroupBox3 stands in the list in place of its nine radio buttons, and White and Black form a
    // single entry.
    bindFields({Email, Name, Number, Price, Success, Cancelled, GroupBox3, OwnURL, Shipping,
        Multiple, IncludeNote, NoteTitle, {White, Black}, Encrypt});

    // The e-mail field, the groups from top to bottom, the bottom row, then Save, Load and the
    // remaining button.
    platform::chainTabOrder({Email, Name, Number, Price, Success, Cancelled, RadioButton1,
        RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7,
        RadioButton8, RadioButton9, OwnURL, Shipping, Multiple, IncludeNote, NoteTitle, White,
        Black, Encrypt, MakeButton, ClearButton, SaveButton, LoadButton, Button13});

    makeDefaultButton(this, MakeButton);
    connectHandlers<SingleItemTab>({{SaveButton, &SingleItemTab::SaveButtonClick},
        {LoadButton, &SingleItemTab::LoadButtonClick},
        {MakeButton, &SingleItemTab::MakeButtonClick},
        {ClearButton, &SingleItemTab::ClearButtonClick},
        {Button13, &SingleItemTab::Button13Click}});
}

} // namespace generator_ui
