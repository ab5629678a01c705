/*
 * Reads a report's money cells into minor units and writes minor units back as text. read() strips
 * blanks and sign, learns the decimal mark from cells that show it, and passes the digits to the
 * money reader with that mark; cells read earlier thus affect how later ones are read.
 */
#include "payments/ReportAmounts.h"

#include "buttons/MoneyReader.h"

#include <cstdlib>

namespace payments {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "0", "0.00", "0,00": most of a report's shipping, tax and insurance cells.
bool isZero(std::string_view text)
{
    for (const char c : text) {
        if (c != '0' && c != '.' && c != ',')
            return false;
    }
    return true;
}

} // namespace

std::optional<std::int64_t> ReportAmounts::read(
    std::string_view cell, const buttons::Currency& currency)
{
    const auto first = cell.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return 0;
    cell = cell.substr(first, cell.find_last_not_of(' ') - first + 1);
    bool negative = false;
    if (cell.front() == '-' || cell.front() == '+') {
        negative = cell.front() == '-';
        cell.remove_prefix(1);
    } else if (cell.back() == '-') { // "41,00-", as some accounting exports write it
        negative = true;
        cell.remove_suffix(1);
    }
    // Refuses a lone sign, a second sign, a currency sign and forms such as ".50" or "5.".
    if (cell.empty() || !isDigit(cell.front()) || !isDigit(cell.back()))
        return std::nullopt;
    // Returns before the learning below, so zero cells teach no mark.
    if (isZero(cell))
        return 0;

    // Learn the decimal mark from a value that shows it.
    const auto last = cell.find_last_of(".,");
    char mark = 0;
    if (last != std::string_view::npos) {
        mark = cell[last];
        const char other = mark == '.' ? ',' : '.';
        const std::size_t after = cell.size() - last - 1;
        // "1,653.75" has both marks and "41,00" two digits after its only one, so each shows its
        // decimal mark; "1,000" shows none. The first mark learned is kept.
        if (cell.find(other) != std::string_view::npos || (after != 3 && after > 0))
            decimalMark_ = decimalMark_ ? decimalMark_ : mark;
    }
    buttons::NumberConventions conventions;
    if (mark) {
        const char other = mark == '.' ? ',' : '.';
        // With nothing learned, "1,000" in US dollars takes the comma as grouping and gives
        // 100000. A currency of three decimals keeps the reader's default conventions.
        if (decimalMark_)
            conventions = {char32_t(decimalMark_), char32_t(decimalMark_ == '.' ? ',' : '.')};
        else if (currency.decimals < 3)
            conventions = {char32_t(other), char32_t(mark)};
    }
    const buttons::AmountReading reading = buttons::readAmount(cell, currency, conventions);
    if (!reading.read())
        return std::nullopt;
    return negative ? -*reading.minorUnits : *reading.minorUnits;
}

buttons::Currency reportCurrency(std::string_view code)
{
    if (const buttons::Currency* known = buttons::findCurrency(code))
        return *known;
    return buttons::Currency{code, code, 2};
}

std::string formatMoney(std::int64_t minorUnits, const buttons::Currency& currency)
{
    std::string text = minorUnits < 0 ? "-" : "";
    const std::string digits = std::to_string(std::llabs(minorUnits));
    const auto places = std::size_t(currency.decimals);
    if (places == 0) {
        text += digits;
    } else {
        // Zeros in front leave at least one digit before the point: 5 with two places becomes
        // "005", then "0.05". The sign is already in `text`, so it does not count as a digit.
        const std::string padded
            = std::string(digits.size() <= places ? places + 1 - digits.size() : 0, '0') + digits;
        text += padded.substr(0, padded.size() - places) + "."
            + padded.substr(padded.size() - places);
    }
    return text + " " + std::string(currency.code);
}

} // namespace payments
