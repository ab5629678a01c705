#pragma once

#include "buttons/ButtonPage.h"
#include "buttons/MoneyReader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace payments {

// What a payment is checked against: the button a seller made, as the check sees it. Texts are
// UTF-8.
struct ButtonRecord
{
    std::string itemNumber;
    std::string itemName;
    std::optional<std::int64_t> amount; // minor units of the currency; empty when not readable
    std::string currency;               // ISO code; empty: the service's default (US dollars)
    std::string receiver;               // the e-mail address the payments go to
    std::string source;                 // where the button was found, for messages
};

// The record of a page's button: a subscription's amount is its regular one. The page's price is
// read with the money reader, ambiguous prices settled by `conventions`.
ButtonRecord buttonRecord(
    const buttons::ButtonPage& page, const buttons::NumberConventions& conventions = {});

} // namespace payments
