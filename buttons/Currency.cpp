/*
 * Holds the fixed tables of accepted currencies and of the signs written beside amounts, and
 * answers lookups in them by linear search. A reader of amounts first looks up a sign with
 * findCurrencySign and then asks signFits whether it agrees with the button's currency; a
 * three-letter code goes through findCurrency instead. The tables are constant and last for the
 * whole run, so the pointers, references and views handed out stay valid.
 */
#include "buttons/Currency.h"

#include "text/Ascii.h"

#include <array>

namespace buttons {
namespace {

// The array's count is written out and must grow with each row: a count larger than the rows would
// add entries with an empty code. The USD row has to stay, because serviceDefaultCurrency
// dereferences its lookup without a check.
constexpr std::array<Currency, 23> Currencies = {{
    {"AUD", "Australian Dollar", 2},
    {"BRL", "Brazilian Real", 2},
    {"CAD", "Canadian Dollar", 2},
    {"CHF", "Swiss Franc", 2},
    {"CZK", "Czech Koruna", 2},
    {"DKK", "Danish Krone", 2},
    {"EUR", "Euro", 2},
    {"GBP", "Pound Sterling", 2},
    {"HKD", "Hong Kong Dollar", 2},
    {"HUF", "Hungarian Forint", 0},
    {"ILS", "Israeli New Shekel", 2},
    {"JPY", "Japanese Yen", 0},
    {"MXN", "Mexican Peso", 2},
    {"MYR", "Malaysian Ringgit", 2},
    {"NOK", "Norwegian Krone", 2},
    {"NZD", "New Zealand Dollar", 2},
    {"PHP", "Philippine Peso", 2},
    {"PLN", "Polish Zloty", 2},
    {"SEK", "Swedish Krona", 2},
    {"SGD", "Singapore Dollar", 2},
    {"THB", "Thai Baht", 2},
    {"TWD", "New Taiwan Dollar", 0},
    {"USD", "US Dollar", 2},
}};

// Signs that name one currency, and "$" and "kr" that stand for several: a "$" beside an amount
// in Canadian dollars contradicts nothing.
constexpr std::array<CurrencySign, 24> Signs = {{
    {U"$", "dollars", "USD CAD AUD NZD HKD SGD MXN"},
    {U"US$", "US dollars", "USD"},
    {U"C$", "Canadian dollars", "CAD"},
    {U"CA$", "Canadian dollars", "CAD"},
    {U"A$", "Australian dollars", "AUD"},
    {U"AU$", "Australian dollars", "AUD"},
    {U"NZ$", "New Zealand dollars", "NZD"},
    {U"HK$", "Hong Kong dollars", "HKD"},
    {U"S$", "Singapore dollars", "SGD"},
    {U"NT$", "New Taiwan dollars", "TWD"},
    {U"R$", "Brazilian reais", "BRL"},
    {U"\u20ac", "euros", "EUR"},
    {U"\u00a3", "pounds sterling", "GBP"},
    {U"\u00a5", "yen", "JPY"},
    {U"kr", "kroner or kronor", "DKK NOK SEK"},
    {U"kr.", "kroner or kronor", "DKK NOK SEK"},
    {U"K\u010d", "koruna", "CZK"},
    {U"Ft", "forint", "HUF"},
    {U"z\u0142", "zloty", "PLN"},
    {U"Fr.", "francs", "CHF"},
    {U"\u20aa", "shekels", "ILS"},
    {U"\u20b1", "pesos", "PHP"},
    {U"\u0e3f", "baht", "THB"},
    {U"RM", "ringgit", "MYR"},
}};

constexpr char32_t lowerAscii(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

bool sameIgnoringAsciiCase(std::u32string_view a, std::u32string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

} // namespace

// A view of the table itself, not a copy.
std::span<const Currency> currencies()
{
    return Currencies;
}

// Returns a pointer into the table, which the caller must not delete, or null for an unknown code.
const Currency* findCurrency(std::string_view code)
{
    for (const Currency& currency : Currencies) {
        if (text::equalsIgnoringCase(currency.code, code))
            return &currency;
    }
    return nullptr;
}

const Currency& serviceDefaultCurrency()
{
    return *findCurrency("USD");
}

// The whole sign has to match, so "US$" is never taken for the plain "$" and its longer list of
// currencies.
std::optional<CurrencySign> findCurrencySign(std::u32string_view sign)
{
    for (const CurrencySign& entry : Signs) {
        if (sameIgnoringAsciiCase(entry.sign, sign))
            return entry;
    }
    return std::nullopt;
}

bool signFits(const CurrencySign& sign, const Currency& currency)
{
    // Each code takes three letters and a blank, hence steps of four: "DKK NOK SEK" is read at 0,
    // 4 and 8, and 12 ends the loop. A list must keep exactly one blank between codes, and its
    // codes in the upper case of the currency table, since this comparison minds case.
    for (std::size_t at = 0; at + 3 <= sign.codes.size(); at += 4) {
        if (sign.codes.substr(at, 3) == currency.code)
            return true;
    }
    return false;
}

} // namespace buttons
