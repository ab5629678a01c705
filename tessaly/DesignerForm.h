#pragma once

#include "listing/AdSettings.h"
#include "platform/FieldBinder.h"
#include "tessaly/AdControls.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace platform {
class Desktop;
}

namespace adpage {

class ColorSwatch;
class PageTableWindow;
class SkyButton;
class TForm2;

// The main window "Velmora": the ad's details on two pages, the list of picture links, the
// three page colours, and "Build Page", which fills the chosen template, shows the page in the
// Source Code window and writes it to ebay.html in the output folder (beside the program, or the
// documents folder where the program may not write: PageFolder.h).

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    TForm1(platform::Desktop& desktop, TForm2& sourceWindow, PageTableWindow& tableWindow,
        QString outputFolder, QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;   // "Settings"
    QWidget* TabSheet2 = nullptr;   // "Settings 2"
    SkyButton* CHButton1 = nullptr; // "Build Page"
    SkyButton* CHButton2 = nullptr; // "Exit"

    // "Settings".
    QFrame* GroupBox1 = nullptr; // a group box without caption: its etched frame alone
    QLabel* Label1 = nullptr;    // "Name of Item:"
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr; // "Description:"
    QPlainTextEdit* Memo2 = nullptr;
    QLabel* Label3 = nullptr; // "Shipping:"
    QLineEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr; // "Condition:"
    QLineEdit* Edit3 = nullptr;
    QLabel* Label5 = nullptr; // "E-Mail Address:"
    QLineEdit* Edit4 = nullptr;

    // "Settings 2".
    QFrame* GroupBox2 = nullptr;
    QCheckBox* CheckBox2 = nullptr; // "Image to show on page:"
    QLineEdit* Edit9 = nullptr;
    QLabel* Label7 = nullptr; // "Links of other images :"
    QComboBox* ComboBox1 = nullptr;
    QToolButton* SpeedButton4 = nullptr; // "Delete"
    QLineEdit* Edit7 = nullptr;
    QToolButton* SpeedButton3 = nullptr; // "Add"
    QFrame* Bevel2 = nullptr;
    QLabel* Label8 = nullptr; // "URL of other auctions"
    QLineEdit* Edit8 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label17 = nullptr; // "Background Color"
    ColorSwatch* Shape1 = nullptr;
    QLabel* Label10 = nullptr; // "Text Color"
    ColorSwatch* Shape2 = nullptr;
    QLabel* Label11 = nullptr; // "Link Color"
    ColorSwatch* Shape3 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Use background image?"
    QLineEdit* Edit6 = nullptr;
    QLabel* Label6 = nullptr; // "Path to Template:"
    QLineEdit* Edit5 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // "Browse"
    QToolButton* TableButton = nullptr;  // "Pages from a Table…"

    // The values a build reads, from the controls as they stand and the three colour texts.
    AdSettings readAdSettings() const;

    void FormCreate();
    void CHButton1Click();    // "Build Page"
    void CHButton2Click();    // "Exit"
    void SpeedButton1Click(); // "Browse"
    void TableButtonClick();  // "Pages from a Table…"
    void SpeedButton3Click(); // "Add"
    void SpeedButton4Click(); // "Delete"
    void Shape1MouseDown();   // background colour
    void Shape2MouseDown();   // text colour
    void Shape3MouseDown();   // link colour

    // Where "Build Page" writes ebay.html.
    QString outputPath() const;

    // The seller's values (the AdFields marked Remembered), the item being written (the others),
    // the template and the folder last browsed, into the settings and back onto the window. A
    // stored value that no longer fits (a colour that is no colour, a template that was deleted,
    // a folder that is gone) is left out. With no template kept, the window starts on a starter
    // template.
    void rememberSeller();
    void restoreSeller();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the main window ends the program; the seller's values are kept for the next start.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSettingsPage();
    void buildSettings2Page();
    void buildTabOrder();

    // The item as it stands into the settings, a moment after each change to it, at "Build Page"
    // and on closing.
    void keepItemSoon();

    // Presets the colour dialog to the swatch's colour; OK recolours the swatch. Either way the
    // colour text becomes that of the dialog's colour.
    void pickColor(ColorSwatch& swatch, std::string& colorText);

    platform::Desktop& desktop_;
    TForm2& sourceWindow_;
    PageTableWindow& tableWindow_;
    QString outputFolder_;

    std::string backgroundColor_; // Shape1
    std::string textColor_;       // Shape2
    std::string linkColor_;       // Shape3
    QString browseFolder_;        // the folder of the template last chosen with Browse
    // The record's fields, each on the controls that show it.
    platform::FieldBinder<AdSettings, AdControls> fields_;
    QTimer keepItemTimer_;
};

} // namespace adpage
