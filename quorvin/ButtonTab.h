#pragma once

#include "quorvin/PageControls.h"
#include "quorvin/PageServices.h"
#include "quorvin/SettingsKeys.h"

#include "platform/FieldBinder.h"
#include "platform/HandlerGuard.h"

// The controls a page is made of, for the pages' declarations.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace generator_ui {

// What the three pages have in common: the page's record, bound to the page's controls in the
// order of the record's field table, and the commands every page has. Each page lays out its own
// controls, names them and binds them.
template<class Page> class ButtonTab : public QWidget
{
public:
    // The record as the controls stand, and the controls set from a record.
    Page readPage() const;
    void writePage(const Page& page);

    // The seller's values of the page (its fields marked Remembered) into the settings, and
    // back onto the page. A text the page has not stored, or stored empty, is the one another
    // page stored last: an e-mail address typed on one page is offered on all three. A stored
    // value that does not fit its field is left out.
    void rememberSellersValues(QSettings& settings) const;
    void restoreSellersValues(const QSettings& settings);

    // Whether the page holds an item that would be lost on closing: what belongs to the item
    // (every field but the remembered ones) is neither as the file last saved or loaded has it
    // nor as empty as at start-up or after Clear.
    bool hasUnsavedItem() const;
    // The page's record, as it stands, is what its file holds now.
    void markItemSaved();
    // Save, as the Save button does; true when the file was written.
    bool saveItem();

protected:
    // The page, named as its tab sheet, with an empty column of rows for its groups.
    ButtonTab(PageServices& services, QWidget* parent, const char* objectName);

    QVBoxLayout* column() const { return column_; }

    // Binds one control to each field of the record's table, in its order, and shows the page at
    // start-up. A control of another kind than its field, or a count other than the table's, is
    // a fault of the program, which then stops at once with the field's name.
    void bindFields(std::initializer_list<FieldControl> controls);

    // The row "Currency:" with an editable list of the service's currencies ("EUR - Euro", typed
    // or chosen; empty for none) named `name`, and beside it the hint that shows what each of
    // the page's `amounts` will be on the button ("4,99 \u20ac \u2192 4.99 EUR") or why it
    // cannot be read, as the seller types.
    QComboBox* addCurrencyRow(
        QVBoxLayout* column, const char* name, std::initializer_list<QLineEdit*> amounts);

    // Binds each button's click to its handler, run guarded.
    template<class Tab>
    void connectHandlers(
        std::initializer_list<std::pair<QAbstractButton*, void (Tab::*)()>> handlers)
    {
        for (const auto& [button, handler] : handlers)
            platform::connectClick(button, services_.desktop(), static_cast<Tab*>(this), handler);
    }

    // The commands: Save asks for a file and writes the record into it; Load asks for a file and
    // reads it onto the page, or says which page it belongs to; Make Button shows the button's
    // code; Clear sets the page as the record's cleared() has it.
    void savePage();
    void loadPage();
    void makeButton();
    void clearPage();
    void offerResaleRights();
    // Shows the link that `link` makes of the page's e-mail address in the input box, to copy.
    // Whatever the user answers is of no use.
    void showLink(const char* caption, const char* prompt,
        std::string (*link)(std::string_view email, std::string_view serviceBaseUrl));

    PageServices& services_;

private:
    void showAmountHint();

    QVBoxLayout* column_;
    QComboBox* currency_ = nullptr;
    QLabel* amountHint_ = nullptr;
    std::vector<QLineEdit*> amounts_;
    platform::FieldBinder<Page, PageControls> fields_{{settings_keys::pageGroup<Page>()}};
    Page savedItem_; // the item's fields as last saved or loaded, the remembered ones left blank
};

} // namespace generator_ui
