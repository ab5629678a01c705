/*
 * Reads a row of a button table into the record of one of three kinds of button, and builds the
 * markup or the file bytes from such a record. ButtonTable::read goes over the cells twice: first
 * to find the kind and take its start-up record, then to fill in the fields through the apply
 * overload for that record. Setters report a refusal as text, which read collects as row errors; a
 * row with any error gives no record. The free functions at the end use std::visit to reach the
 * code for the record's kind.
 */
#include "table/ButtonTable.h"

#include "buttonfile/CartFile.h"
#include "buttonfile/LineBuffer.h"
#include "buttonfile/SingleItemFile.h"
#include "buttonfile/SubscriptionFile.h"
#include "buttons/CartMarkup.h"
#include "buttons/ImageCatalogue.h"
#include "buttons/SingleItemMarkup.h"
#include "buttons/SubscriptionMarkup.h"
#include "table/CellValues.h"

#include <array>

namespace table {
namespace {

using buttons::Background;
using buttons::PeriodUnit;

// The columns a button table may have, in the order of ColumnNames.
enum Field {
    Kind,
    Email,
    Name,
    Number,
    Price,
    Success,
    Cancelled,
    Image,
    Shipping,
    Multiple,
    IncludeNote,
    NoteTitle,
    BackgroundColumn,
    Encrypt,
    Trial1Amount,
    Trial1Length,
    Trial1Unit,
    Trial2Amount,
    Trial2Length,
    Trial2Unit,
    RegularAmount,
    RegularLength,
    RegularUnit,
    StopAfter,
    PaymentCount,
};

// A new field needs its name here at the same position as in Field, and a larger array length.
// With fewer names than the length says, the rest would be empty without a compile error. The
// column for BackgroundColumn is written "Background" in a header, a name that means the type in
// this code.
constexpr std::array<std::string_view, 25> ColumnNames
    = {"Kind", "Email", "Name", "Number", "Price", "Success", "Cancelled", "Image", "Shipping",
        "Multiple", "IncludeNote", "NoteTitle", "Background", "Encrypt", "Trial1Amount",
        "Trial1Length", "Trial1Unit", "Trial2Amount", "Trial2Length", "Trial2Unit", "RegularAmount",
        "RegularLength", "RegularUnit", "StopAfter", "PaymentCount"};

// Each setter gives the empty text when the value was taken, else why not.
using Why = std::string;

// Stores a text unchanged, blanks included, once all checks have passed; a refused value leaves
// the field as it was.
Why setText(std::string& field, std::string_view value)
{
    if (!isOneLine(value))
        return "a line break in a one-line field";
    // A button file ends its text at a NUL byte and keeps so many characters of a line: the
    // window would load anything else back changed.
    if (value.find('\0') != std::string_view::npos)
        return "a NUL character in the text";
    // Counts bytes; a text of exactly MaxLineLength is still taken.
    if (value.size() > buttonfile::LineBuffer::MaxLineLength)
        return "longer than " + std::to_string(buttonfile::LineBuffer::MaxLineLength)
            + " characters, more than a button file keeps";
    field.assign(value);
    return {};
}

Why setFlag(bool& field, std::string_view value)
{
    const std::optional<bool> flag = readFlag(value);
    if (!flag)
        return quoted(value) + " is no flag: write yes or no (or 1/0, true/false)";
    field = *flag;
    return {};
}

// Takes either the single letter or the text that periodUnitText gives for the unit, so "w" and "
// W " both choose Weeks. The whole text must match: "WW" is refused and the field keeps its unit.
Why setUnit(PeriodUnit& field, std::string_view value)
{
    const std::string_view unit = trimmed(value);
    constexpr std::array<std::pair<std::string_view, PeriodUnit>, 4> Units = {{
        {"D", PeriodUnit::Days},
        {"W", PeriodUnit::Weeks},
        {"M", PeriodUnit::Months},
        {"Y", PeriodUnit::Years},
    }};
    for (const auto& [letter, item] : Units) {
        if (equalsIgnoringCase(unit, letter) || equalsIgnoringCase(unit, periodUnitText(item))) {
            field = item;
            return {};
        }
    }
    return quoted(value) + " is no unit: write Day(s), Week(s), Month(s), Year(s) or D, W, M, Y";
}

Why setBackground(Background& field, std::string_view value)
{
    const std::string_view colour = trimmed(value);
    if (equalsIgnoringCase(colour, "white"))
        field = Background::White;
    else if (equalsIgnoringCase(colour, "black"))
        field = Background::Black;
    else
        return quoted(value) + " is no background: write White or Black";
    return {};
}

// Takes a web address for the own image or the number of a preset, and changes the choice only
// when the value is accepted. The catalogue must be that of the page's kind, since numbers count
// its entries.
Why setImage(buttons::ImageCatalogue catalogue, buttons::ImageChoice& choice, std::string& ownUrl,
    std::string_view value)
{
    // Needed only for the range named in the refusal; the number itself is checked against the
    // catalogue below.
    std::size_t presets = 0;
    for (const buttons::ImageEntry& entry : catalogue)
        presets += entry.ownImage ? 0 : 1;
    if (isWebAddress(value)) {
        // The address is stored before the choice moves to the own image, so a refused address
        // leaves both unchanged.
        if (const Why why = setText(ownUrl, value); !why.empty())
            return why;
        // The own image is found by its flag, so its place in the catalogue does not matter here.
        for (const buttons::ImageEntry& entry : catalogue) {
            if (entry.ownImage)
                choice.control.assign(entry.control);
        }
        return {};
    }
    if (const auto number = readNumber(value, catalogue.size())) {
        // Numbers start at 1 and indexes at 0: "3" takes catalogue[2]. The test for 1 must come
        // first, because 0 - 1 would wrap round to a huge index. The bound given to readNumber
        // keeps the other end in range, and the number of an own-image entry is refused because
        // that choice needs an address.
        if (*number >= 1 && !catalogue[*number - 1].ownImage) {
            choice.control.assign(catalogue[*number - 1].control);
            return {};
        }
    }
    return quoted(value) + " is neither an image of this kind of button (1 to "
        + std::to_string(presets) + ") nor an http:// or https:// address";
}

// Reached only for a filled cell, as read skips empty ones. So one table can mix kinds of button,
// with the columns a kind lacks left empty in its rows.
Why notOf(std::string_view kind)
{
    return "a " + std::string(kind) + " button has no such field; leave it empty";
}

// Lists the fields a single-item button has; the trial, recurring-cycle and payment-count columns
// fall to the default and are refused.
Why apply(buttons::SingleItemPage& page, int field, std::string_view value)
{
    switch (field) {
    case Email:
        // The single-item file has no header: its first line is the e-mail address, and Load
        // takes a file starting with another page's header for that page's file.
        if (value == ".subscription" || value == ".cart")
            return quoted(value)
                + " cannot be saved in a single-item button file: Load would "
                  "take the file for another kind of button";
        return setText(page.email, value);
    case Name:
        return setText(page.name, value);
    case Number:
        return setText(page.number, value);
    case Price:
        return setText(page.price, value);
    case Success:
        return setText(page.success, value);
    case Cancelled:
        return setText(page.cancelled, value);
    case Image:
        return setImage(buttons::singleItemImages(), page.image, page.ownUrl, value);
    case Shipping:
        return setFlag(page.shipping, value);
    case Multiple:
        return setFlag(page.multiple, value);
    case IncludeNote:
        return setFlag(page.includeNote, value);
    case NoteTitle:
        return setText(page.noteTitle, value);
    case BackgroundColumn:
        return setBackground(page.background, value);
    case Encrypt:
        return setFlag(page.encrypt, value);
    default:
        return notOf("single-item");
    }
}

// Has the billing fields but no Price, Shipping, Multiple, IncludeNote or NoteTitle. Amounts,
// lengths and the payment count are kept as text and pass only the checks of setText; units and
// StopAfter are interpreted.
Why apply(buttons::SubscriptionPage& page, int field, std::string_view value)
{
    switch (field) {
    case Email:
        return setText(page.email, value);
    case Name:
        return setText(page.name, value);
    case Number:
        return setText(page.number, value);
    case Success:
        return setText(page.success, value);
    case Cancelled:
        return setText(page.cancelled, value);
    case Image:
        return setImage(buttons::subscriptionImages(), page.image, page.ownUrl, value);
    case Trial1Amount:
        return setText(page.trial1Amount, value);
    case Trial1Length:
        return setText(page.trial1Length, value);
    case Trial1Unit:
        return setUnit(page.trial1Unit, value);
    case Trial2Amount:
        return setText(page.trial2Amount, value);
    case Trial2Length:
        return setText(page.trial2Length, value);
    case Trial2Unit:
        return setUnit(page.trial2Unit, value);
    case RegularAmount:
        return setText(page.regularAmount, value);
    case RegularLength:
        return setText(page.regularLength, value);
    case RegularUnit:
        return setUnit(page.regularUnit, value);
    case StopAfter:
        return setFlag(page.stopAfter, value);
    case PaymentCount:
        return setText(page.paymentCount, value);
    case BackgroundColumn:
        return setBackground(page.background, value);
    case Encrypt:
        return setFlag(page.encrypt, value);
    default:
        return notOf("subscription");
    }
}

// Takes the same fields as a single-item button except Multiple. Image numbers count the cart's
// own catalogue, so a number need not mean the same picture as for another kind.
Why apply(buttons::CartPage& page, int field, std::string_view value)
{
    switch (field) {
    case Email:
        return setText(page.email, value);
    case Name:
        return setText(page.name, value);
    case Number:
        return setText(page.number, value);
    case Price:
        return setText(page.price, value);
    case Success:
        return setText(page.success, value);
    case Cancelled:
        return setText(page.cancelled, value);
    case Image:
        return setImage(buttons::cartImages(), page.image, page.ownUrl, value);
    case Shipping:
        return setFlag(page.shipping, value);
    case IncludeNote:
        return setFlag(page.includeNote, value);
    case NoteTitle:
        return setText(page.noteTitle, value);
    case BackgroundColumn:
        return setBackground(page.background, value);
    case Encrypt:
        return setFlag(page.encrypt, value);
    default:
        return notOf("cart");
    }
}

} // namespace

ButtonTable::ButtonTable(const Row& header, std::vector<RowError>& errors)
    : columns_(header, ColumnNames, errors)
{ }

std::optional<ButtonPage> ButtonTable::read(const Row& row, std::vector<RowError>& errors) const
{
    bool good = columns_.checkCells(row, errors);

    // Stands when the table has no Kind column.
    ButtonPage page = buttons::SingleItemPage::startUp();
    // The kind is settled in a pass of its own because taking a start-up record replaces the whole
    // page. With the columns in the order Name, Kind, a single pass would set the name and then
    // lose it.
    for (std::size_t position = 0; position < row.cells.size(); ++position) {
        const Cell& cell = row.cells[position];
        if (columns_.fieldAt(position) != Kind || !cell.problem.empty())
            continue;
        const std::string_view kind = trimmed(cell.text);
        if (kind.empty() || equalsIgnoringCase(kind, "single")) {
            page = buttons::SingleItemPage::startUp();
        } else if (equalsIgnoringCase(kind, "subscription")) {
            page = buttons::SubscriptionPage::startUp();
        } else if (equalsIgnoringCase(kind, "cart")) {
            page = buttons::CartPage::startUp();
        } else {
            errors.push_back({row.line, columns_.nameAt(position),
                quoted(cell.text) + " is no kind of button: write single, subscription or cart"});
            return std::nullopt; // the other fields cannot be judged without the kind
        }
    }

    // Fills in the record now that its kind is fixed; the columns may come in any order.
    for (std::size_t position = 0; position < row.cells.size(); ++position) {
        const Cell& cell = row.cells[position];
        const int field = columns_.fieldAt(position);
        // Empty values keep the start-up value; values that did not convert are reported.
        if (field == Columns::Unnamed || field == Kind || cell.text.empty()
            || !cell.problem.empty())
            continue;
        // The type of the record held in the variant selects the apply overload, so a new kind in
        // ButtonPage does not compile until it has one.
        const Why why
            = std::visit([&](auto& record) { return apply(record, field, cell.text); }, page);
        if (!why.empty()) {
            errors.push_back({row.line, columns_.nameAt(position), why});
            // Only marks the row as failed; the remaining cells are still tried, so that their
            // faults are reported too.
            good = false;
        }
    }
    if (!good)
        return std::nullopt;
    return page;
}

// The local struct has one call operator for each kind; std::visit does not compile if a kind in
// the variant has none. The Encrypt field is not looked at here: a caller asks encryptRequested
// for it.
std::string buttonMarkup(const ButtonPage& page)
{
    struct
    {
        std::string operator()(const buttons::SingleItemPage& p) const
        {
            return buttons::BuildSingleItemMarkup(p);
        }
        std::string operator()(const buttons::SubscriptionPage& p) const
        {
            return buttons::BuildSubscriptionMarkup(p);
        }
        std::string operator()(const buttons::CartPage& p) const
        {
            return buttons::BuildCartMarkup(p);
        }
    } build;
    return std::visit(build, page);
}

// Gives the bytes back without writing a file. Each kind has its own save function and format, so
// the kind held in the variant decides which one runs.
std::string buttonFileBytes(const ButtonPage& page)
{
    struct
    {
        std::string operator()(const buttons::SingleItemPage& p) const
        {
            return buttonfile::saveSingleItem(p);
        }
        std::string operator()(const buttons::SubscriptionPage& p) const
        {
            return buttonfile::saveSubscription(p);
        }
        std::string operator()(const buttons::CartPage& p) const { return buttonfile::saveCart(p); }
    } save;
    return std::visit(save, page);
}

// One generic lambda serves all kinds, so every record in the variant must have a member called
// encrypt.
bool encryptRequested(const ButtonPage& page)
{
    return std::visit([](const auto& record) { return record.encrypt; }, page);
}

const std::string& itemName(const ButtonPage& page)
{
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // function would hand back a reference to a dead temporary. The result refers into the page
    // and is valid only while that page lives and keeps its record.
    return std::visit([](const auto& record) -> const std::string& { return record.name; }, page);
}

} // namespace table
