#pragma once

#include "adpage/Findings.h"

#include <cstddef>
#include <functional>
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
// Work of the check besides the scan (reading the template's words), done beside it on a large
// page, else before it. `pageBytes`: about how many bytes of page the scan reads in the time the
// work takes, so that both threads end together.
struct Besides
{
    std::function<void()> work;
    std::size_t pageBytes = 0;
};

// A large page is read on two threads when the machine has two cores (scanPageInTwo).
void scanPage(
    std::string_view page, const PageFacts& facts, Findings& findings, const Besides& besides = {});

// From this size on, a second thread saves more than it costs.
inline constexpr std::size_t SplitPages = 256 * 1024;

// scanPage on the calling thread alone.
void scanPageOnOneThread(std::string_view page, const PageFacts& facts, Findings& findings);

// scanPage with the page from `middle` on (where a start tag begins) read on a second thread.
// The halves are joined only where that gives exactly the findings of one reading: the first
// half ends between tokens, outside <svg>, <math>, scripts, styles and the summary block, and
// the second holds no <svg> or <math>. Otherwise the first thread reads on to the end. The second
// thread does `besides` first. Gives whether the halves were joined.
bool scanPageInTwo(std::string_view page, const PageFacts& facts, Findings& findings,
    std::size_t middle, const std::function<void()>& besides = {});

// The picture links that fill the first `places` "%picture%" places and use plain "http://",
// unless the page scan has named them already (as pictures of the page).
void checkPictureAddresses(
    const std::vector<std::string>& links, std::size_t places, Findings& findings);

} // namespace adpage::check
