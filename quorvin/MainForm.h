#pragma once

#include "quorvin/PageServices.h"

#include "buttons/ButtonPage.h"
#include "buttons/CodeScrambler.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QPushButton;
class QTabWidget;

namespace platform {
class Desktop;
}

namespace generator_ui {

class ButtonTableWindow;
class PaymentsWindow;
class CartTab;
class SingleItemTab;
class SubscriptionTab;
class TForm2;
class THelpForm;
class TResultForm;

// The main generator window: three pages, one per kind of order button, and the window-wide
// "Help" and "Exit" buttons. The pages are tab classes that own their controls and commands; the
// window gives them what they share (PageServices).
class TMainForm : public QWidget, private PageServices
{
    Q_OBJECT

public:
    TMainForm(platform::Desktop& desktop, TResultForm& resultForm, THelpForm& helpForm,
        TForm2& form2, ButtonTableWindow& tableWindow, QWidget* parent = nullptr);
    ~TMainForm() override;

    QTabWidget* PageControl1 = nullptr;
    SingleItemTab* TabSheet1 = nullptr;    // "Single Item Generator"
    SubscriptionTab* TabSheet2 = nullptr;  // "Subscription Generator"
    CartTab* TabSheet3 = nullptr;          // "Shopping Cart"
    QPushButton* TableButton = nullptr;    // "Buttons from a Table…"
    QPushButton* PaymentsButton = nullptr; // "Check Payments…"
    QPushButton* Button3 = nullptr;        // "Help"
    QPushButton* Button4 = nullptr;        // "Exit"

    // The window's own commands.
    void FormCreate();
    void TableButtonClick();    // "Buttons from a Table…"
    void PaymentsButtonClick(); // "Check Payments…"

    // The payment check's window, made when it is first asked for.
    PaymentsWindow& paymentsWindow();
    void Button3Click();  // "Help"
    void Button4Click();  // "Exit"
    void Button13Click(); // "Get Resale Rights!", on the first two pages
    // Another page came to the front: what the seller typed on the page left is offered there.
    void PageControl1Change(int index);

    // Opens a button file named on the command line: reads it onto the page its first line names
    // (".subscription", ".cart", else the single-item page) and puts that page in front. A file
    // that cannot be read is shown in the error box, as Load shows it, and one that is not shaped
    // as a button file is loaded only when the seller says so, as with Load; either way the
    // window stays as it started.
    void openFile(const QString& path);

protected:
    // Closing the main window, by "Exit" or its close box, ends the program, once the seller has
    // said what becomes of each page's unsaved button: Save, Discard or Cancel, which keeps the
    // program running.
    void closeEvent(QCloseEvent* event) override;
    // Places the table window's button once the pages are laid out.
    void showEvent(QShowEvent* event) override;

private:
    // What the pages share.
    platform::Desktop& desktop() override;
    std::optional<QString> askSavePath(const std::string& itemName) override;
    std::optional<QString> askOpenPath() override;
    bool askLoadAnyway(const QString& path, const std::string& why) override;
    void showResult(const std::string& markup, bool encrypt,
        const std::vector<buttons::ButtonFinding>& findings,
        const QStringList& lostCharacters) override;
    void offerResaleRights() override;

    // The seller's values of the three pages and the folders last used, into the settings and
    // back. A folder that is gone is not offered. The page `typedLast` (none: the one in front)
    // is stored last, so that its texts are the last typed, offered on a page that has none.
    void rememberSeller(const QWidget* typedLast = nullptr);
    void restoreSeller();

    // Asks about each page whose button is not saved, the page in front first; false when the
    // seller cancelled, or a save did not happen.
    bool settleUnsavedButtons();

    // Puts a record on its page and that page in front.
    void showOnItsPage(const buttons::SingleItemPage& page);
    void showOnItsPage(const buttons::SubscriptionPage& page);
    void showOnItsPage(const buttons::CartPage& page);

    platform::Desktop& desktop_;
    TResultForm& resultForm_;
    THelpForm& helpForm_;
    TForm2& form2_;
    ButtonTableWindow& tableWindow_;
    std::unique_ptr<PaymentsWindow> paymentsWindow_;

    buttons::CodeScrambler scrambler_; // one for the whole run: its fillers continue a sequence
    QString saveDialogPath_;           // the path last chosen in the save dialog
    QString openDialogPath_;           // the path last chosen in the open dialog
    QString saveFolder_;               // the folders of those paths, kept for the next start
    QString loadFolder_;
    int pageInFront_ = 0; // the page before the one just put in front
};

} // namespace generator_ui
