#pragma once

#include "buttons/CartPage.h"
#include "buttons/MoneyReader.h"

#include <Settings.h>

#include <string>
#include <string_view>

namespace buttons {

// The one-line HTML form of an add-to-cart button for the page's values; it opens the service
// in the browser window named "quorvin". Field texts go in exactly as typed.
// Amounts go in as the money reader writes them for the page's currency and the seller's
// `conventions` (as typed when the service takes them so, or cannot read them); the currency,
// when the page has one, as a hidden "currency_code" input.
std::string BuildCartMarkup(const CartPage& page,
    std::string_view serviceBaseUrl = settings::ServiceBaseUrl,
    const NumberConventions& conventions = {});

// The address that lets buyers view their cart; the e-mail address is appended as typed,
// without URL encoding.
std::string ViewCartLink(
    std::string_view email, std::string_view serviceBaseUrl = settings::ServiceBaseUrl);

} // namespace buttons
