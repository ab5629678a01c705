#pragma once

#include <string>
#include <string_view>

namespace payments {

// The order of a report's dates, which its language does not tell: English reports come with
// "10/15/2019" and with "15/10/2019".
enum class DateOrder { Unknown, DayFirst, MonthFirst, YearFirst };

// Learns the order from the dates of a report as they come: a year in front, a first number above
// 12 (a day) or a second one above 12. "03/04/2019" alone tells nothing.
class DateOrderReader
{
public:
    void see(std::string_view date);
    DateOrder order() const { return order_; }

private:
    DateOrder order_ = DateOrder::Unknown;
};

// The date as "2019-10-15" in the given order; the date as written when the order is unknown or
// the text is no date.
std::string isoDate(std::string_view date, DateOrder order);

} // namespace payments
