#pragma once

#include "listing/AdSettings.h"
#include "listing/Placeholders.h"
#include "pagecheck/Findings.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace adpage::check {

// How often each placeholder stands in the template, and the lines of the picture places that
// matter (0 for none): the first one without a link and the last one.
struct TemplatePlaceholders
{
    std::array<std::size_t, Placeholders.size()> counts{};
    std::size_t firstEmptyPictureLine = 0;
    std::size_t lastPictureLine = 0;
};

// What the template holds between percent signs, with the lines that findings name: all that the
// check needs of the template, so that the page can be filled over the template's bytes.
struct TemplateWords
{
    struct LookAlike
    {
        std::string word; // as written, with its percent signs
        std::string_view meant;
        std::size_t count = 1;
        std::size_t templateLine = 0; // of the first one
    };

    TemplatePlaceholders placeholders;
    std::vector<LookAlike> lookAlikes; // in the order they first stand in the template
};

// The placeholders and look-alike words of the template, for `pictureLinks` picture links.
TemplateWords readTemplateWords(std::string_view templateBytes, std::size_t pictureLinks);

// Checks the template's placeholders against the settings and the page made of them: values
// filled in whose placeholder the template lacks, more or fewer picture links than "%picture%"
// places, and words between percent signs that look like a placeholder but are not one (another
// case, a letter missing, added, changed or two swapped, blanks inside), with the placeholder
// meant and where the word stands in the page. Gives the number of "%picture%" places.
std::size_t checkPlaceholders(const TemplateWords& templateWords, const AdSettings& settings,
    std::string_view page, Findings& findings);

} // namespace adpage::check
