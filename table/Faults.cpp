#include "table/Faults.h"

namespace table {

std::string formatError(std::string_view tableName, const RowError& error)
{
    std::string text(tableName);
    if (error.line > 0) // a fault of the whole file has no line
        text += ':' + std::to_string(error.line);
    text += ": ";
    if (!error.column.empty())
        text += "column " + error.column + ": ";
    return text + error.why;
}

void Faults::add(RowError fault)
{
    ++count_;
    if (listed_.size() < maxListed_) {
        listed_.push_back(std::move(fault));
        return;
    }
    // A record's faults come one after another, so a new line is a new row.
    if (unlistedRows_ == 0 || fault.line != lastUnlistedLine_)
        ++unlistedRows_;
    lastUnlistedLine_ = fault.line;
}

std::vector<std::string> faultLines(std::string_view tableName, const Faults& faults)
{
    std::vector<std::string> lines;
    for (const RowError& fault : faults.listed())
        lines.push_back(formatError(tableName, fault));
    if (faults.unlisted() > 0) {
        lines.push_back("\xE2\x80\xA6 and " + std::to_string(faults.unlisted()) + " more in "
            + std::to_string(faults.unlistedRows())
            + (faults.unlistedRows() == 1 ? " row" : " rows"));
    }
    return lines;
}

} // namespace table
