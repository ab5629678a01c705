/*
 * Implements the form behind the single-item, subscription and cart pages, as one template over
 * the page's record type. Data passes between controls and record through fields_, so bindFields()
 * has to run before the page is read, written, remembered or restored. savedItem_ is a snapshot of
 * the item's own fields, renewed after binding, saving and loading, and hasUnsavedItem() compares
 * the controls with it. makeButton() and the amount hint read amounts with the marks of the
 * system's locale, fetched anew each time.
 */
#include "quorvin/ButtonTab.h"

#include "quorvin/PageBuilders.h"
#include "quorvin/PageFiles.h"

#include "buttonfile/ButtonFile.h"
#include "buttons/ButtonCheck.h"
#include "buttons/ButtonMoney.h"
#include "buttons/ButtonPage.h"
#include "buttons/Currency.h"
#include "platform/Desktop.h"
#include "platform/FieldText.h"
#include "platform/HandlerGuard.h"
#include "platform/SellerLocale.h"
#include "platform/Text.h"

#include <Settings.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QStringList>
#include <type_traits>

namespace generator_ui {
namespace {

// The record with every remembered field blank: what belongs to the one item alone.
template<class Page> Page itemPart(Page page)
{
    // The table drives the loop, so a field added to it is covered without a change here. Each
    // remembered field is reset to the default of its own type; two records that differ only in
    // such fields then compare equal. The page comes by value, so the caller's record keeps its
    // fields.
    for (const auto& field : fields::fieldTable<Page>) {
        if (fields::isRemembered(field))
            fields::withValue(
                field, page, [](auto& value) { value = std::remove_cvref_t<decltype(value)>{}; });
    }
    return page;
}

} // namespace

template<class Page>
ButtonTab<Page>::ButtonTab(PageServices& services, QWidget* parent, const char* objectName)
    : QWidget(parent)
    , services_(services)
    , column_(new QVBoxLayout(this))
{
    // bindFields() passes this name on to fields_.bind(), so it is set before any binding.
    setObjectName(QLatin1String(objectName));
    compact(column_);
}

template<class Page> void ButtonTab<Page>::bindFields(std::initializer_list<FieldControl> controls)
{
    // The order matters: the start-up values need bound controls to go into, and the snapshot is
    // then read back from those controls, so it holds what they really give.
    fields_.bind(objectName(), controls);
    writePage(Page::startUp());
    markItemSaved();
}

template<class Page> Page ButtonTab<Page>::readPage() const
{
    return fields_.read();
}

template<class Page> void ButtonTab<Page>::writePage(const Page& page)
{
    fields_.show(page);
}

template<class Page> bool ButtonTab<Page>::hasUnsavedItem() const
{
    // An untouched or freshly cleared form has nothing to lose, even when it differs from the
    // snapshot: after a saved item is cleared, the item equals the cleared one and the answer is
    // false.
    const Page item = itemPart(readPage());
    return item != savedItem_ && item != itemPart(Page::startUp())
        && item != itemPart(Page::cleared());
}

template<class Page> void ButtonTab<Page>::markItemSaved()
{
    savedItem_ = itemPart(readPage());
}

template<class Page> bool ButtonTab<Page>::saveItem()
{
    Page saved;
    // The page is read again when it is written, and that same record becomes the snapshot, so
    // savedItem_ matches the bytes written even if a control changed after the name was read.
    const bool written = savePageFile(services_, readPage().name, [this, &saved] {
        saved = readPage();
        return buttonfile::savePage(saved);
    });
    // After a failed save the old snapshot stays, so the item still counts as unsaved.
    if (written)
        savedItem_ = itemPart(saved);
    return written;
}

template<class Page> void ButtonTab<Page>::savePage()
{
    saveItem();
}

template<class Page> void ButtonTab<Page>::loadPage()
{
    // The snapshot is renewed only after a successful load; otherwise the earlier one remains the
    // measure of what is unsaved.
    if (loadPageFile(services_, *this, &buttonfile::loadPage<Page>))
        markItemSaved();
}

template<class Page> void ButtonTab<Page>::makeButton()
{
    const Page page = readPage();
    // The amounts are read as the seller's locale writes them. The check only advises: the
    // button is made and shown whatever it finds.
    const platform::SellerLocale locale = platform::systemSellerLocale();
    const buttons::NumberConventions conventions{locale.decimalMark, locale.groupMark};
    QStringList lost;
    // Gathers the characters that the one-line fields report as replaced, each listed once however
    // many fields hold it, in the order first met.
    for (const QLineEdit* field : findChildren<QLineEdit*>()) {
        for (const QString& character : platform::replacedCharacters(*field)) {
            if (!lost.contains(character))
                lost << character;
        }
    }
    // The markup and the check get the same record and the same marks, so the advice is about the
    // very amounts the button was made from.
    services_.showResult(buttons::buttonMarkup(page, conventions), page.encrypt,
        buttons::checkButton(page, conventions, locale.currency), lost);
}

template<class Page>
QComboBox* ButtonTab<Page>::addCurrencyRow(
    QVBoxLayout* column, const char* name, std::initializer_list<QLineEdit*> amounts)
{
    // The row has no parent until addLayout() below hands it to the column.
    auto* row = new QHBoxLayout;
    currency_ = named(new QComboBox(this), name);
    currency_->setEditable(true);
    // A typed code stays in the field only: pressing Enter does not add it to the list.
    currency_->setInsertPolicy(QComboBox::NoInsert);
    currency_->addItem(QString());
    for (const buttons::Currency& currency : buttons::currencies()) {
        const std::string item = std::string(currency.code) + " - " + std::string(currency.name);
        // The list shows code and name, while the item's data holds the code alone: "EUR - Euro"
        // would carry "EUR". The empty first item has no data, so choosing it empties the field.
        currency_->addItem(QString::fromLatin1(item), QString::fromLatin1(currency.code));
    }
    currency_->setCurrentIndex(0);
    // What a screen reader says for the list's parts: its field, its items, the empty one.
    currency_->lineEdit()->setAccessibleName(
        QCoreApplication::translate("quorvin", "Currency code"));
    currency_->view()->setAccessibleName(QCoreApplication::translate("quorvin", "Currencies"));
    currency_->setItemData(0, QCoreApplication::translate("quorvin", "No currency: US dollars"),
        Qt::AccessibleTextRole);
    currency_->setAccessibleDescription(QCoreApplication::translate("quorvin",
        "The currency the buyer pays in; without one the buyer is charged in US dollars"));
    // A chosen item leaves its code in the field, as a seller would type it.
    connect(currency_, &QComboBox::activated, this,
        [this](int index) { currency_->setEditText(currency_->itemData(index).toString()); });
    amountHint_ = named(new QLabel(this), "AmountHint");
    amountHint_->setWordWrap(true);
    amounts_.assign(amounts);
    // Connected only now, because showAmountHint() uses currency_, amountHint_ and amounts_, which
    // must be set by then.
    for (QLineEdit* amount : amounts_)
        connect(amount, &QLineEdit::textChanged, this, &ButtonTab::showAmountHint);
    // This covers typed and chosen currencies alike, since the handler of a chosen item also
    // changes the edit text.
    connect(currency_, &QComboBox::editTextChanged, this, &ButtonTab::showAmountHint);
    row->addWidget(label(this, QT_TRANSLATE_NOOP("quorvin", "Currency:"), currency_));
    row->addWidget(currency_);
    row->addWidget(amountHint_, 1);
    column->addLayout(row);
    return currency_;
}

template<class Page> void ButtonTab<Page>::showAmountHint()
{
    const platform::SellerLocale locale = platform::systemSellerLocale();
    const buttons::NumberConventions conventions{locale.decimalMark, locale.groupMark};
    // The field may hold a bare code, free typing or nothing; currencyCodeOf() reduces it to the
    // code that the lookup takes.
    const std::string code
        = buttons::currencyCodeOf(platform::toWindows1252(currency_->currentText()));
    const buttons::Currency& currency = buttons::buttonCurrency(code);
    QStringList hints;
    for (const QLineEdit* amount : amounts_) {
        // Blank amounts give no hint, so a form without amounts shows an empty label.
        if (amount->text().trimmed().isEmpty())
            continue;
        const buttons::AmountReading reading
            = buttons::readAmount(platform::toWindows1252(amount->text()), currency, conventions);
        // For a typed "12,5" that is read as "12.50" in EUR, the hint is "12,5 → 12.50 EUR"; an
        // amount that cannot be read shows the reason instead.
        hints << (reading.read()
                ? amount->text() + QStringLiteral(" \u2192 ") + QString::fromLatin1(reading.written)
                    + QLatin1Char(' ') + QString::fromLatin1(currency.code)
                : platform::fromWindows1252(reading.refusal));
    }
    amountHint_->setText(hints.join(QStringLiteral("; ")));
}

template<class Page> void ButtonTab<Page>::clearPage()
{
    // The snapshot is left alone: hasUnsavedItem() recognises a cleared form by itself.
    writePage(Page::cleared());
}

template<class Page> void ButtonTab<Page>::offerResaleRights()
{
    services_.offerResaleRights();
}

template<class Page> void ButtonTab<Page>::rememberSellersValues(QSettings& settings) const
{
    fields_.remember(settings);
}

template<class Page> void ButtonTab<Page>::restoreSellersValues(const QSettings& settings)
{
    fields_.restore(settings);
}

template<class Page>
void ButtonTab<Page>::showLink(const char* caption, const char* prompt,
    std::string (*link)(std::string_view email, std::string_view serviceBaseUrl))
{
    // The link is built from the e-mail as it stands in the controls now, saved or not.
    services_.desktop().inputBox(window(), QString::fromLatin1(caption),
        QString::fromLatin1(prompt),
        platform::fromWindows1252(link(readPage().email, settings::ServiceBaseUrl)));
}

// The member bodies are in this source file, so a new page type needs its own line here, or its
// users fail to link.
template class ButtonTab<buttons::SingleItemPage>;
template class ButtonTab<buttons::SubscriptionPage>;
template class ButtonTab<buttons::CartPage>;

} // namespace generator_ui
