#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The name made safe for a file name: ASCII letters and digits stay, every run of anything else
// becomes one "-", no "-" at either end, at most 40 characters; "item" when nothing is left.
std::string fileNamePart(std::string_view name);

// "NNN-<name>": the record's number (from 1), with at least three digits and as many as the
// largest number needs, so that the files sort in table order.
std::string fileStem(std::size_t number, std::size_t count, std::string_view name);

} // namespace text
