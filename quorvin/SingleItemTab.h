#pragma once

#include "quorvin/ButtonTab.h"

#include "buttons/SingleItemPage.h"

namespace generator_ui {

// The page "Single Item Generator": the form of a button for one item, its record, and its
// commands. The controls are public fields, named as on the page.
class SingleItemTab : public ButtonTab<buttons::SingleItemPage>
{
public:
    explicit SingleItemTab(PageServices& services, QWidget* parent = nullptr);

    // The controls, a line for each row of the page.
    QLineEdit* Email = nullptr;
    QPushButton *SaveButton = nullptr, *LoadButton = nullptr;

    QGroupBox* GroupBox1 = nullptr; // "Item Details"
    QLineEdit *Name = nullptr, *Number = nullptr, *Price = nullptr;

    QGroupBox* GroupBox2 = nullptr; // "Return URLs"
    QLineEdit *Success = nullptr, *Cancelled = nullptr;

    // "Website Button": two rows of presets and their pictures, then the own image's choice and
    // address.
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    QLabel *Image1 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr,
           *Image6 = nullptr;
    QRadioButton *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    QLabel *Image2 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QLineEdit* OwnURL = nullptr;

    QGroupBox* GroupBox4 = nullptr; // "Other"
    QCheckBox *Shipping = nullptr, *Multiple = nullptr, *IncludeNote = nullptr;
    QLineEdit* NoteTitle = nullptr;
    QRadioButton *White = nullptr, *Black = nullptr;

    QCheckBox* Encrypt = nullptr;

    QComboBox* Currency = nullptr;
    // "Make Button", "Clear" and "Get Resale Rights!"
    QPushButton *MakeButton = nullptr, *ClearButton = nullptr, *Button13 = nullptr;

    void SaveButtonClick() { savePage(); }
    void LoadButtonClick() { loadPage(); }
    void MakeButtonClick() { makeButton(); }
    void ClearButtonClick() { clearPage(); }
    void Button13Click() { offerResaleRights(); } // "Get Resale Rights!"
};

} // namespace generator_ui
