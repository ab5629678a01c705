#pragma once

// Code in a page that hides what it does, which auction sites refuse whatever it does.

#include <string>
#include <string_view>

namespace adpage::check {

// A scrambled order button is a script that decodes itself: its fixed decoder part is the same
// in every one.
bool isScrambledButton(std::string_view script);

// What in the code hides its intent, in a fixed order: "eval, unescape"; empty for none.
std::string hiddenConstructs(std::string_view code);

// The address's part after its scheme with its percent escapes decoded, as a browser runs a
// javascript: address.
std::string percentDecoded(std::string_view text);

} // namespace adpage::check
