#pragma once

#include "buttons/MoneyReader.h"
#include "buttons/SingleItemPage.h"

#include <Settings.h>

#include <string>
#include <string_view>

namespace buttons {

// The one-line HTML form of a buy-now button for the page's values. Field texts go in exactly
// as typed (no escaping, no trimming); serviceBaseUrl is the payment service's scheme and host.
// Amounts go in as the money reader writes them for the page's currency and the seller's
// `conventions` (as typed when the service takes them so, or cannot read them); the currency,
// when the page has one, as a hidden "currency_code" input.
std::string BuildSingleItemMarkup(const SingleItemPage& page,
    std::string_view serviceBaseUrl = settings::ServiceBaseUrl,
    const NumberConventions& conventions = {});

} // namespace buttons
