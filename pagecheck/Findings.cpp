/*
 * Joins collections of findings and turns one into the final list. Each distinct text sits once in
 * pending_, index_ gives its place there, and distinct_ and overflow_ keep the limit for each
 * kind. Separately gathered parts are joined in the order they were found by take(), which relies
 * on canTake() having agreed. finish() comes last: it sorts pending_ and moves its texts out,
 * after which index_ and the numbers from add() no longer fit.
 */
#include "pagecheck/Findings.h"

#include <algorithm>

namespace adpage::check {
namespace {

using Kind = Finding::Kind;

// The groups findings come out in. Active content of every kind is one group, in page order.
int groupOf(Kind kind)
{
    switch (kind) {
    case Kind::TemplateEncoding:
    case Kind::PlaceholderMissing:
        return 0;
    case Kind::PictureCount:
    case Kind::PictureEmpty:
        return 1;
    case Kind::PlaceholderTypo:
        return 2;
    case Kind::UnreadableEncoding:
    case Kind::TooLarge:
        return 3;
    case Kind::Script:
    case Kind::ScrambledButton:
    case Kind::HiddenCode:
    case Kind::Form:
    case Kind::Frame:
    case Kind::Plugin:
    case Kind::EventAttribute:
    case Kind::JavascriptAddress:
        return 4;
    case Kind::ContactDetails:
        return 5;
    case Kind::OffSiteLink:
        return 6;
    case Kind::PlainHttp:
        return 7;
    case Kind::InlinePicture:
        return 8;
    case Kind::MissingAlt:
        return 9;
    case Kind::PhoneSummary:
        return 10;
    }
    return 11;
}

// "... and 5 more addresses over plain http://"
std::string_view moreLikeThese(Kind kind)
{
    switch (kind) {
    case Kind::PlaceholderTypo:
        return "words between percent signs that look like placeholders";
    case Kind::HiddenCode:
        return "places with hidden code";
    case Kind::EventAttribute:
        return "event attributes";
    case Kind::JavascriptAddress:
        return "javascript: addresses";
    case Kind::ContactDetails:
        return "contact details";
    case Kind::OffSiteLink:
        return "links that leave the auction site";
    case Kind::PlainHttp:
        return "addresses over plain http://";
    case Kind::InlinePicture:
        return "pictures written into the page";
    case Kind::MissingAlt:
        return "pictures without alt text";
    default:
        return "places with active content";
    }
}

} // namespace

// With no finding of the kind here, the limit was reached in `later` just as it would have been
// here, so its overflow carries over unchanged. Where `later` has no overflow, take() can apply
// the limit itself: 15 here and 10 new ones there list 5 more and count 5.
bool Findings::canTake(const Findings& later) const
{
    for (std::size_t k = 0; k < Kinds; ++k) {
        if (later.overflow_[k] > 0 && (distinct_[k] > 0 || overflow_[k] > 0))
            return false;
    }
    return true;
}

void Findings::take(Findings&& later)
{
    for (Pending& p : later.pending_) {
        const auto found = index_.find(p.text);
        if (found != index_.end()) {
            pending_[found->second].count += p.count;
            continue;
        }
        const auto k = static_cast<std::size_t>(p.kind);
        if (distinct_[k] == MostPerKind) {
            overflow_[k] += p.count; // each time one too many
            continue;
        }
        ++distinct_[k];
        // The index copies the text before the next line moves it away, and pending_.size() is the
        // place it is about to get.
        index_.emplace(p.text, pending_.size());
        pending_.push_back(std::move(p));
    }
    for (std::size_t k = 0; k < Kinds; ++k)
        overflow_[k] += later.overflow_[k];
}

std::vector<Finding> Findings::finish(std::string_view templateBytes, std::string_view page)
{
    for (std::size_t k = 0; k < overflow_.size(); ++k) {
        if (overflow_[k] > 0) {
            const auto kind = static_cast<Kind>(k);
            // Added past index_ and the limit, and at the back, so that the stable sort leaves it
            // behind the listed findings of its group.
            pending_.push_back({kind,
                "... and " + std::to_string(overflow_[k]) + " more "
                    + std::string(moreLikeThese(kind)),
                npos, 0, npos, 1});
        }
    }
    std::stable_sort(pending_.begin(), pending_.end(),
        [](const Pending& a, const Pending& b) { return groupOf(a.kind) < groupOf(b.kind); });

    // findings[i] and pending_[i] stay in step from here on, which assignLines relies on.
    std::vector<Finding> findings(pending_.size());
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Pending& p = pending_[i];
        findings[i].kind = p.kind;
        findings[i].text = std::move(p.text);
        // Stays as it is unless the finding has a template offset, whose line then replaces it.
        findings[i].templateLine = p.templateLine;
        if (p.count > 1)
            findings[i].text += " (" + std::to_string(p.count) + " times)";
    }
    assignLines(templateBytes, &Pending::templateOffset, &Finding::templateLine, findings);
    assignLines(page, &Pending::pageOffset, &Finding::pageLine, findings);
    return findings;
}

} // namespace adpage::check
