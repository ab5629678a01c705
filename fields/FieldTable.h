#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

// A record's field table: each record (quorvin's three pages, tessaly's ad) describes its fields
// once, in one plain table beside it. Table columns, command options, --help, the windows'
// controls and the remembered settings are all read off that table, not off lists of their own.
namespace fields {

// What a field is used for besides its record.
enum Use : unsigned {
    Column = 1,     // a table names it as a column of its own
    Remembered = 2, // the seller's own, kept for the next start; the others belong to one item
    OwnRecord = 4,  // remembered for its own kind of record alone, never offered on another's
    // Added to the record's file after the lines of its first layout, so that programs that read
    // only those lines read the file as before: written only when it holds a value, read as
    // empty from a file that ends before it. Such fields come last in their table.
    Appended = 8,
    // An amount of money: read by the money reader in the record's currency
    Amount = 16
};

// No detail beyond a field's name, value, help and use.
struct NoDetail
{
};

// One line of a record's field table.
//
// `Value` says where the record holds the field's value and so what kind of value it is: a
// variant of pointers to the record's members, where a member's type says all (a page's text, flag
// or period unit), or a variant of the record's own kinds of value, where one type serves several
// (the ad's one-line, multi-line and colour texts are all strings). `Detail` is whatever else the
// record's own code needs of each field (the ad: the placeholder its value fills).
template<class Record, class Value, class Detail = NoDetail> struct Field
{
    using RecordType = Record;

    // As a table's column names it ("Trial1Unit"); remembered values are kept under it too.
    std::string_view name;
    Value value;
    // One line for a person: what the value is for.
    std::string_view help;
    // Use flags.
    unsigned use = Column;
    Detail detail{};
};

// Each record names its table by specialising this beside its own definition:
//     template<> struct fields::FieldTable<CartPage>
//     {
//         static constexpr std::span<const Field<CartPage, ...>> lines = CartFields;
//     };
template<class Record> struct FieldTable;

// The record's fields, in the order of its table.
template<class Record> inline constexpr auto fieldTable = FieldTable<Record>::lines;

// The type of one line of the record's table.
template<class Record>
using FieldOf = typename std::remove_cvref_t<decltype(FieldTable<Record>::lines)>::value_type;

constexpr bool isColumn(const auto& field)
{
    return (field.use & Column) != 0;
}

constexpr bool isRemembered(const auto& field)
{
    return (field.use & Remembered) != 0;
}

constexpr bool isOwnRecordOnly(const auto& field)
{
    return (field.use & OwnRecord) != 0;
}

constexpr bool isAmount(const auto& field)
{
    return (field.use & Amount) != 0;
}

constexpr bool isAppended(const auto& field)
{
    return (field.use & Appended) != 0;
}

// Calls use(value) with the field's value in the record, as a reference of the value's own type,
// for a table whose Value is a variant of pointers to members.
template<class Record, class Value, class Detail, class Use>
decltype(auto) withValue(const Field<Record, Value, Detail>& field, Record& record, Use&& use)
{
    return std::visit(
        [&](auto member) -> decltype(auto) { return use(record.*member); }, field.value);
}
template<class Record, class Value, class Detail, class Use>
decltype(auto) withValue(const Field<Record, Value, Detail>& field, const Record& record, Use&& use)
{
    return std::visit(
        [&](auto member) -> decltype(auto) { return use(record.*member); }, field.value);
}

} // namespace fields
