#pragma once

#include "buttons/CartPage.h"
#include "buttons/MoneyReader.h"
#include "buttons/SingleItemPage.h"
#include "buttons/SubscriptionPage.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace buttons {

// The record of any of the three pages: what a button file or a table row describes when the
// page is not known beforehand.
using ButtonPage = std::variant<SingleItemPage, SubscriptionPage, CartPage>;

// The markup that Make Button shows for the record, before any scrambling, its amounts read by
// the seller's conventions.
std::string buttonMarkup(const ButtonPage& page, const NumberConventions& conventions = {});

// The page's currency code, and its amounts with the field each stands in, in the order of its
// field table.
const std::string& currencyOf(const ButtonPage& page);
struct PageAmount
{
    std::string_view field; // "Price", "Trial1Amount", ...
    const std::string* typed;
};
std::vector<PageAmount> amountsOf(const ButtonPage& page);

// An amount of a page that the money reader refuses, or a currency the service does not take:
// the field and why, for a person.
struct MoneyFault
{
    std::string_view field;
    std::string why;
};

// The page's currency that the service does not take and the amounts the money reader cannot
// read in the page's currency under the seller's conventions; empty amounts are not read.
std::vector<MoneyFault> moneyFaults(const ButtonPage& page, const NumberConventions& conventions);

// The page's Encrypt box.
bool encryptRequested(const ButtonPage& page);
void requestEncrypt(ButtonPage& page);

// The item's (or the subscription's) name.
const std::string& itemName(const ButtonPage& page);

} // namespace buttons
