/*
 * Gives callers one set of functions for a button record whatever its page type. Each function
 * uses std::visit to reach the record inside the variant, and either reads a member that all page
 * types have or calls an overload or template for the type. moneyFaults builds on currencyOf and
 * amountsOf, so it needs no knowledge of the page types.
 */
#include "buttons/ButtonPage.h"

#include "buttons/ButtonMoney.h"
#include "buttons/CartMarkup.h"
#include "buttons/SingleItemMarkup.h"
#include "buttons/SubscriptionMarkup.h"

namespace buttons {
namespace {

std::string markupOf(const SingleItemPage& page, const NumberConventions& conventions)
{
    return BuildSingleItemMarkup(page, settings::ServiceBaseUrl, conventions);
}
std::string markupOf(const SubscriptionPage& page, const NumberConventions& conventions)
{
    return BuildSubscriptionMarkup(page, settings::ServiceBaseUrl, conventions);
}
std::string markupOf(const CartPage& page, const NumberConventions& conventions)
{
    return BuildCartMarkup(page, settings::ServiceBaseUrl, conventions);
}

// The page's amounts: the fields its table marks as such, all texts.
template<class Page> std::vector<PageAmount> amountsIn(const Page& page)
{
    // The entries point into page, so they hold only while the record lives and its variant keeps
    // the same page type. std::get throws if a field marked as an amount is not a std::string
    // member, so only text fields may carry that mark.
    std::vector<PageAmount> amounts;
    for (const PageField<Page>& field : fields::fieldTable<Page>) {
        if (fields::isAmount(field))
            amounts.push_back({field.name, &(page.*std::get<std::string Page::*>(field.value))});
    }
    return amounts;
}

} // namespace

std::string buttonMarkup(const ButtonPage& page, const NumberConventions& conventions)
{
    return std::visit(
        [&conventions](const auto& record) { return markupOf(record, conventions); }, page);
}

const std::string& currencyOf(const ButtonPage& page)
{
    // The written return type matters: without it the lambda would return a copy, and the function
    // would hand out a reference to a temporary.
    return std::visit(
        [](const auto& record) -> const std::string& { return record.currency; }, page);
}

std::vector<PageAmount> amountsOf(const ButtonPage& page)
{
    return std::visit([](const auto& record) { return amountsIn(record); }, page);
}

bool encryptRequested(const ButtonPage& page)
{
    return std::visit([](const auto& record) { return record.encrypt; }, page);
}

void requestEncrypt(ButtonPage& page)
{
    std::visit([](auto& record) { record.encrypt = true; }, page);
}

const std::string& itemName(const ButtonPage& page)
{
    return std::visit([](const auto& record) -> const std::string& { return record.name; }, page);
}

std::vector<MoneyFault> moneyFaults(const ButtonPage& page, const NumberConventions& conventions)
{
    std::vector<MoneyFault> faults;
    const std::string& code = currencyOf(page);
    if (!code.empty() && !findCurrency(code))
        faults.push_back({"Currency",
            "\"" + code + "\" is no currency the service takes: write its ISO code, such as EUR"});
    // An unknown currency does not end the check: the amounts are still read, in the service's
    // default currency, so one call reports every fault. With the code XX and an unreadable price,
    // the result is the Currency fault followed by the Price fault.
    for (const PageAmount& amount : amountsOf(page)) {
        if (amount.typed->empty())
            continue;
        const AmountReading reading = readAmount(*amount.typed, buttonCurrency(code), conventions);
        if (!reading.read())
            faults.push_back({amount.field, reading.refusal});
    }
    return faults;
}

} // namespace buttons
