#include "buttons/ButtonPage.h"

#include "buttons/CartMarkup.h"
#include "buttons/SingleItemMarkup.h"
#include "buttons/SubscriptionMarkup.h"

namespace buttons {
namespace {

std::string markupOf(const SingleItemPage& page)
{
    return BuildSingleItemMarkup(page);
}
std::string markupOf(const SubscriptionPage& page)
{
    return BuildSubscriptionMarkup(page);
}
std::string markupOf(const CartPage& page)
{
    return BuildCartMarkup(page);
}

} // namespace

std::string buttonMarkup(const ButtonPage& page)
{
    return std::visit([](const auto& record) { return markupOf(record); }, page);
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

} // namespace buttons
