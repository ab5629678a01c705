/*
 * Settles which currency a button charges in and how its amounts and currency code are written.
 * The fallback in buttonCurrency lets an amount be read even when the page's code is empty or
 * unknown.
 */
#include "buttons/ButtonMoney.h"

namespace buttons {
namespace {

std::string_view trimmedBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

const Currency& buttonCurrency(std::string_view code)
{
    const Currency* currency = code.empty() ? nullptr : findCurrency(code);
    return currency ? *currency : serviceDefaultCurrency();
}

std::string amountToWrite(
    std::string_view typed, std::string_view currencyCode, const NumberConventions& conventions)
{
    const AmountReading reading = readAmount(typed, buttonCurrency(currencyCode), conventions);
    return reading.read() ? reading.written : std::string(typed);
}

std::string currencyCodeOf(std::string_view chosen)
{
    const std::string_view text = trimmedBlanks(chosen);
    // Takes the text up to the first blank, so "EUR - Euro" gives EUR; without a blank,
    // find_first_of returns npos and substr keeps the whole text.
    const std::string_view code = text.substr(0, text.find_first_of(" \t"));
    if (const Currency* currency = findCurrency(code))
        return std::string(currency->code);
    // An unknown code is returned with its blanks untouched, not as the trimmed text.
    return std::string(chosen);
}

} // namespace buttons
