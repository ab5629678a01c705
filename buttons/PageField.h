#pragma once

#include "buttons/Background.h"
#include "buttons/ImageChoice.h"
#include "buttons/PeriodUnit.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace buttons {

// A field of a page record: the member it is. Its type says what the value is and so how a table
// cell, a control or a setting reads and writes it: text, a flag, a period unit, the order page's
// colour, or the button's picture (a choice of the page's image catalogue).
template<class Page>
using FieldMember = std::variant<std::string Page::*, bool Page::*, PeriodUnit Page::*,
    Background Page::*, ImageChoice Page::*>;

// One line of a page's field table. Each page record lists its fields once, in the order of its
// page and its button file; the table columns, the --help list of columns and the page's controls
// are all read off that list.
// What a field is used for besides the page and its button file.
enum FieldUse : unsigned {
    TableColumn = 1, // a table names it as a column of its own
    SellersValue = 2 // the seller's own, remembered for the next start; the rest are the item's
};

template<class Page> struct PageField
{
    // The field's name as a table column names it ("Trial1Unit").
    std::string_view name;
    FieldMember<Page> member;
    // One line for a person: what the value is for.
    std::string_view help;
    // FieldUse flags. The own image's address has no column: a table writes it under Image, in
    // place of a preset's number.
    unsigned use = TableColumn;
};

// A record's field table; each record specialises it beside its own definition.
template<class Page> inline constexpr std::span<const PageField<Page>> pageFields = {};

// Calls use(value) with the field's value in the record, as a reference of the value's own type.
template<class Page, class Use>
decltype(auto) withValue(const PageField<Page>& field, Page& page, Use&& use)
{
    return std::visit(
        [&](auto member) -> decltype(auto) { return use(page.*member); }, field.member);
}
template<class Page, class Use>
decltype(auto) withValue(const PageField<Page>& field, const Page& page, Use&& use)
{
    return std::visit(
        [&](auto member) -> decltype(auto) { return use(page.*member); }, field.member);
}

} // namespace buttons
