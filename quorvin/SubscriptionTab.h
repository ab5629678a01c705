#pragma once

#include "quorvin/ButtonTab.h"

#include "buttons/SubscriptionMarkup.h"
#include "buttons/SubscriptionPage.h"

namespace generator_ui {

// The page "Subscription Generator": the form of a subscription button with its trial periods
// and billing cycle, its record, and its commands. The controls are public fields, named as on
// the page.
class SubscriptionTab : public ButtonTab<buttons::SubscriptionPage>
{
public:
    explicit SubscriptionTab(PageServices& services, QWidget* parent = nullptr);

    // The controls, a line for each row of the page.
    QLineEdit* Edit1 = nullptr;                         // e-mail
    QPushButton *Button1 = nullptr, *Button2 = nullptr; // "Save", "Load"

    // "Item Details": name, reference, "Cancel Subscription"
    QGroupBox* GroupBox5 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr;
    QPushButton* Button11 = nullptr;

    // "Other": the billing columns (amount, length and unit of trial 1, trial 2 and the recurring
    // cycle), StopAfter with the payment count, and the order page's colour, white or black.
    QGroupBox* GroupBox8 = nullptr;
    QLineEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr,
              *Edit12 = nullptr, *Edit13 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QRadioButton *RadioButton19 = nullptr, *RadioButton20 = nullptr;

    QGroupBox* GroupBox6 = nullptr; // "Return URLs": success, cancelled
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr;

    // "Website Button": two rows of presets and their pictures, then the own image's choice and
    // address.
    QGroupBox* GroupBox7 = nullptr;
    QRadioButton *RadioButton11 = nullptr, *RadioButton12 = nullptr, *RadioButton13 = nullptr,
                 *RadioButton14 = nullptr, *RadioButton15 = nullptr;
    QLabel *Image9 = nullptr, *Image10 = nullptr, *Image11 = nullptr, *Image12 = nullptr,
           *Image13 = nullptr;
    QRadioButton *RadioButton18 = nullptr, *RadioButton16 = nullptr, *RadioButton17 = nullptr,
                 *RadioButton21 = nullptr, *RadioButton22 = nullptr;
    QLabel *Image14 = nullptr, *Image15 = nullptr, *Image16 = nullptr, *Image17 = nullptr,
           *Image18 = nullptr;
    QRadioButton* RadioButton10 = nullptr;
    QLineEdit* Edit7 = nullptr;

    QCheckBox* CheckBox4 = nullptr; // "Encrypt Code"

    QComboBox* ComboBox4 = nullptr; // currency
    // "Make Button", "Clear" and "Get Resale Rights!"
    QPushButton *Button5 = nullptr, *Button6 = nullptr, *Button15 = nullptr;

    void Button1Click() { savePage(); }
    void Button2Click() { loadPage(); }
    void Button5Click() { makeButton(); }
    void Button11Click() // "Cancel Subscription"
    {
        showLink("Cancel Subscription",
            "Send people to this link so they can cancel their subscription:",
            &buttons::CancelSubscriptionLink);
    }
    void Button6Click() { clearPage(); }
    void Button13Click() { offerResaleRights(); } // "Get Resale Rights!" (Button15)

private:
    // The page's two groups of its own, laid out into the page's column.
    void addItemDetails(QVBoxLayout* column);
    void addBillingGroup(QVBoxLayout* column);
};

} // namespace generator_ui
