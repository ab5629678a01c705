#pragma once

#include "listing/AdSettings.h"

#include <span>
#include <string>
#include <string_view>

namespace adpage {

// The page from which a seller opens every page of a table: for each its item's name, its first
// picture, a link to it and what the page check found in it. Plain CSS, no script, one column
// that narrows to a phone's width. It is written piece by piece (the start, one entry per page,
// the end) so that it never has to be held whole. Its bytes are UTF-8, as the settings' values
// are, and the page says so.
std::string pageIndexStart();
// `fileName` is the page's, beside the index; `findings` are the check's, one line of text each
// ("LINE: KIND: text", UTF-8). The first picture is shown when its address is a web address.
std::string pageIndexEntry(
    const AdSettings& settings, std::string_view fileName, std::span<const std::string> findings);
std::string pageIndexEnd();

} // namespace adpage
