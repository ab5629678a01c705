/*
 * Reads a unit line as a lenient integer: leading blanks, then a sign or a hexadecimal prefix,
 * then digits up to the first other character. The number becomes a unit only from 0 to 4.
 */
#include "buttonfile/UnitPosition.h"

namespace buttonfile {
namespace {

// Digit values above this bound all mean "no item"; stopping the sum there keeps it small.
constexpr int Saturated = 1000;

int digitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

buttons::PeriodUnit readUnitPosition(std::string_view line)
{
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return buttons::PeriodUnit::Blank;

    bool negative = false;
    int base = 10;
    const std::string_view rest = line.substr(at);
    // A sign excludes a prefix: "+0x2" is read in decimal, stops at the x and gives 0, while "0x2"
    // and "$2" give 2.
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        at += 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        at += 2;
    } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        at += 1;
    }

    int value = 0;
    for (; at < line.size(); ++at) {
        const int digit = digitValue(line[at], base);
        if (digit < 0)
            break;
        // Above the bound digits are still consumed but no longer added, so at can reach the end
        // for the sign test and value stays within 1000 * 16 + 15.
        value = value > Saturated ? value : value * base + digit;
    }
    // The sign counts only when nothing follows the digits.
    if (negative && at == line.size())
        value = -value;

    // Thus "-3" gives None, but "-3 " keeps 3 because a blank follows the digit.
    if (value < 0 || value > 4)
        return buttons::PeriodUnit::None;
    return static_cast<buttons::PeriodUnit>(value);
}

} // namespace buttonfile
