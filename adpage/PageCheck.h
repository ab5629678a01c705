#pragma once

#include "adpage/AdSettings.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace adpage {

// Something the seller should know about a built page. The check only advises: the page is built
// and written whatever it finds.
struct Finding
{
    enum class Kind {
        Warning, // something the seller filled in or wrote is lost, broken or refused
        Note,    // worth a look, but may be what the seller wants
    };
    Kind kind = Kind::Warning;
    std::string text;
    // Where it applies, counted from 1; 0 where there is no such line. A line break is CR LF, a
    // lone CR or a lone LF, as the filler reads them.
    std::size_t templateLine = 0;
    std::size_t pageLine = 0;

    friend bool operator==(const Finding&, const Finding&) = default;
};

// Checks a page that fillTemplate made of `templateBytes` and `settings`, and gives what the
// seller should know, in this order:
// - values filled in whose placeholder the template lacks; more picture links than "%picture%"
//   places (the rest are dropped) or fewer (the other places get no address);
// - words between percent signs that look like a placeholder but are not one (another case, a
//   letter missing, added, changed or two swapped, blanks inside), with the placeholder meant;
// - active content in the page that auction sites remove or refuse: scripts (a scrambled order
//   button is named as such), forms, frames, plug-ins, event attributes and "javascript:"
//   addresses;
// - picture, image and background addresses that use plain "http://".
// Findings of the same text are given once, with the number of times and the first line.
// Placeholders are counted as the template writes them. Reading the page takes time linear in its
// size.
std::vector<Finding> checkPage(
    std::string_view templateBytes, const AdSettings& settings, std::string_view page);

// One line for a person: "warning: TEXT (template line 3, page line 5)".
std::string describeFinding(const Finding& finding);

} // namespace adpage
