#pragma once

// What the page scan remembers of the last few findings and texts, so that a value a template
// repeats costs a count instead of a new finding.

#include "pagecheck/ContactDetails.h"
#include "pagecheck/Findings.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace adpage::check {

// The last few findings made at one place of the scan, by what varies in their text: the
// same address or contact detail again (a value a template repeats) only counts, without
// making its text again.
class RecentFindings
{
public:
    // The finding's number when `what` and `detail` are one of those remembered; npos else.
    std::size_t find(std::string_view what, std::string_view detail) const
    {
        for (const Entry& entry : entries_) {
            if (entry.number != npos && entry.what.size() == what.size() && entry.detail == detail
                && entry.what == what)
                return entry.number;
        }
        return npos;
    }

    void remember(std::string_view what, std::string_view detail, std::size_t number)
    {
        Entry& entry = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        entry.what.assign(what);
        entry.detail.assign(detail);
        entry.number = number;
    }

private:
    struct Entry
    {
        std::string what;
        std::string detail;
        std::size_t number = npos;
    };
    std::array<Entry, 4> entries_;
    std::size_t next_ = 0;
};

// The contact details of the last few short texts that may hold some, as the scanner found
// them in each (the text as written, whether its references are decoded).
class RecentTexts
{
public:
    static constexpr std::size_t Longest = 512;

    struct Detail
    {
        ContactDetail::Type type;
        std::string text;
        std::size_t rawOffset; // in the text as written
    };

    const std::vector<Detail>* find(std::string_view raw, bool asWritten) const
    {
        for (const Entry& entry : entries_) {
            if (entry.used && entry.asWritten == asWritten && entry.raw == raw)
                return &entry.details;
        }
        return nullptr;
    }

    // An entry for the text, in place of the oldest, for its details.
    std::vector<Detail>& remember(std::string_view raw, bool asWritten)
    {
        Entry& entry = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        entry.used = true;
        entry.asWritten = asWritten;
        entry.raw.assign(raw);
        entry.details.clear();
        return entry.details;
    }

private:
    struct Entry
    {
        bool used = false;
        bool asWritten = false;
        std::string raw;
        std::vector<Detail> details;
    };
    std::array<Entry, 8> entries_;
    std::size_t next_ = 0;
};

} // namespace adpage::check
