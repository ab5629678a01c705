#pragma once

#include <string>
#include <string_view>

namespace buttons {

// The value as it stands between the double quotes of an HTML attribute: "&" as "&amp;" and
// '"' as "&quot;", every other byte unchanged. A browser decodes both back, so it posts the value
// exactly as typed, and no value can close its attribute to add a field or change the form.
std::string escapeAttributeValue(std::string_view value);

// The length escapeAttributeValue gives, without building it.
std::size_t escapedAttributeSize(std::string_view value);

// Appends the escaped value to out.
void appendAttributeValue(std::string& out, std::string_view value);

} // namespace buttons
