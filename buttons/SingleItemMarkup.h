#pragma once

#include "buttons/SingleItemPage.h"

#include <Settings.h>

#include <string>
#include <string_view>

namespace buttons {

// The one-line HTML form of a buy-now button for the page's values. Field texts go in exactly
// as typed (no escaping, no trimming); serviceBaseUrl is the payment service's scheme and host.
std::string BuildSingleItemMarkup(
    const SingleItemPage& page, std::string_view serviceBaseUrl = settings::ServiceBaseUrl);

} // namespace buttons
