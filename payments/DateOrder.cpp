/*
 * Splits a date into three groups of digits, which serve both to learn a report's order and to
 * rewrite a date in ISO form. The first date that proves an order settles it for the reader, so
 * isoDate() gives its best result once see() has had the report's dates.
 */
#include "payments/DateOrder.h"

#include <array>
#include <optional>

namespace payments {
namespace {

// The three numbers of a date written with "/", "." or "-" between them ("15.10.2019").
std::optional<std::array<std::string_view, 3>> dateParts(std::string_view date)
{
    std::array<std::string_view, 3> parts;
    std::size_t part = 0;
    std::size_t start = 0;
    // Goes one past the last character, so that the end closes the third group as a separator
    // would.
    for (std::size_t i = 0; i <= date.size(); ++i) {
        const bool end = i == date.size();
        if (!end && date[i] >= '0' && date[i] <= '9')
            continue;
        if (!end && date[i] != '/' && date[i] != '.' && date[i] != '-')
            return std::nullopt;
        // A fourth group is refused before it could be written past the array; so are empty groups
        // ("15..2019") and those over four digits.
        if (part == 3 || i == start || i - start > 4)
            return std::nullopt;
        parts[part++] = date.substr(start, i - start);
        start = i + 1;
    }
    if (part != 3)
        return std::nullopt;
    return parts;
}

int number(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

std::string twoDigits(std::string_view digits)
{
    std::string two;
    if (digits.size() == 1)
        two.push_back('0');
    return two.append(digits);
}

} // namespace

void DateOrderReader::see(std::string_view date)
{
    if (order_ != DateOrder::Unknown)
        return;
    const auto parts = dateParts(date);
    if (!parts)
        return;
    // Tested before the day, since a year such as 2019 is also above 12.
    if ((*parts)[0].size() == 4)
        order_ = DateOrder::YearFirst;
    else if (number((*parts)[0]) > 12)
        order_ = DateOrder::DayFirst;
    else if (number((*parts)[1]) > 12)
        order_ = DateOrder::MonthFirst;
}

std::string isoDate(std::string_view date, DateOrder order)
{
    const auto parts = dateParts(date);
    if (!parts || order == DateOrder::Unknown)
        return std::string(date);
    const auto& [a, b, c] = *parts;
    std::string_view year = c, month = b, day = a;
    if (order == DateOrder::MonthFirst) {
        month = a;
        day = b;
    } else if (order == DateOrder::YearFirst) {
        year = a;
        month = b;
        day = c;
    }
    // A date that does not fit the order stays as written: "2019-10-15" read day first would have
    // "15" as its year, and "15.10.19" has no full year.
    if (year.size() != 4 || month.size() > 2 || day.size() > 2)
        return std::string(date);
    return std::string(year) + "-" + twoDigits(month) + "-" + twoDigits(day);
}

} // namespace payments
