/*
 * Turns the rows of a table into page settings. The constructor matches the header to the column
 * names; read then starts from default settings for each row and hands every filled cell to apply,
 * which picks the setter for its column. A setter answers with a reason when it refuses a value,
 * and read turns that reason into an error with the row's line and the column's name.
 */
#include "table/AdTable.h"

#include "table/CellValues.h"

#include "adpage/TemplateFill.h"

#include <array>

namespace table {
namespace adfields {

std::string setDescription(adpage::AdSettings& settings, std::string_view value)
{
    // Every line break, CR LF, CR or LF, becomes CR LF.
    settings.description = adpage::normalizeLineBreaks(value);
    return {};
}

std::string setOneLine(std::string& field, std::string_view value)
{
    // Checked before the assignment, so a refused value leaves the field as it was.
    if (!isOneLine(value))
        return "a line break in a one-line field";
    field.assign(value);
    return {};
}

std::string setBackgroundImage(adpage::AdSettings& settings, std::string_view value)
{
    // Set before the address is checked: after a refusal the caller must drop the settings, as
    // AdTable::read does.
    settings.useBackgroundImage = true;
    return setOneLine(settings.backgroundImage, value);
}

std::string setImage(adpage::AdSettings& settings, std::string_view value)
{
    settings.showImage = true;
    return setOneLine(settings.imageUrl, value);
}

std::string setColor(std::string& field, std::string_view value)
{
    // Builds the result aside and stores it only when all six digits are good: " #ff80a0 " becomes
    // "#FF80A0", while "#ff80g0" leaves the field alone.
    const std::string_view colour = trimmed(value);
    bool good = colour.size() == 7 && colour[0] == '#';
    std::string upper = "#";
    for (std::size_t i = 1; good && i < colour.size(); ++i) {
        const char c = colour[i];
        if (c >= 'a' && c <= 'f')
            upper += char(c - 'a' + 'A');
        else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))
            upper += c;
        else
            good = false;
    }
    if (!good)
        return quoted(value) + " is no colour: write #RRGGBB in hexadecimal digits";
    field = upper;
    return {};
}

std::string addPictures(adpage::AdSettings& settings, std::string_view value)
{
    std::size_t start = 0;
    // Start may equal the size, which gives one last empty piece: for "a|" the second round starts
    // at 2, finds nothing and ends the loop with start at 3. The empty piece between CR and LF is
    // dropped in the same way. Links are added to those already there.
    while (start <= value.size()) {
        std::size_t end = value.find_first_of("|\r\n", start);
        if (end == std::string_view::npos)
            end = value.size();
        const std::string_view link = trimmed(value.substr(start, end - start));
        if (!link.empty())
            settings.pictureLinks.emplace_back(link);
        start = end + 1;
    }
    return {};
}

} // namespace adfields

namespace {

// Keep this order the same as in ColumnNames: apply takes the number that Columns gives for a
// column as one of these values.
enum Field {
    Name,
    Description,
    Shipping,
    Condition,
    Email,
    Picture,
    Auction,
    BackgroundImage,
    Image,
    BackgroundColor,
    TextColor,
    LinkColor,
};

constexpr std::array<std::string_view, 12> ColumnNames
    = {"Name", "Description", "Shipping", "Condition", "Email", "Picture", "Auction",
        "BackgroundImage", "Image", "BackgroundColor", "TextColor", "LinkColor"};

std::string apply(adpage::AdSettings& settings, int field, std::string_view value)
{
    using namespace adfields;
    switch (field) {
    case Name:
        return setOneLine(settings.itemName, value);
    case Description:
        return setDescription(settings, value);
    case Shipping:
        return setOneLine(settings.shippingInfo, value);
    case Condition:
        return setOneLine(settings.condition, value);
    case Email:
        return setOneLine(settings.contactEmail, value);
    case Picture:
        return addPictures(settings, value);
    case Auction:
        return setOneLine(settings.otherAuctionsUrl, value);
    case BackgroundImage:
        return setBackgroundImage(settings, value);
    case Image:
        return setImage(settings, value);
    case BackgroundColor:
        return setColor(settings.backgroundColor, value);
    case TextColor:
        return setColor(settings.textColor, value);
    case LinkColor:
        return setColor(settings.linkColor, value);
    default:
        return "no such column";
    }
}

} // namespace

AdTable::AdTable(const Row& header, std::vector<RowError>& errors)
    : columns_(header, ColumnNames, errors)
{ }

std::optional<adpage::AdSettings> AdTable::read(const Row& row, std::vector<RowError>& errors) const
{
    bool good = columns_.checkCells(row, errors);
    adpage::AdSettings settings;
    for (std::size_t position = 0; position < row.cells.size(); ++position) {
        const Cell& cell = row.cells[position];
        const int field = columns_.fieldAt(position);
        // Skipped cells keep the default; a cell with a problem has no usable text to judge.
        if (field == Columns::Unnamed || cell.text.empty() || !cell.problem.empty())
            continue;
        const std::string why = apply(settings, field, cell.text);
        if (!why.empty()) {
            // The loop goes on after a fault, so one reading of the row collects the refusals of
            // all its cells.
            errors.push_back({row.line, columns_.nameAt(position), why});
            good = false;
        }
    }
    if (!good)
        return std::nullopt;
    return settings;
}

} // namespace table
