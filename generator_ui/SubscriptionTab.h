#pragma once

#include "generator_ui/ButtonTab.h"

#include "buttons/SubscriptionPage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace generator_ui {

// The page "Subscription Generator": the form of a subscription button with its trial periods
// and billing cycle, its record, and its commands. The controls are public fields, named as on
// the page.
class SubscriptionTab : public ButtonTab<buttons::SubscriptionPage>
{
    Q_OBJECT

public:
    explicit SubscriptionTab(PageServices& services, QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;     // e-mail
    QPushButton* Button1 = nullptr; // "Save"
    QPushButton* Button2 = nullptr; // "Load"

    QGroupBox* GroupBox5 = nullptr; // "Item Details"
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button11 = nullptr; // "Cancel Subscription"

    QGroupBox* GroupBox8 = nullptr; // "Other": the billing columns
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;        // StopAfter
    QLineEdit* Edit14 = nullptr;           // PaymentCount
    QRadioButton* RadioButton19 = nullptr; // "White"
    QRadioButton* RadioButton20 = nullptr; // "Black"

    QGroupBox* GroupBox6 = nullptr; // "Return URLs"
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;

    QGroupBox* GroupBox7 = nullptr;        // "Website Button"
    QRadioButton* RadioButton10 = nullptr; // the own image
    QRadioButton* RadioButton11 = nullptr;
    QRadioButton* RadioButton12 = nullptr;
    QRadioButton* RadioButton13 = nullptr;
    QRadioButton* RadioButton14 = nullptr;
    QRadioButton* RadioButton15 = nullptr;
    QRadioButton* RadioButton16 = nullptr;
    QRadioButton* RadioButton17 = nullptr;
    QRadioButton* RadioButton18 = nullptr;
    QRadioButton* RadioButton21 = nullptr;
    QRadioButton* RadioButton22 = nullptr;
    QLabel* Image9 = nullptr;
    QLabel* Image10 = nullptr;
    QLabel* Image11 = nullptr;
    QLabel* Image12 = nullptr;
    QLabel* Image13 = nullptr;
    QLabel* Image14 = nullptr;
    QLabel* Image15 = nullptr;
    QLabel* Image16 = nullptr;
    QLabel* Image17 = nullptr;
    QLabel* Image18 = nullptr;
    QLineEdit* Edit7 = nullptr; // own image address

    QCheckBox* CheckBox4 = nullptr;  // "Encrypt Code"
    QPushButton* Button5 = nullptr;  // "Make Button"
    QPushButton* Button6 = nullptr;  // "Clear"
    QPushButton* Button15 = nullptr; // "Get Resale Rights!"

    void Button1Click() { savePage(); }
    void Button2Click() { loadPage(); }
    void Button5Click() { makeButton(); }
    void Button11Click(); // "Cancel Subscription"
    void Button6Click() { clearPage(); }
    void Button13Click() { offerResaleRights(); } // "Get Resale Rights!" (Button15)
};

} // namespace generator_ui
