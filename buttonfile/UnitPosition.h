#pragma once

#include "buttons/PeriodUnit.h"

#include <string_view>

namespace buttonfile {

// Reads a unit-position line of a subscription file ("-1" to "4" as Save writes them) leniently,
// the way a forgiving integer reader does:
// - blanks (spaces) at the start are skipped;
// - then either one sign ("+" or "-") or one hexadecimal prefix ("$", "x", "X", "0x", "0X");
// - then digits: decimal digits, or after a hexadecimal prefix the digits 0-9, a-f and A-F.
// If the line ends right after the digits, the value is the digits' value with the sign.
// Otherwise reading stops at the first character that does not fit, and the digits read before
// it give the value, without the sign. No digits at all count as the value 0, so the empty line,
// a line of blanks, "-", "+", "$", "0x" and "abc" all give 0, the blank item.
// Examples: " 3" -> 3, "2x" -> 2, "-1 " -> 1, "-1" -> -1, "$2" -> 2, "0x3" -> 3, "0x1A" -> 26.
// A value from 0 to 4 selects that item; any other value, however long its digits, selects no
// item (PeriodUnit::None). Values are never computed beyond a small bound, so no overflow occurs.
buttons::PeriodUnit readUnitPosition(std::string_view line);

} // namespace buttonfile
