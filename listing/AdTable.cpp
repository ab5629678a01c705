/*
 * Turns table rows into AdSettings, with AdFields as the one list of columns: the header is
 * matched against its names, cells are stored through setField, and the help text is made from the
 * same entries.
 */
#include "listing/AdTable.h"

#include "table/ColumnHelp.h"

#include <array>

namespace adpage {
namespace {

const std::vector<std::string_view>& columnNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const AdField& field : AdFields)
            all.push_back(field.name);
        return all;
    }();
    return names;
}

} // namespace

AdTable::AdTable(const table::Row& header, table::Faults& errors)
    : columns_(header, columnNames(), errors)
{ }

std::optional<AdSettings> AdTable::read(const table::Row& row, table::Faults& errors) const
{
    AdSettings settings;
    // `column` can index AdFields directly because columnNames() keeps the names in that order;
    // sorting or filtering them there would put values into the wrong fields.
    const bool good = columns_.readRow(row, errors, [&](int column, std::string_view value) {
        return setField(AdFields[column], settings, value, ValueSource::Cell);
    });
    if (!good)
        return std::nullopt;
    return settings;
}

std::string AdTable::columnsHelp(std::string_view indent)
{
    std::vector<table::ColumnHelp> columns;
    for (const AdField& field : AdFields)
        columns.push_back(
            {std::string(field.name), std::string(valueWords(field)), std::string(field.help)});
    return table::listColumns(columns, indent);
}

} // namespace adpage
