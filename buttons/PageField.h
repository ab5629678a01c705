#pragma once

#include "buttons/Background.h"
#include "buttons/ImageChoice.h"
#include "buttons/PeriodUnit.h"
#include "fields/FieldTable.h"

#include <string>
#include <variant>

namespace buttons {

// A field of a page record: the member it is. Its type says what the value is and so how a table
// cell, a control or a setting reads and writes it: text, a flag, a period unit, the order page's
// colour, or the button's picture (a choice of the page's image catalogue).
template<class Page>
using FieldMember = std::variant<std::string Page::*, bool Page::*, PeriodUnit Page::*,
    Background Page::*, ImageChoice Page::*>;

// One line of a page's field table. Each page record lists its fields once, in the order of its
// page and its button file; the table columns, the --help list of columns, the page's controls
// and its remembered values are all read off that list. A field is a table's column unless it
// says otherwise: the own image's address has none, as a table writes it under Image, in place
// of a preset's number.
template<class Page> using PageField = fields::Field<Page, FieldMember<Page>>;

using fields::Amount;
using fields::Appended;
using fields::Column;
using fields::OwnRecord;
using fields::Remembered;

} // namespace buttons
