#pragma once

#include "buttons/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace buttons {

// How the seller's locale writes numbers: the mark before the decimals and the mark between
// groups of thousands ("," and "." in de_DE, "." and "," in en_US, "." and "\u2019" in de_CH).
// A mark of 0 is not known. Only these two marks decide an amount that reads two ways.
struct NumberConventions
{
    char32_t decimalMark = 0;
    char32_t groupMark = 0;
};

// An amount as the seller typed it, read into whole minor units of its currency.
struct AmountReading
{
    std::optional<std::int64_t> minorUnits; // empty when refused
    std::string written; // what the button carries: the typed text when the service takes it
                         // as it stands, else the service's form ("4.99", "1234.56", "1500")
    std::string refusal; // why the text is not read, for a person; empty when read

    bool read() const { return minorUnits.has_value(); }
};

// Reads an amount typed in Windows-1252 or UTF-8:
// - digits, optionally a point and at most the currency's decimals, are taken as typed;
// - a decimal comma, groups of three digits ("1.234,56", "1,234.56", "1 234,56", "1'234.56"),
//   surrounding blanks and a currency sign or code before or after ("4,99 \u20ac", "EUR 4.99")
//   are read whenever only one reading is possible;
// - "4,999", "4.999", "1,234" read two ways and are settled by `conventions`, else refused;
// - refused: a negative amount, more decimals than the currency has (unless they are zeros),
//   a sign or code of another currency, anything else that is not an amount.
AmountReading readAmount(
    std::string_view typed, const Currency& currency, const NumberConventions& conventions);

} // namespace buttons
