#pragma once

// The two ways scanPage reads a page, apart, for the tests and the fuzz target that hold them to
// each other: on one thread, and in parts from given cuts.

#include "pagecheck/PageScan.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace adpage::check {

// scanPage on the calling thread alone.
void scanPageOnOneThread(std::string_view page, const PageFacts& facts, Findings& findings);

// The offsets at which scanPage cuts a page of at least SplitPages into parts: the first start tag
// near the start of each part's share. Empty for a smaller page, one without such tags, or a
// machine of one core.
std::vector<std::size_t> pageCuts(std::string_view page);

// scanPage with the page read in parts, from each of `cuts` (rising offsets where a start tag
// begins) to the next, on a few threads, each part as if the page began there. A part is joined
// to the reading before it only where that gives exactly the findings of one reading: the reading
// before ends between tokens, outside <svg>, <math>, scripts, styles and the summary block, and
// the part holds no <svg> or <math>. Otherwise the reading before goes on through the part (or,
// where it cannot, the page is read again on one thread). Gives the number of cuts joined, and
// in `partsRead` the number of parts read in whole or in part, the first included.
std::size_t scanPageInParts(std::string_view page, const PageFacts& facts, Findings& findings,
    const std::vector<std::size_t>& cuts, std::size_t* partsRead = nullptr);

} // namespace adpage::check
