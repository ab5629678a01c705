#pragma once

#include "generator_ui/ButtonTab.h"

#include "buttons/SingleItemPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace generator_ui {

// The page "Single Item Generator": the form of a button for one item, its record, and its
// commands. The controls are public fields, named as on the page.
class SingleItemTab : public ButtonTab<buttons::SingleItemPage>
{
    Q_OBJECT

public:
    explicit SingleItemTab(PageServices& services, QWidget* parent = nullptr);

    QLineEdit* Email = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* LoadButton = nullptr;

    QGroupBox* GroupBox1 = nullptr; // "Item Details"
    QLineEdit* Name = nullptr;
    QLineEdit* Number = nullptr;
    QLineEdit* Price = nullptr;

    QGroupBox* GroupBox2 = nullptr; // "Return URLs"
    QLineEdit* Success = nullptr;
    QLineEdit* Cancelled = nullptr;

    QGroupBox* GroupBox3 = nullptr; // "Website Button"
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QRadioButton* RadioButton9 = nullptr; // the own image
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Image7 = nullptr;
    QLabel* Image8 = nullptr;
    QLineEdit* OwnURL = nullptr;

    QGroupBox* GroupBox4 = nullptr; // "Other"
    QCheckBox* Shipping = nullptr;
    QCheckBox* Multiple = nullptr;
    QCheckBox* IncludeNote = nullptr;
    QLineEdit* NoteTitle = nullptr;
    QRadioButton* White = nullptr;
    QRadioButton* Black = nullptr;

    QCheckBox* Encrypt = nullptr;
    QPushButton* MakeButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* Button13 = nullptr; // "Get Resale Rights!"

    void SaveButtonClick() { savePage(); }
    void LoadButtonClick() { loadPage(); }
    void MakeButtonClick() { makeButton(); }
    void ClearButtonClick() { clearPage(); }
    void Button13Click() { offerResaleRights(); } // "Get Resale Rights!"
};

} // namespace generator_ui
