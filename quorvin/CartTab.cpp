/*
 * Builds the add-to-cart form in one constructor. The row builders create the controls from top to
 * bottom and fill the page's public pointers. Only then can the controls be bound to the cart
 * record, chained for the Tab key and connected, since these steps read the pointers as they
 * stand. After that the shared page commands work on the bound record through the click handlers.
 */
#include "quorvin/CartTab.h"

#include "quorvin/DefaultButton.h"
#include "quorvin/PageBuilders.h"

#include "buttons/CartMarkup.h"
#include "buttons/ImageCatalogue.h"
#include "platform/TabOrder.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace generator_ui {

CartTab::CartTab(PageServices& services, QWidget* parent)
    : ButtonTab(services, parent, "TabSheet3")
{
    // The local variable hides the method of the same name even in its own initializer, so the
    // call needs `this->`.
    QVBoxLayout* column = this->column();

    addEmailRow(column, {Edit4, "Edit4"}, {Button7, "Button7"}, {Button8, "Button8"});

    addItemDetails(column, {GroupBox9, "GroupBox9"}, {Edit15, "Edit15"}, {Edit16, "Edit16"},
        {Edit17, "Edit17"});

    addReturnUrls(column, {GroupBox10, "GroupBox10"}, {Edit18, "Edit18"}, {Edit19, "Edit19"});

    // Four presets in the first row, one with a larger picture in the second.
    addWebsiteButton(column, {GroupBox11, "GroupBox11"}, buttons::cartImages(),
        {
            {
                {RadioButton24, {Image19, "Image19"}, {87, 23}, "Add to Cart",
                    QT_TRANSLATE_NOOP("quorvin", "Add to Cart, gold")},
                {RadioButton25, {Image20, "Image20"}, {106, 24}, "Add to Cart",
                    QT_TRANSLATE_NOOP("quorvin", "Add to Cart, blue, wide"), true},
                {RadioButton26, {Image22, "Image22"}, {70, 35}, "Add to\nCart",
                    QT_TRANSLATE_NOOP("quorvin", "Add to Cart, on two lines")},
                {RadioButton27, {Image23, "Image23"}, {90, 23}, "Add to Cart",
                    QT_TRANSLATE_NOOP("quorvin", "Add to Cart, blue"), true},
            },
            {
                {RadioButton31, {Image21, "Image21"}, {150, 52},
                    "Add to Cart\nfast, free and secure",
                    QT_TRANSLATE_NOOP("quorvin", "Add to Cart, fast, free and secure")},
            },
        },
        RadioButton23, {Edit20, "Edit20"});

    // The cart has two check boxes here; the place between them is passed as std::nullopt, and
    // bindFields below has no entry for it.
    addItemOptions(column, {GroupBox12, "GroupBox12"}, {CheckBox2, "CheckBox2"}, std::nullopt,
        {CheckBox5, "CheckBox5"}, {Edit21, "Edit21"}, {RadioButton32, "RadioButton32"},
        {RadioButton33, "RadioButton33"});
    // Edit17 goes in by value, so addItemDetails must have created it before this call.
    ComboBox5 = addCurrencyRow(column, "ComboBox5", {Edit17});
    // The stretch takes the spare height, which keeps the groups together at the top and the
    // bottom row at the bottom.
    column->addStretch(1);

    addBottomRow(column, {CheckBox6, "CheckBox6"}, {Button9, "Button9"}, {Button10, "Button10"},
        QT_TRANSLATE_NOOP("quorvin", "Clear Form"), {Button12, "Button12"},
        QT_TRANSLATE_NOOP("quorvin", "View Cart"));

    // Position pairs a control with its field. GroupBox11 stands for the whole picture choice, and
    // the two radio buttons in braces share one field, so these are 14 entries.
    bindFields({Edit4, Edit15, Edit16, Edit17, Edit18, Edit19, GroupBox11, Edit20, CheckBox2,
        CheckBox5, Edit21, {RadioButton32, RadioButton33}, CheckBox6, ComboBox5});

    // The e-mail field, the groups from top to bottom, Save and Load, the bottom row, "View Cart".
    platform::chainTabOrder({Edit4, Edit15, Edit16, Edit17, Edit18, Edit19, RadioButton24,
        RadioButton25, RadioButton26, RadioButton27, RadioButton31, RadioButton23, Edit20,
        CheckBox2, CheckBox5, Edit21, RadioButton32, RadioButton33, Button7, Button8, ComboBox5,
        CheckBox6, Button9, Button10, Button12});

    makeDefaultButton(this, Button9);
    // CartTab is named explicitly because it cannot be deduced from a nested braced list.
    connectHandlers<CartTab>({{Button7, &CartTab::Button7Click}, {Button8, &CartTab::Button8Click},
        {Button9, &CartTab::Button9Click}, {Button10, &CartTab::Button10Click},
        {Button12, &CartTab::Button12Click}});
}

} // namespace generator_ui
