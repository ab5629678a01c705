#pragma once

// The page check's collector of findings, shared by its checks of the template's placeholders
// and of the page itself.

#include "pagecheck/PageCheck.h"
#include "text/ByteSearch.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace adpage::check {

inline constexpr std::size_t npos = std::string_view::npos;

// Distinct findings of one kind past this many say nothing more: the rest are counted in one
// finding of their own.
inline constexpr std::size_t MostPerKind = 20;

class LineCounter
{
public:
    explicit LineCounter(std::string_view text)
        : text_(text)
    { }

    // The offsets come in rising order, each within the text. Every LF ends a line, and every CR
    // that no LF follows.
    std::size_t lineAt(std::size_t offset)
    {
        if (offset <= pos_)
            return line_;
        const char* const end = text_.data() + text_.size();
        line_ += text::countLineEnds(text_.data() + pos_, text_.data() + offset, end);
        pos_ = offset;
        return line_;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// Gathers findings: the same text given again only counts, and each kind stops listing after
// MostPerKind distinct findings. Places are byte offsets until the end, where they are turned into
// lines in one pass over each text. The findings come out grouped (see finish()), each group in
// the order they were added.
class Findings
{
public:
    bool has(std::string_view text) const { return index_.find(text) != index_.end(); }

    // A finding seen before only counts: that costs a look-up, no copy of the text. Gives the
    // finding's number for again(), or npos when it is one too many of its kind.
    std::size_t add(Finding::Kind kind, std::string_view text, std::size_t templateOffset = npos,
        std::size_t pageOffset = npos, std::size_t count = 1)
    {
        return addPending(kind, text, templateOffset, 0, pageOffset, count);
    }

    // As add, for a finding whose line in the template is known (0 for none): the template's bytes
    // may be gone by the end.
    std::size_t addFromTemplate(Finding::Kind kind, std::string_view text, std::size_t templateLine,
        std::size_t pageOffset = npos, std::size_t count = 1)
    {
        return addPending(kind, text, npos, templateLine, pageOffset, count);
    }

    // The finding that add() numbered is found once more.
    void again(std::size_t number) { ++pending_[number].count; }

    std::vector<Finding> finish(std::string_view templateBytes, std::string_view page);

    // Whether take() gives exactly what adding the findings behind `later` one by one after these
    // would. Not where `later` stopped listing a kind that these have findings of: it may have
    // counted as one too many a text that these list.
    bool canTake(const Findings& later) const;

    // Adds the findings of `later`, found after these, as if they had been added here in turn.
    void take(Findings&& later);

private:
    std::size_t addPending(Finding::Kind kind, std::string_view text, std::size_t templateOffset,
        std::size_t templateLine, std::size_t pageOffset, std::size_t count)
    {
        const auto found = index_.find(text);
        if (found != index_.end()) {
            pending_[found->second].count += count;
            return found->second;
        }
        const auto k = static_cast<std::size_t>(kind);
        if (distinct_[k] == MostPerKind) {
            ++overflow_[k];
            return npos;
        }
        ++distinct_[k];
        index_.emplace(std::string(text), pending_.size());
        pending_.push_back(
            {kind, std::string(text), templateOffset, templateLine, pageOffset, count});
        return pending_.size() - 1;
    }

    struct Pending
    {
        Finding::Kind kind;
        std::string text;
        std::size_t templateOffset;
        std::size_t templateLine; // where templateOffset is npos
        std::size_t pageOffset;
        std::size_t count;
    };

    void assignLines(std::string_view text, std::size_t Pending::*offset,
        std::size_t Finding::*line, std::vector<Finding>& findings) const
    {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            if (pending_[i].*offset != npos)
                order.push_back(i);
        }
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return pending_[a].*offset < pending_[b].*offset;
        });
        LineCounter lines(text);
        for (const std::size_t i : order)
            findings[i].*line = lines.lineAt(pending_[i].*offset);
    }

    // Looks texts up by string_view, without making a string of them.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>()(text);
        }
    };

    std::vector<Pending> pending_;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> index_;
    static constexpr std::size_t Kinds = static_cast<std::size_t>(Finding::Kind::PhoneSummary) + 1;
    std::array<std::size_t, Kinds> distinct_{};
    std::array<std::size_t, Kinds> overflow_{};
};

} // namespace adpage::check
