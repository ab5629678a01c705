#pragma once

#include "adpage/Findings.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace adpage::check {

// Finds in the page what auction sites remove or refuse: scripts (a scrambled order button is
// named as such), forms, frames, plug-ins, event attributes and "javascript:" addresses; and
// picture, image and background addresses that use plain "http://". Reading the page takes time
// linear in its size.
void scanPage(std::string_view page, Findings& findings);

// The picture links that fill the first `places` "%picture%" places and use plain "http://",
// unless the page scan has named them already.
void checkPictureAddresses(
    const std::vector<std::string>& links, std::size_t places, Findings& findings);

} // namespace adpage::check
