#pragma once

#include <string>
#include <string_view>

namespace buttons {

// The code letter that a subscription markup carries for the text of a unit item: "Day(s)" D,
// "Week(s)" W, "Month(s)" M, "Year(s)" Y. The comparison is exact; any other text, the blank
// item included, gives the empty text.
std::string PeriodUnitCode(std::string_view unitText);

} // namespace buttons
