#pragma once

// The page check's collector of findings, shared by its checks of the template's placeholders
// and of the page itself.

#include "adpage/PageCheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace adpage::check {

inline constexpr std::size_t npos = std::string_view::npos;

// What a finding is about. Findings come out grouped in this order.
enum class Category { Missing, Pictures, LookAlike, Active, PlainHttp, Count };

// More distinct findings of one category than this say nothing more: the rest are counted in one
// finding of their own.
inline constexpr std::size_t MostPerCategory = 20;

class LineCounter
{
public:
    explicit LineCounter(std::string_view text)
        : text_(text)
    { }

    // The offsets come in rising order, each within the text.
    std::size_t lineAt(std::size_t offset)
    {
        for (; pos_ < offset; ++pos_) {
            const char c = text_[pos_];
            if (c == '\n' || (c == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] != '\n')))
                ++line_;
        }
        return line_;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// Gathers findings: the same text given again only counts, and each category stops listing
// after MostPerCategory distinct findings. Places are byte offsets until the end, where they are
// turned into lines in one pass over each text.
class Findings
{
public:
    bool has(const std::string& text) const { return index_.count(text) != 0; }

    void add(Category category, Finding::Kind kind, std::string text,
        std::size_t templateOffset = npos, std::size_t pageOffset = npos, std::size_t count = 1)
    {
        const auto found = index_.find(text);
        if (found != index_.end()) {
            pending_[found->second].count += count;
            return;
        }
        const auto c = static_cast<std::size_t>(category);
        if (distinct_[c] == MostPerCategory) {
            ++overflow_[c];
            return;
        }
        ++distinct_[c];
        index_.emplace(text, pending_.size());
        pending_.push_back({category, kind, std::move(text), templateOffset, pageOffset, count});
    }

    std::vector<Finding> finish(std::string_view templateBytes, std::string_view page);

private:
    struct Pending
    {
        Category category;
        Finding::Kind kind;
        std::string text;
        std::size_t templateOffset;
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

    std::vector<Pending> pending_;
    std::unordered_map<std::string, std::size_t> index_;
    std::array<std::size_t, static_cast<std::size_t>(Category::Count)> distinct_{};
    std::array<std::size_t, static_cast<std::size_t>(Category::Count)> overflow_{};
};

} // namespace adpage::check
