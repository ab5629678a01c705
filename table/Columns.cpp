#include "table/Columns.h"

#include "text/Windows1252.h"

#include <algorithm>

namespace table {

std::string matchingName(std::string_view name)
{
    std::string key;
    for (const char c : name) {
        if (c == ' ' || c == '-' || c == '_' || c == '\t')
            continue;
        key += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return key;
}

Columns::Columns(const Row& header, std::span<const std::string_view> names, Faults& errors)
{
    for (std::size_t position = 0; position < header.cells.size(); ++position) {
        const Cell& cell = header.cells[position];
        headers_.push_back(
            header.encoding == Encoding::Utf8 ? cell.text : text::windows1252ToUtf8(cell.text));
        int field = Unnamed;
        const std::string key = matchingName(cell.text);
        if (!cell.problem.empty()) {
            errors.add({header.line, headers_.back(), cell.problem});
        } else if (!key.empty()) {
            const auto found = std::find_if(names.begin(), names.end(),
                [&](std::string_view name) { return matchingName(name) == key; });
            if (found == names.end()) {
                errors.add({header.line, headers_.back(), "no such column"});
            } else {
                field = int(found - names.begin());
                if (has(field))
                    errors.add({header.line, headers_.back(), "the column is named twice"});
            }
        }
        fields_.push_back(field);
    }
}

bool Columns::has(int field) const
{
    return std::find(fields_.begin(), fields_.end(), field) != fields_.end();
}

std::string Columns::nameAt(std::size_t position) const
{
    if (position < headers_.size() && !headers_[position].empty())
        return headers_[position];
    return std::to_string(position + 1); // a column without a header is named by its place
}

bool Columns::checkCells(const Row& row, Faults& errors) const
{
    bool good = true;
    for (std::size_t position = 0; position < row.cells.size(); ++position) {
        const Cell& cell = row.cells[position];
        // A column with an unknown name was reported once, with the header.
        const bool named = position < headers_.size() && !headers_[position].empty();
        if (fieldAt(position) == Unnamed && !named
            && (!cell.text.empty() || !cell.problem.empty())) {
            errors.add({row.line, nameAt(position),
                position < fields_.size() ? "a value under a column without a name"
                                          : "a value beyond the last column of the header"});
            good = false;
        } else if (!cell.problem.empty()) {
            errors.add({row.line, nameAt(position), cell.problem});
            good = false;
        }
    }
    return good;
}

} // namespace table
