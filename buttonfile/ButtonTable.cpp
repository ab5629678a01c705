#include "buttonfile/ButtonTable.h"

#include "buttonfile/LineBuffer.h"
#include "buttons/ButtonMoney.h"
#include "buttons/ImageCatalogue.h"
#include "table/CellValues.h"
#include "table/ColumnHelp.h"
#include "text/Ascii.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

namespace buttonfile {
namespace {

using buttons::Background;
using buttons::ButtonPage;
using buttons::CartPage;
using buttons::PeriodUnit;
using buttons::SingleItemPage;
using buttons::SubscriptionPage;
using table::quoted;

// The kinds of button a row may be, in the order of ButtonPage's alternatives.
struct Kind
{
    std::string_view word;    // the value of the Kind column
    std::string_view inWords; // "a cart button"
};
constexpr auto Kinds = std::to_array<Kind>({
    {"single", "single-item"},
    {"subscription", "subscription"},
    {"cart", "cart"},
});
static_assert(Kinds.size() == std::variant_size_v<ButtonPage>);

// The page of the kind as it is at start-up (a default-constructed record).
template<std::size_t... Index>
ButtonPage startUpPage(std::size_t kind, std::index_sequence<Index...>)
{
    ButtonPage page;
    ((kind == Index ? void(page.emplace<Index>()) : void()), ...);
    return page;
}
ButtonPage startUpPage(std::size_t kind)
{
    return startUpPage(kind, std::make_index_sequence<Kinds.size()>());
}

constexpr int KindColumn = 0;

// The columns of a button table: Kind, then the fields of the three pages in the order of their
// tables, each name once.
const std::vector<std::string_view>& columnNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all{"Kind"};
        auto add = [&all](const auto& fields) {
            for (const auto& field : fields) {
                if (fields::isColumn(field)
                    && std::find(all.begin(), all.end(), field.name) == all.end())
                    all.push_back(field.name);
            }
        };
        add(fields::fieldTable<SingleItemPage>);
        add(fields::fieldTable<SubscriptionPage>);
        add(fields::fieldTable<CartPage>);
        return all;
    }();
    return names;
}

// The page's field under each column, or nothing where the page has no such field.
template<class Page> const buttons::PageField<Page>* fieldUnder(int column)
{
    static const std::vector<const buttons::PageField<Page>*> fields = [] {
        std::vector<const buttons::PageField<Page>*> byColumn;
        for (const std::string_view name : columnNames()) {
            const buttons::PageField<Page>* found = nullptr;
            for (const buttons::PageField<Page>& field : fields::fieldTable<Page>) {
                if (fields::isColumn(field) && field.name == name)
                    found = &field;
            }
            byColumn.push_back(found);
        }
        return byColumn;
    }();
    return fields.at(column);
}

// Each setter gives the empty text when the value was taken, else why not.
using Why = std::string;

Why setText(std::string& field, std::string_view value)
{
    if (!table::isOneLine(value))
        return "a line break in a one-line field";
    // A button file ends its text at a NUL byte and keeps so many characters of a line: the
    // window would load anything else back changed.
    if (value.find('\0') != std::string_view::npos)
        return "a NUL character in the text";
    if (value.size() > LineBuffer::MaxLineLength)
        return "longer than " + std::to_string(LineBuffer::MaxLineLength)
            + " characters, more than a button file keeps";
    field.assign(value);
    return {};
}

Why setFlag(bool& field, std::string_view value)
{
    const std::optional<bool> flag = table::readFlag(value);
    if (!flag)
        return quoted(value) + " is no flag: write yes or no (or 1/0, true/false)";
    field = *flag;
    return {};
}

// A unit is its item's word in the singular, in the plural or with "(s)" as the list shows it,
// or its code letter, in any case.
Why setUnit(PeriodUnit& field, std::string_view value)
{
    const std::string_view unit = table::trimmed(value);
    for (const PeriodUnit item :
        {PeriodUnit::Days, PeriodUnit::Weeks, PeriodUnit::Months, PeriodUnit::Years}) {
        const std::string_view listed = periodUnitText(item); // "Day(s)"
        const std::string_view word = listed.substr(0, listed.find('('));
        const bool wordFirst = unit.size() >= word.size()
            && text::equalsIgnoringCase(unit.substr(0, word.size()), word);
        const std::string_view ending = wordFirst ? unit.substr(word.size()) : unit;
        if (text::equalsIgnoringCase(unit, listed.substr(0, 1))
            || (wordFirst
                && (ending.empty() || text::equalsIgnoringCase(ending, "s")
                    || text::equalsIgnoringCase(ending, "(s)")))) {
            field = item;
            return {};
        }
    }
    return quoted(value) + " is no unit: write Day(s), Week(s), Month(s), Year(s) or D, W, M, Y";
}

Why setBackground(Background& field, std::string_view value)
{
    const std::string_view colour = table::trimmed(value);
    if (text::equalsIgnoringCase(colour, "white"))
        field = Background::White;
    else if (text::equalsIgnoringCase(colour, "black"))
        field = Background::Black;
    else
        return quoted(value) + " is no background: write White or Black";
    return {};
}

std::size_t presetCount(buttons::ImageCatalogue catalogue)
{
    std::size_t presets = 0;
    for (const buttons::ImageEntry& entry : catalogue)
        presets += entry.ownImage ? 0 : 1;
    return presets;
}

