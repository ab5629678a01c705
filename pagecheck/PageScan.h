#pragma once

#include "pagecheck/Findings.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace adpage::check {

// What the page check knows of a page beyond its bytes.
struct PageFacts
{
    // The auction site ("ebay.com"), whose pages links may go to; empty when it is not known.
    std::string site;
    // The contact details that the seller's values hold (by contactKey), with the placeholder that
    // put each into the page ("%email%").
    std::unordered_map<std::string, std::string_view> valueContacts;
};

// Reads the page once, as a browser would, and finds what checkExistingPage lists: its size,
// active content, contact details, links that leave the auction site, addresses over plain
// http://, pictures written into the page, pictures without alt text and the summary for phones.
// Time linear in the page's size; memory that does not grow with what the page holds.
// A large page is read in parts on the thread pool (detail/PageParts.h).
void scanPage(std::string_view page, const PageFacts& facts, Findings& findings);

// From this size on, more threads save more than they cost.
inline constexpr std::size_t SplitPages = 256 * 1024;

// The picture links that fill the first `places` "%picture%" places and use plain "http://",
// unless the page scan has named them already (as pictures of the page).
void checkPictureAddresses(
    const std::vector<std::string>& links, std::size_t places, Findings& findings);

} // namespace adpage::check
