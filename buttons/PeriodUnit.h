#pragma once

#include <array>
#include <string_view>

namespace buttons {

// Position of the selected item in a period-unit list, or None when no item is selected.
// The blank item (position 0) and None both stand for "no unit" and give the empty text.
enum class PeriodUnit : int { None = -1, Blank = 0, Days = 1, Weeks = 2, Months = 3, Years = 4 };

// The items of the list, in position order.
inline constexpr std::array<std::string_view, 5> PeriodUnitItems
    = {"", "Day(s)", "Week(s)", "Month(s)", "Year(s)"};

constexpr int position(PeriodUnit unit)
{
    return static_cast<int>(unit);
}

// The text of the selected item; empty for the blank item and for no item.
constexpr std::string_view periodUnitText(PeriodUnit unit)
{
    const int at = position(unit);
    return at >= 0 && at < int(PeriodUnitItems.size()) ? PeriodUnitItems[at] : std::string_view{};
}

} // namespace buttons
