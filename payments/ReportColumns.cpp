/*
 * Two constant tables drive the code: one pairs a report column with its headers in three
 * languages, the other pairs a row meaning with the words that signal it. Both are indexed
 * directly by enum value, so their rows must keep the order in which the enums are declared.
 * Header lookup normalises the given header and the table's alike before comparing, so the table
 * can keep display spelling. Word lookup lowers just the cell, so the word table itself must be
 * lower case.
 */
#include "payments/ReportColumns.h"

#include <algorithm>
#include <string>

namespace payments {
namespace {

using enum ReportColumn;

constexpr ColumnHeaders Headers[] = {
    {Date, {"Date", "Datum", "Date"}},
    {Time, {"Time", "Uhrzeit", "Heure"}},
    {TimeZone, {"TimeZone", "Zeitzone", "Fuseau horaire"}},
    {Name, {"Name", "Name", "Nom"}},
    {Type, {"Type", "Typ", "Type"}},
    {Status, {"Status", "Status", "\xC3\x89tat"}},
    {Currency, {"Currency", "W\xC3\xA4hrung", "Devise"}},
    {Gross, {"Gross", "Brutto", "Avant commission"}},
    {Fee, {"Fee", "Geb\xC3\xBChr", "Commission"}},
    {Net, {"Net", "Netto", "Net"}},
    {FromEmail, {"From Email Address", "Absender E-Mail-Adresse", "De l'adresse email"}},
    {ToEmail, {"To Email Address", "Empf\xC3\xA4nger E-Mail-Adresse", "\xC3\x80 l'adresse email"}},
    {TransactionId, {"Transaction ID", "Transaktionscode", "Num\xC3\xA9ro de transaction"}},
    {ItemTitle, {"Item Title", "Artikelbezeichnung", "Titre de l'objet"}},
    {ItemId, {"Item ID", "Artikelnummer", "Num\xC3\xA9ro de l'objet"}},
    {Shipping, {"Shipping and Handling Amount", "Versand- und Bearbeitungsgeb\xC3\xBChr", ""}},
    {Insurance, {"Insurance Amount", "Versicherungsbetrag", ""}},
    {SalesTax, {"Sales Tax", "Umsatzsteuer", ""}},
    {Option1Name, {"Option 1 Name", "", ""}},
    {Option1Value, {"Option 1 Value", "", ""}},
    {ReferenceTxnId, {"Reference Txn ID", "Zugeh\xC3\xB6riger Transaktionscode", ""}},
    {InvoiceNumber, {"Invoice Number", "", ""}},
    {CustomNumber, {"Custom Number", "", ""}},
    {Quantity, {"Quantity", "Anzahl", "Quantit\xC3\xA9"}},
    {BalanceImpact, {"Balance Impact", "Auswirkung auf Guthaben", ""}},
};
// Catches a column left without a row, or a surplus row. It does not see two rows swapped, which
// would make englishHeader name the wrong column.
static_assert(std::size(Headers) == ReportColumnCount);

struct Words
{
    RowWord word;
    std::array<std::string_view, 5> words; // lower case UTF-8; empty ones are unused
};

// Some words are split into two literals because a hex escape takes in every hex digit that
// follows: written in one piece, the c of "ckzahlung" would become part of \xBC.
constexpr Words MeaningWords[] = {
    {RowWord::Conversion, {"conversion", "umrechnung", "", "", ""}},
    {RowWord::Refund,
        {"refund",
            "r\xC3\xBC"
            "ckzahlung",
            "erstattung", "rembourse", ""}},
    {RowWord::Reversal,
        {"reversal", "chargeback",
            "r\xC3\xBC"
            "ckbuchung",
            "annulation", "contestation"}},
    {RowWord::Auction, {"auction", "auktion", "ench\xC3\xA8re", "ebay", ""}},
    {RowWord::Pending, {"pending", "ausstehend", "en attente", "", ""}},
    {RowWord::Memo, {"memo", "m\xC3\xA9mo", "", "", ""}},
};

// ASCII letters lowered, and the capitals of the languages' accented letters that headers and
// words start with (two-byte UTF-8: the capital is 0x20 below the small letter's last byte).
std::string lowered(std::string_view text)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z')
            out[i] = char(c + 32);
        else if (c == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            // É is C3 89 and becomes é, C3 A9. 0x97 is the multiplication sign, which the shift
            // would turn into the division sign, and 0x9F is ß, already small.
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = char(next + 0x20);
            ++i;
        }
    }
    return out;
}

// Lower case, blanks at the ends left out, and the typographic apostrophe as the plain one.
std::string headerKey(std::string_view header)
{
    const auto first = header.find_first_not_of(" \t");
    // A blank header gives an empty key, which matches no column because columnOfHeader skips
    // empty names.
    if (first == std::string_view::npos)
        return {};
    header = header.substr(first, header.find_last_not_of(" \t") - first + 1);
    const std::string lower = lowered(header);
    std::string key;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // compare() clips the three bytes to what is left of the string, so this is in range at
        // its end too. The apostrophe is three bytes long: two are skipped here and one by the
        // loop.
        if (lower.compare(i, 3, "\xE2\x80\x99") == 0) {
            key.push_back('\'');
            i += 2;
        } else {
            key.push_back(lower[i]);
        }
    }
    return key;
}

} // namespace

std::span<const ColumnHeaders> columnHeaders()
{
    return Headers;
}

// " DATUM " becomes "datum" and gives Date. The first match in table order wins, so a header text
// must not be listed under two columns.
std::optional<ReportColumn> columnOfHeader(std::string_view header)
{
    const std::string key = headerKey(header);
    for (const ColumnHeaders& row : Headers) {
        for (const std::string_view name : row.headers) {
            if (!name.empty() && headerKey(name) == key)
                return row.column;
        }
    }
    return std::nullopt;
}

std::string_view englishHeader(ReportColumn column)
{
    return Headers[std::size_t(column)].headers[0];
}

bool holdsWord(std::string_view cell, RowWord word)
{
    if (cell.empty())
        return false;
    const std::string text = lowered(cell);
    const Words& meaning = MeaningWords[std::size_t(word)];
    // The test for empty words is needed: find("") succeeds at position 0, so an unused slot would
    // match every cell. Words match inside longer ones, as "auktion" does in "Auktionszahlung".
    return std::any_of(meaning.words.begin(), meaning.words.end(),
        [&text](std::string_view w) { return !w.empty() && text.find(w) != std::string::npos; });
}

} // namespace payments