Why setImage(buttons::ImageCatalogue catalogue, buttons::ImageChoice& choice, std::string& ownUrl,
    std::string_view value)
{
    if (table::isWebAddress(value)) {
        if (const Why why = setText(ownUrl, value); !why.empty())
            return why;
        for (const buttons::ImageEntry& entry : catalogue) {
            if (entry.ownImage)
                choice.control.assign(entry.control);
        }
        return {};
    }
    if (const auto number = table::readNumber(value, catalogue.size())) {
        if (*number >= 1 && !catalogue[*number - 1].ownImage) {
            choice.control.assign(catalogue[*number - 1].control);
            return {};
        }
    }
    return quoted(value) + " is neither an image of this kind of button (1 to "
        + std::to_string(presetCount(catalogue)) + ") nor an http:// or https:// address";
}

template<class Page>
Why setField(Page& page, const buttons::PageField<Page>& field, std::string_view value)
{
    return std::visit(
        [&](auto member) -> Why {
            auto& target = page.*member;
            using Value = std::remove_reference_t<decltype(target)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                // The single-item file has no header: its first line is the e-mail address,
                // and Load takes a file starting with another page's header for that page's file.
                if constexpr (std::is_same_v<Page, SingleItemPage>) {
                    if (member == &SingleItemPage::email
                        && (value == ".subscription" || value == ".cart"))
                        return quoted(value)
                            + " cannot be saved in a single-item button file: Load would take the "
                              "file for another kind of button";
                }
                return setText(target, value);
            } else if constexpr (std::is_same_v<Value, bool>) {
                return setFlag(target, value);
            } else if constexpr (std::is_same_v<Value, PeriodUnit>) {
                return setUnit(target, value);
            } else if constexpr (std::is_same_v<Value, Background>) {
                return setBackground(target, value);
            } else {
                return setImage(buttons::imagesOf(page), target, page.ownUrl, value);
            }
        },
        field.value);
}

// What to write in a column whose field is of this kind.
template<class Page> std::string valueWords(const buttons::PageField<Page>& field)
{
    return std::visit(
        [](auto member) -> std::string {
            using Value = std::remove_reference_t<decltype(std::declval<Page&>().*member)>;
            if constexpr (std::is_same_v<Value, std::string>)
                return "text";
            else if constexpr (std::is_same_v<Value, bool>)
                return "yes/no";
            else if constexpr (std::is_same_v<Value, PeriodUnit>)
                return "D/W/M/Y";
            else if constexpr (std::is_same_v<Value, Background>)
                return "White/Black";
            else
                return "number/URL";
        },
        field.value);
}

} // namespace

ButtonTable::ButtonTable(const table::Row& header, table::Faults& errors)
    : columns_(header, columnNames(), errors)
{ }

std::optional<ButtonPage> ButtonTable::read(const table::Row& row, table::Faults& errors) const
{
    // The kind first: the other fields cannot be judged without it.
    ButtonPage page = SingleItemPage::startUp();
    for (std::size_t position = 0; position < row.cells.size(); ++position) {
        const table::Cell& cell = row.cells[position];
        if (columns_.fieldAt(position) != KindColumn || !cell.problem.empty())
            continue;
        const std::string_view word = table::trimmed(cell.text);
        const auto kind = std::find_if(Kinds.begin(), Kinds.end(),
            [&](const Kind& k) { return text::equalsIgnoringCase(word, k.word); });
        if (kind != Kinds.end()) {
            page = startUpPage(kind - Kinds.begin());
        } else if (!word.empty()) {
            columns_.checkCells(row, errors);
            errors.add({row.line, columns_.nameAt(position),
                quoted(cell.text) + " is no kind of button: write single, subscription or cart"});
            return std::nullopt;
        }
    }

    const bool good = columns_.readRow(row, errors, [&](int column, std::string_view value) {
        if (column == KindColumn)
            return Why();
        return std::visit(
            [&](auto& record) -> Why {
                using Page = std::remove_reference_t<decltype(record)>;
                if (const auto* field = fieldUnder<Page>(column))
                    return setField(record, *field, value);
                return "a " + std::string(Kinds[page.index()].inWords)
                    + " button has no such field; leave it empty";
            },
            page);
    });
    if (!good)
        return std::nullopt;
    // The currency as its ISO code, in any case; one the service does not take is a fault, as
    // every button of the row would be charged in something else.
    std::string& currency
        = std::visit([](auto& record) -> std::string& { return record.currency; }, page);
    if (!currency.empty()) {
        currency = buttons::currencyCodeOf(currency);
        if (!buttons::findCurrency(currency)) {
            errors.add({row.line, "Currency",
                quoted(currency)
                    + " is no currency the service takes: write its ISO code, such as EUR"});
            return std::nullopt;
        }
    }
    return page;
}

std::string ButtonTable::columnsHelp(std::string_view indent, const SayHelp& say)
{
    auto shown
        = [&](std::string_view english) { return say ? say(english) : std::string(english); };
    std::vector<table::ColumnHelp> columns{
        {"Kind", "kind", shown("single, subscription or cart; single when empty")}};
    for (std::size_t column = 1; column < columnNames().size(); ++column) {
        table::ColumnHelp help{std::string(columnNames()[column]), {}, {}};
        std::string kinds;
        std::size_t count = 0;
        auto describe = [&](const auto* field, std::size_t kind) {
            if (!field)
                return;
            if (help.help.empty()) {
                help.value = valueWords(*field);
                help.help = shown(field->help);
            }
            kinds += (count++ > 0 ? ", " : "") + std::string(Kinds[kind].word);
        };
        describe(fieldUnder<SingleItemPage>(int(column)), 0);
        describe(fieldUnder<SubscriptionPage>(int(column)), 1);
        describe(fieldUnder<CartPage>(int(column)), 2);
        if (count < Kinds.size())
            help.help += " (" + kinds + ")";
        columns.push_back(std::move(help));
    }
    return table::listColumns(columns, indent);
}

} // namespace buttonfile
