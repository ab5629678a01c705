#pragma once

// Pieces of the page check's finding texts.

#include <cstddef>
#include <string>
#include <string_view>

namespace adpage::check {

// The text with its ASCII letters in lower case, for tag names in a finding.
std::string lowered(std::string_view text);

// A text of the page in a finding: at most 80 bytes of it, and "?" for bytes that a terminal or
// the window must not take for control.
struct Shortened
{
    std::string_view text;
};

void append(std::string& out, std::string_view text);
void append(std::string& out, Shortened shortened);
std::string shortened(std::string_view text);

// 1234567 as "1,234,567".
std::string withThousands(std::size_t number);

// "<what> <address> uses plain http://: auction sites want https://".
std::string plainHttpText(std::string_view what, std::string_view address);

} // namespace adpage::check
