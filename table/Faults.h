#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace table {

// A fault in one record of a table: its line, the column (empty when the fault is the record's
// own) and why, in words a seller understands.
struct RowError
{
    std::size_t line = 0;
    std::string column; // UTF-8, as the header names it
    std::string why;    // UTF-8

    friend bool operator==(const RowError&, const RowError&) = default;
};

// "TABLE.csv:LINE: column Name: why", or "TABLE.csv:LINE: why" without a column.
std::string formatError(std::string_view tableName, const RowError& error);

// The faults found in a table, in the order they were found. The first MaxListed are kept to be
// listed; the others are only counted, with the rows they are in, so that a table whose every
// value is wrong (a header that leaves out the columns its rows fill) is held in the same small
// memory and listed in as few lines as a table with one fault.
class Faults
{
public:
    static constexpr std::size_t MaxListed = 100;
    // For a window that marks every faulty cell: every fault is listed.
    static constexpr std::size_t Unlimited = static_cast<std::size_t>(-1);

    Faults() = default;
    explicit Faults(std::size_t maxListed)
        : maxListed_(maxListed)
    { }

    void add(RowError fault);

    std::size_t count() const { return count_; }
    bool empty() const { return count_ == 0; }
    const std::vector<RowError>& listed() const { return listed_; }
    // The faults beyond the listed ones, and the rows that hold them.
    std::size_t unlisted() const { return count_ - listed_.size(); }
    std::size_t unlistedRows() const { return unlistedRows_; }

private:
    std::size_t maxListed_ = MaxListed;
    std::vector<RowError> listed_;
    std::size_t count_ = 0;
    std::size_t unlistedRows_ = 0;
    std::size_t lastUnlistedLine_ = 0;
};

// The lines that list the faults: each listed fault as formatError gives it, then "… and N more
// in M rows" when there are more.
std::vector<std::string> faultLines(std::string_view tableName, const Faults& faults);

} // namespace table
