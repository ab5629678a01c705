#pragma once

#include "generator_ui/ButtonTab.h"

#include "buttons/CartPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace generator_ui {

// The page "Shopping Cart": the form of an add-to-cart button, its record, and its commands.
// The controls are public fields, named as on the page.
class CartTab : public ButtonTab<buttons::CartPage>
{
    Q_OBJECT

public:
    explicit CartTab(PageServices& services, QWidget* parent = nullptr);

    QLineEdit* Edit4 = nullptr;     // e-mail
    QPushButton* Button7 = nullptr; // "Save"
    QPushButton* Button8 = nullptr; // "Load"

    QGroupBox* GroupBox9 = nullptr; // "Item Details"
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Edit16 = nullptr;
    QLineEdit* Edit17 = nullptr;

    QGroupBox* GroupBox10 = nullptr; // "Return URLs"
    QLineEdit* Edit18 = nullptr;
    QLineEdit* Edit19 = nullptr;

    QGroupBox* GroupBox11 = nullptr;       // "Website Button"
    QRadioButton* RadioButton23 = nullptr; // the own image
    QRadioButton* RadioButton24 = nullptr;
    QRadioButton* RadioButton25 = nullptr;
    QRadioButton* RadioButton26 = nullptr;
    QRadioButton* RadioButton27 = nullptr;
    QRadioButton* RadioButton31 = nullptr;
    QLabel* Image19 = nullptr;
    QLabel* Image20 = nullptr;
    QLabel* Image21 = nullptr;
    QLabel* Image22 = nullptr;
    QLabel* Image23 = nullptr;
    QLineEdit* Edit20 = nullptr; // own image address

    QGroupBox* GroupBox12 = nullptr;       // "Other"
    QCheckBox* CheckBox2 = nullptr;        // Shipping
    QCheckBox* CheckBox5 = nullptr;        // IncludeNote
    QLineEdit* Edit21 = nullptr;           // NoteTitle
    QRadioButton* RadioButton32 = nullptr; // "White Background"
    QRadioButton* RadioButton33 = nullptr; // "Black Background"

    QCheckBox* CheckBox6 = nullptr;  // "Encrypt Code"
    QPushButton* Button9 = nullptr;  // "Make Button"
    QPushButton* Button10 = nullptr; // "Clear Form"
    QPushButton* Button12 = nullptr; // "View Cart"

    void Button7Click() { savePage(); }
    void Button8Click() { loadPage(); }
    void Button9Click() { makeButton(); }
    void Button10Click() { clearPage(); } // "Clear Form"
    void Button12Click();                 // "View Cart"
};

} // namespace generator_ui
