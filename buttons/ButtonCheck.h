#pragma once

#include "buttons/ButtonPage.h"
#include "buttons/MoneyReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace buttons {

// Something the seller should know about a button before it goes out: the button is made all
// the same, but the payment service may refuse it or the buyer may never reach the seller.
struct ButtonFinding
{
    std::string kind;  // stable, lower case, for scripts: "email-shape", "amount-format", ...
    std::string field; // the field's name, as its page's field table and a table's column name it
    std::string text;  // for a person

    friend bool operator==(const ButtonFinding&, const ButtonFinding&) = default;
};

// Checks the record behind a button, in the order of its field table:
// - email-missing, email-shape: no e-mail address, or one not shaped like name@host.domain;
// - name-missing: no name for the item or the subscription;
// - amount-missing, amount-format: a price the item needs is empty, or an amount the money reader
//   cannot read in the button's currency (the text says why); the seller's `conventions` settle
//   "4,999" and its kin, unknown ones leave them refused. An amount it reads is no finding: the
//   builders write it in the service's form;
// - currency-unknown: a currency the service does not take;
// - currency-missing: no currency chosen while the seller's locale pays in another currency
//   (`localeCurrency`, an ISO code; empty when not known) than the service's default;
// - length-format: a period's length that is not a whole number of units;
// - address-scheme, plain-http: a return or picture address that is not http(s), or is plain
//   http; image-missing: the own picture chosen without its address;
// - regular-terms, trial-terms: a subscription without its regular amount, length or unit, or a
//   trial with an amount but no length or unit;
// - note-title-long: a note title longer than the service shows (40 characters).
std::vector<ButtonFinding> checkButton(const ButtonPage& page,
    const NumberConventions& conventions = {}, std::string_view localeCurrency = {});

// "KIND: text", as the commands print a finding after its place.
std::string describeFinding(const ButtonFinding& finding);

} // namespace buttons
