/*
 * Turns the gathered entries into the final list: summaries for overfull categories, grouping,
 * repeat counts and line numbers. It appends to pending_ and moves its texts out, so call it once,
 * after the last add.
 */
#include "adpage/Findings.h"

#include <algorithm>

namespace adpage::check {
namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(Category::Count)> MoreLikeThese
    = {"", "", "more words between percent signs that look like placeholders",
        "more places with active content", "more addresses over plain http://"};

} // namespace

std::vector<Finding> Findings::finish(std::string_view templateBytes, std::string_view page)
{
    for (std::size_t c = 0; c < overflow_.size(); ++c) {
        if (overflow_[c] > 0) {
            // With 25 distinct plain http addresses, each added once, 20 are listed and this says
            // "... and 5 more".
            pending_.push_back({static_cast<Category>(c), Finding::Kind::Note,
                "... and " + std::to_string(overflow_[c]) + " " + std::string(MoreLikeThese[c]),
                npos, npos, 1});
        }
    }
    // Stability keeps each category in order of adding, its summary last.
    std::stable_sort(pending_.begin(), pending_.end(),
        [](const Pending& a, const Pending& b) { return a.category < b.category; });

    std::vector<Finding> findings(pending_.size());
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Pending& p = pending_[i];
        findings[i].kind = p.kind;
        findings[i].text = std::move(p.text);
        if (p.count > 1)
            findings[i].text += " (" + std::to_string(p.count) + " times)";
    }
    // assignLines pairs the two vectors by index, so neither may be reordered before this.
    assignLines(templateBytes, &Pending::templateOffset, &Finding::templateLine, findings);
    assignLines(page, &Pending::pageOffset, &Finding::pageLine, findings);
    return findings;
}

} // namespace adpage::check
