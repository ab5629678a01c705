#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace buttons {

// A currency the payment service takes: its ISO 4217 code, its name, and how many decimals its
// amounts have (none for HUF, JPY and TWD: the service refuses "1500.50" yen).
struct Currency
{
    std::string_view code; // "EUR"
    std::string_view name; // "Euro"
    int decimals = 2;

    friend bool operator==(const Currency& a, const Currency& b) { return a.code == b.code; }
};

// The service's currencies, by code.
std::span<const Currency> currencies();

// The currency of an ISO code, upper or lower case; nothing when the service does not take it.
const Currency* findCurrency(std::string_view code);

// What the service charges a button in when the button names no currency.
const Currency& serviceDefaultCurrency();

// A sign a seller writes beside an amount ("\u20ac", "\u00a3", "$", "kr") and the currencies
// it may stand for: "$" is the sign of several dollars.
struct CurrencySign
{
    std::u32string_view sign;
    std::string_view what;  // for a person: "euros", "dollars"
    std::string_view codes; // the codes it may stand for, separated by blanks
};

// The sign's entry, its letters compared without ASCII case; nothing for an unknown sign.
std::optional<CurrencySign> findCurrencySign(std::u32string_view sign);

// Whether the sign may stand for the currency.
bool signFits(const CurrencySign& sign, const Currency& currency);

} // namespace buttons
