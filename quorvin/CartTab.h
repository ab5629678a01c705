#pragma once

#include "quorvin/ButtonTab.h"

#include "buttons/CartMarkup.h"
#include "buttons/CartPage.h"

namespace generator_ui {

// The page "Shopping Cart": the form of an add-to-cart button, its record, and its commands.
// The controls are public fields, named as on the page.
class CartTab : public ButtonTab<buttons::CartPage>
{
public:
    explicit CartTab(PageServices& services, QWidget* parent = nullptr);

    // The controls, a line for each row of the page.
    QLineEdit* Edit4 = nullptr;                         // e-mail
    QPushButton *Button7 = nullptr, *Button8 = nullptr; // "Save", "Load"

    QGroupBox* GroupBox9 = nullptr; // "Item Details": name, number, price
    QLineEdit *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr;

    QGroupBox* GroupBox10 = nullptr; // "Return URLs": success, cancelled
    QLineEdit *Edit18 = nullptr, *Edit19 = nullptr;

    // "Website Button": two rows of presets and their pictures, then the own image's choice and
    // address.
    QGroupBox* GroupBox11 = nullptr;
    QRadioButton *RadioButton24 = nullptr, *RadioButton25 = nullptr, *RadioButton26 = nullptr,
                 *RadioButton27 = nullptr;
    QLabel *Image19 = nullptr, *Image20 = nullptr, *Image22 = nullptr, *Image23 = nullptr;
    QRadioButton* RadioButton31 = nullptr; // the second row: one larger picture
    QLabel* Image21 = nullptr;
    QRadioButton* RadioButton23 = nullptr;
    QLineEdit* Edit20 = nullptr;

    // "Other": Shipping and IncludeNote, the note's title, "White Background", "Black Background"
    QGroupBox* GroupBox12 = nullptr;
    QCheckBox *CheckBox2 = nullptr, *CheckBox5 = nullptr;
    QLineEdit* Edit21 = nullptr;
    QRadioButton *RadioButton32 = nullptr, *RadioButton33 = nullptr;

    QCheckBox* CheckBox6 = nullptr; // "Encrypt Code"

    QComboBox* ComboBox5 = nullptr; // currency
    // "Make Button", "Clear Form" and "View Cart"
    QPushButton *Button9 = nullptr, *Button10 = nullptr, *Button12 = nullptr;

    void Button7Click() { savePage(); }
    void Button8Click() { loadPage(); }
    void Button9Click() { makeButton(); }
    void Button10Click() { clearPage(); } // "Clear Form"
    void Button12Click()                  // "View Cart"
    {
        showLink("View Cart", "Send people to this link so they can view their shopping cart:",
            &buttons::ViewCartLink);
    }
};

} // namespace generator_ui
