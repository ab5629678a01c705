#pragma once

#include "buttons/MoneyReader.h"
#include "buttons/SubscriptionPage.h"

#include <Settings.h>

#include <string>
#include <string_view>

namespace buttons {

// The one-line HTML form of a subscription button for the page's values: two trial periods and
// the recurring cycle are always sent, the payment limit only when StopAfter is ticked. Field
// texts go in exactly as typed.
// Amounts go in as the money reader writes them for the page's currency and the seller's
// `conventions` (as typed when the service takes them so, or cannot read them); the currency,
// when the page has one, as a hidden "currency_code" input.
std::string BuildSubscriptionMarkup(const SubscriptionPage& page,
    std::string_view serviceBaseUrl = settings::ServiceBaseUrl,
    const NumberConventions& conventions = {});

// The address that subscribers follow to cancel; the e-mail address is appended as typed,
// without URL encoding.
std::string CancelSubscriptionLink(
    std::string_view email, std::string_view serviceBaseUrl = settings::ServiceBaseUrl);

} // namespace buttons
