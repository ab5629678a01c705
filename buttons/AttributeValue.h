#pragma once

#include <string>
#include <string_view>

namespace buttons {

// A value as it stands between the double quotes of an HTML attribute: "&" as "&amp;" and '"' as
// "&quot;", every other byte unchanged. A browser decodes both back, so it posts the value exactly
// as typed, and no value can close its attribute to add a field or change the form.

// Appends the value, so written, to out.
void appendAttributeValue(std::string& out, std::string_view value);

// The length appendAttributeValue adds for the value.
std::size_t escapedAttributeSize(std::string_view value);

} // namespace buttons
