#pragma once

#include "adpage/AdSettings.h"
#include "adpage/Findings.h"

#include <cstddef>
#include <string_view>

namespace adpage::check {

// Checks the template's placeholders against the settings and the page made of them: values
// filled in whose placeholder the template lacks, more or fewer picture links than "%picture%"
// places, and words between percent signs that look like a placeholder but are not one (another
// case, a letter missing, added, changed or two swapped, blanks inside), with the placeholder
// meant and where the word stands in the page. Gives the number of "%picture%" places.
std::size_t checkPlaceholders(std::string_view templateBytes, const AdSettings& settings,
    std::string_view page, Findings& findings);

} // namespace adpage::check
