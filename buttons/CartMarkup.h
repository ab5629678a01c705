#pragma once

#include "buttons/CartPage.h"

#include <Settings.h>

#include <string>
#include <string_view>

namespace buttons {

// The one-line HTML form of an add-to-cart button for the page's values; it opens the service
// in the browser window named "quorvin". Field texts go in exactly as typed.
std::string BuildCartMarkup(
    const CartPage& page, std::string_view serviceBaseUrl = settings::ServiceBaseUrl);

// The address that lets buyers view their cart; the e-mail address is appended as typed,
// without URL encoding.
std::string ViewCartLink(
    std::string_view email, std::string_view serviceBaseUrl = settings::ServiceBaseUrl);

} // namespace buttons
