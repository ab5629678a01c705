/*
 * Matches the literal item texts of PeriodUnitItems, so changing an item's text means changing it
 * here too.
 */
#include "buttons/PeriodUnitCode.h"

namespace buttons {

std::string PeriodUnitCode(std::string_view unitText)
{
    if (unitText == "Day(s)")
        return "D";
    if (unitText == "Week(s)")
        return "W";
    if (unitText == "Month(s)")
        return "M";
    if (unitText == "Year(s)")
        return "Y";
    return {};
}

} // namespace buttons
