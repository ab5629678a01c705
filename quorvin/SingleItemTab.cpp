/*
 * Lays out the page for a button that sells one item and wires it up. The constructor works from
 * the top of the page to the bottom: the builder calls create the widgets and store them in the
 * public pointers, which the header starts at null. After that the finished pointers are listed
 * for field binding, the tab order, the default button and the click handlers. Clicks reach the
 * short handlers in the header, which pass the work on to savePage(), loadPage(), makeButton(),
 * clearPage() and offerResaleRights().
 */
#include "quorvin/SingleItemTab.h"

#include "quorvin/DefaultButton.h"
#include "quorvin/PageBuilders.h"

#include "buttons/ImageCatalogue.h"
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
    : ButtonTab(services, parent, "TabSheet1")
{
    // The this-> is needed: the new variable is already in scope in its own initializer, so a bare
    // column() would name the variable, not the method.
    QVBoxLayout* column = this->column();

    addEmailRow(column, {Email, "Email"}, {SaveButton, "SaveButton"}, {LoadButton, "LoadButton"});

    addItemDetails(
        column, {GroupBox1, "GroupBox1"}, {Name, "Name"}, {Number, "Number"}, {Price, "Price"});

    addReturnUrls(column, {GroupBox2, "GroupBox2"}, {Success, "Success"}, {Cancelled, "Cancelled"});

    // Five presets, then three.
    addWebsiteButton(column, {GroupBox3, "GroupBox3"}, buttons::singleItemImages(),
        {
            {
                {RadioButton1, {Image1, "Image1"}, {68, 23}, "Buy Now",
                    QT_TRANSLATE_NOOP("quorvin", "Buy Now, gold")},
                {RadioButton2, {Image3, "Image3"}, {62, 31}, "Buy Now",
                    QT_TRANSLATE_NOOP("quorvin", "Buy Now, blue"), true},
                {RadioButton3, {Image4, "Image4"}, {62, 31}, "Pay Now",
                    QT_TRANSLATE_NOOP("quorvin", "Pay Now")},
                {RadioButton4, {Image5, "Image5"}, {62, 31}, "Buy Now\nquorvin",
                    QT_TRANSLATE_NOOP("quorvin", "Buy Now, quorvin")},
                {RadioButton5, {Image6, "Image6"}, {72, 23}, "Click Here",
                    QT_TRANSLATE_NOOP("quorvin", "Click Here"), true},
            },
            {
                {RadioButton6, {Image2, "Image2"}, {73, 44}, "Buy Now\nall cards",
                    QT_TRANSLATE_NOOP("quorvin", "Buy Now, all cards")},
                {RadioButton7, {Image7, "Image7"}, {150, 52}, "Buy Now\nfast, free and secure",
                    QT_TRANSLATE_NOOP("quorvin", "Buy Now, fast, free and secure")},
                {RadioButton8, {Image8, "Image8"}, {150, 52}, "Pay Now\nwith quorvin",
                    QT_TRANSLATE_NOOP("quorvin", "Pay Now with quorvin"), true},
            },
        },
        RadioButton9, {OwnURL, "OwnURL"});

    addItemOptions(column, {GroupBox4, "GroupBox4"}, {Shipping, "Shipping"},
        Field<QCheckBox>{Multiple, "Multiple"}, {IncludeNote, "IncludeNote"},
        {NoteTitle, "NoteTitle"}, {White, "White"}, {Black, "Black"});
    // Price has to exist by now, so this row comes after addItemDetails; before that call the
    // pointer is still null.
    Currency = addCurrencyRow(column, "Currency", {Price});
    // Spare height collects here, which keeps the rows above together and the bottom row at the
    // lower edge.
    column->addStretch(1);

    addBottomRow(column, {Encrypt, "Encrypt"}, {MakeButton, "MakeButton"},
        {ClearButton, "ClearButton"}, QT_TRANSLATE_NOOP("quorvin", "Clear"), {Button13, "Button13"},
        QT_TRANSLATE_NOOP("quorvin", "Get Resale Rights!"));

    // No preset radio button is listed: GroupBox3 stands for the whole choice, and White and Black
    // share one entry. This is not the tab order below, where Currency comes before Encrypt, so
    // neither list can be copied over the other.
    bindFields({Email, Name, Number, Price, Success, Cancelled, GroupBox3, OwnURL, Shipping,
        Multiple, IncludeNote, NoteTitle, {White, Black}, Encrypt, Currency});

    // The e-mail field, the groups from top to bottom, the bottom row, then Save, Load and the
    // remaining button.
    platform::chainTabOrder({Email, Name, Number, Price, Success, Cancelled, RadioButton1,
        RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7,
        RadioButton8, RadioButton9, OwnURL, Shipping, Multiple, IncludeNote, NoteTitle, White,
        Black, Currency, Encrypt, MakeButton, ClearButton, SaveButton, LoadButton, Button13});

    makeDefaultButton(this, MakeButton);
    connectHandlers<SingleItemTab>({{SaveButton, &SingleItemTab::SaveButtonClick},
        {LoadButton, &SingleItemTab::LoadButtonClick},
        {MakeButton, &SingleItemTab::MakeButtonClick},
        {ClearButton, &SingleItemTab::ClearButtonClick},
        {Button13, &SingleItemTab::Button13Click}});
}

} // namespace generator_ui
