#include "table/Columns.h"

#include "text/Windows1252.h"

#include <algorithm>
#include <optional>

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

namespace {

// The edit distance of two names (insertions, deletions, substitutions and swaps of neighbours),
// for the column a misspelt or translated header most likely meant.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// The name closest to `key` (a matching name), or nothing when none is close enough to be meant:
// at most half the shorter name and one more edit, and fewer than two thirds of the longer
// ("Preis" is Price, "E-Mial" is Email; "Colour" and a title are nothing).
std::optional<std::string_view> nearestName(
    std::string_view key, std::span<const std::string_view> names)
{
    std::optional<std::string_view> nearest;
    std::size_t best = 0;
    for (const std::string_view name : names) {
        const std::string candidate = matchingName(name);
        const std::size_t distance = editDistance(key, candidate);
        const bool close = 2 * distance <= std::min(key.size(), candidate.size()) + 2
            && 3 * distance < 2 * std::max(key.size(), candidate.size());
        if (close && (!nearest || distance < best)) {
            nearest = name;
            best = distance;
        }
    }
    return nearest;
}

std::string columnList(std::span<const std::string_view> names)
{
    std::string list = "The columns are ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += i == 0 ? "" : ", ";
        list += names[i];
    }
    return list + '.';
}

} // namespace

Columns::Columns(const Row& header, std::span<const std::string_view> names, Faults& errors)
{
    std::vector<RowError> faults;
    bool unknown = false;
    for (std::size_t position = 0; position < header.cells.size(); ++position) {
        const Cell& cell = header.cells[position];
        headers_.push_back(
            header.encoding == Encoding::Utf8 ? cell.text : text::windows1252ToUtf8(cell.text));
        int field = Unnamed;
        const std::string key = matchingName(cell.text);
        if (!cell.problem.empty()) {
            faults.push_back({header.line, headers_.back(), cell.problem});
        } else if (!key.empty()) {
            const auto found = std::find_if(names.begin(), names.end(),
                [&](std::string_view name) { return matchingName(name) == key; });
            if (found == names.end()) {
                unknown = true;
                const std::optional<std::string_view> nearest = nearestName(key, names);
                faults.push_back({header.line, headers_.back(),
                    "no such column: "
                        + (nearest ? "did you mean " + std::string(*nearest) + "? " : std::string())
                        + columnList(names)});
            } else {
                field = int(found - names.begin());
                if (has(field))
                    faults.push_back({header.line, headers_.back(), "the column is named twice"});
            }
        }
        fields_.push_back(field);
    }
    // A first row that names none of the columns is not a header with mistakes but something
    // else above it (a spreadsheet's title row): one fault says so, instead of one for each of
    // its cells and for each value of every row below.
    namesNone_ = unknown
        && std::all_of(fields_.begin(), fields_.end(), [](int field) { return field == Unnamed; });
    if (namesNone_) {
        // Read through a volatile pointer, so that the compiler copies the text from its one
        // whole literal instead of building it from pieces, which a spelling check of the
        // program's bytes reads as misspelt words.
        static const char* const volatile TitleRows
            = "the first row must name the columns, and this one names none of them: delete any "
              "title rows above the column names. ";
        errors.add({header.line, {}, std::string(TitleRows) + columnList(names)});
        return;
    }
    for (RowError& fault : faults)
        errors.add(std::move(fault));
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
    if (namesNone_)
        return false; // the header's one fault stands for the whole table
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
