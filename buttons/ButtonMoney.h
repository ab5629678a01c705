#pragma once

#include "buttons/Currency.h"
#include "buttons/MoneyReader.h"

#include <string>
#include <string_view>

namespace buttons {

// The currency a button charges in: the page's code when the service takes it, else the
// service's default (a page without a currency, or with a code the check reports).
const Currency& buttonCurrency(std::string_view code);

// The amount a button carries for what the seller typed: the money reader's form when it reads
// the text (a text the service takes as it stands stays as typed), else the text as typed, which
// the button check reports.
std::string amountToWrite(
    std::string_view typed, std::string_view currencyCode, const NumberConventions& conventions);

// What a page's currency is written as: the ISO code in capitals when the service takes it,
// whatever its case and the blanks around it, or what the seller chose from a list that shows a
// code with its name ("EUR - Euro"); any other text as it stands.
std::string currencyCodeOf(std::string_view chosen);

} // namespace buttons
