#pragma once

#include "buttons/CartPage.h"
#include "buttons/SingleItemPage.h"
#include "buttons/SubscriptionPage.h"

#include <string>
#include <string_view>
#include <variant>

namespace buttons {

// The record of any of the three pages: what a button file or a table row describes when the
// page is not known beforehand.
using ButtonPage = std::variant<SingleItemPage, SubscriptionPage, CartPage>;

// The markup that Make Button shows for the record, before any scrambling.
std::string buttonMarkup(const ButtonPage& page);

// The page's Encrypt box.
bool encryptRequested(const ButtonPage& page);
void requestEncrypt(ButtonPage& page);

// The item's (or the subscription's) name.
const std::string& itemName(const ButtonPage& page);

} // namespace buttons
