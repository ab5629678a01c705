#pragma once

#include "generator_ui/CartControls.h"
#include "generator_ui/SingleItemControls.h"
#include "generator_ui/SubscriptionControls.h"

#include "buttons/CartPage.h"
#include "buttons/CodeScrambler.h"
#include "buttons/ImageCatalogue.h"
#include "buttons/SingleItemPage.h"
#include "buttons/SubscriptionPage.h"

#include <QString>
#include <QWidget>

#include <string>

class QPushButton;
class QTabWidget;
class TForm2;
class THelpForm;
class TResultForm;

namespace platform {
class Desktop;
}

// The main generator window: three pages, one per kind of order button, and the window-wide
// "Help" and "Exit" buttons. The controls of each page are public fields, named as on the page;
// the pages' records are read from them when a command needs one.
class TMainForm : public QWidget,
                  public SingleItemControls,
                  public SubscriptionControls,
                  public CartControls
{
    Q_OBJECT

public:
    TMainForm(platform::Desktop& desktop, TResultForm& resultForm, THelpForm& helpForm,
        TForm2& form2, QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;   // "Single Item Generator"
    QWidget* TabSheet2 = nullptr;   // "Subscription Generator"
    QWidget* TabSheet3 = nullptr;   // "Shopping Cart"
    QPushButton* Button3 = nullptr; // "Help"
    QPushButton* Button4 = nullptr; // "Exit"

    // Reading a page builds its record from the controls as they stand; writing sets them.
    buttons::SingleItemPage readSingleItemPage() const;
    void writeSingleItemPage(const buttons::SingleItemPage& page);
    buttons::SubscriptionPage readSubscriptionPage() const;
    void writeSubscriptionPage(const buttons::SubscriptionPage& page);
    buttons::CartPage readCartPage() const;
    void writeCartPage(const buttons::CartPage& page);

    // The window's own commands.
    void FormCreate();
    void Button3Click();  // "Help"
    void Button4Click();  // "Exit"
    void Button13Click(); // "Get Resale Rights!", on the first two pages

    // "Single Item Generator".
    void MakeButtonClick();
    void ClearButtonClick();
    void SaveButtonClick();
    void LoadButtonClick();

    // "Subscription Generator".
    void Button1Click();  // "Save"
    void Button2Click();  // "Load"
    void Button5Click();  // "Make Button"
    void Button6Click();  // "Clear"
    void Button11Click(); // "Cancel Subscription"

    // "Shopping Cart".
    void Button7Click();  // "Save"
    void Button8Click();  // "Load"
    void Button9Click();  // "Make Button"
    void Button10Click(); // "Clear Form"
    void Button12Click(); // "View Cart"

protected:
    // Closing the main window, by "Exit" or its close box, ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSingleItemPage();
    void buildSubscriptionPage();
    void buildCartPage();

    // Scrambles the markup when asked to, puts the final text into the result window's code box
    // and shows that window modally; returns when it is closed.
    void showResult(const std::string& markup, bool encrypt);

    // The selected choice of a page's "Website Button" group, tested in catalogue order, and the
    // selection of a choice by its control name (which deselects the others of its group).
    buttons::ImageChoice selectedImage(buttons::ImageCatalogue catalogue) const;
    void selectImage(const buttons::ImageChoice& choice);

    platform::Desktop& desktop_;
    TResultForm& resultForm_;
    THelpForm& helpForm_;
    TForm2& form2_;

    buttons::CodeScrambler scrambler_; // one for the whole run: its fillers continue a sequence
    QString saveDialogPath_;           // the path last chosen in the save dialog
    QString openDialogPath_;           // the path last chosen in the open dialog
};
