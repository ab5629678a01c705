/*
 * Turns any kind of button page into one ButtonRecord: the valuesOf overload for the page's type
 * picks the fields, the texts go from Windows-1252 to UTF-8, and the price is read in the page's
 * currency. `source` stays empty.
 */
#include "payments/ButtonRecord.h"

#include "buttons/ButtonMoney.h"
#include "buttons/Currency.h"
#include "text/Windows1252.h"

namespace payments {
namespace {

// Holds references into the page, so it must not outlive it.
struct PageValues
{
    const std::string& email;
    const std::string& name;
    const std::string& number;
    const std::string& price;
};

PageValues valuesOf(const buttons::SingleItemPage& page)
{
    return {page.email, page.name, page.number, page.price};
}

PageValues valuesOf(const buttons::SubscriptionPage& page)
{
    return {page.email, page.name, page.number, page.regularAmount};
}

PageValues valuesOf(const buttons::CartPage& page)
{
    return {page.email, page.name, page.number, page.price};
}

} // namespace

ButtonRecord buttonRecord(
    const buttons::ButtonPage& page, const buttons::NumberConventions& conventions)
{
    const PageValues values = std::visit([](const auto& p) { return valuesOf(p); }, page);
    ButtonRecord record;
    record.itemNumber = text::windows1252ToUtf8(values.number);
    record.itemName = text::windows1252ToUtf8(values.name);
    record.receiver = text::windows1252ToUtf8(values.email);
    // The ISO code as the page holds it; none asks US dollars, as the service charges then.
    record.currency = buttons::currencyCodeOf(buttons::currencyOf(page));
    // A code that is not found gives null: the amount then stays empty, and PaymentMatcher
    // compares no price for this button, though still its currency and receiver.
    const buttons::Currency* currency = record.currency.empty()
        ? &buttons::serviceDefaultCurrency()
        : buttons::findCurrency(record.currency);
    if (currency) {
        const buttons::AmountReading reading
            = buttons::readAmount(values.price, *currency, conventions);
        record.amount = reading.minorUnits;
    }
    return record;
}

} // namespace payments
