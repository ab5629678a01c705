/*
 * Reads an amount as a person types it and yields either the amount in minor units with the text
 * to write into the button, or a refusal worded for that person. readAmount decodes the text, cuts
 * it at its first and last digit, checks what stands on either side for a sign, code or minus,
 * then splits the middle at its marks. One mark at most is chosen as the decimal mark, and the
 * others must group thousands properly. Where both readings of a mark are possible, the
 * conventions passed in decide, and without their help the amount is refused, not guessed.
 */
#include "buttons/MoneyReader.h"

#include "text/Ascii.h"
#include "text/Utf8.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <vector>

namespace buttons {
namespace {

// Longest whole part read: 15 digits and two decimals stay far inside 64 bits.
constexpr std::size_t MostWholeDigits = 15;

// Only ASCII digits count, which is what lets later code narrow them to char without loss.
bool isDigit32(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// Blanks around an amount or between its groups: space, tab, no-break, narrow no-break, thin
// and figure space (locales group with the last three).
bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u00a0' || c == U'\u202f' || c == U'\u2009'
        || c == U'\u2007';
}

bool isApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\u2019';
}

bool isMinus(char32_t c)
{
    return c == U'-' || c == U'\u2212';
}

// The characters of the text: UTF-8 when it is valid UTF-8, else Windows-1252 (the programs'
// 8-bit text). A Windows-1252 text with bytes above 0x7F is almost never valid UTF-8.
std::u32string decode(std::string_view typed)
{
    std::u32string out;
    // The fallback maps each byte to one character, so it accepts text that is not valid UTF-8.
    if (!text::utf8Characters(typed)) {
        for (const char c : typed)
            out += text::windows1252Char(static_cast<unsigned char>(c));
        return out;
    }
    for (std::size_t i = 0; i < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        const int length = text::utf8Lead(lead).length;
        // Strips the length bits from the lead byte; each following byte then adds six bits. For
        // the euro sign, E2 82 AC: 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is
        // U+20AC.
        char32_t c = length == 1 ? lead
            : length == 2        ? (lead & 0x1F)
            : length == 3        ? (lead & 0x0F)
                                 : (lead & 0x07);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(typed[i + k]) & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

// Returns a view into the caller's text, which must outlive it.
std::u32string_view trimBlanks(std::u32string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string quoted(std::string_view typed)
{
    std::string text;
    text.reserve(typed.size() + 2);
    text += '"';
    text += typed;
    text += '"';
    return text;
}

// The example in the message follows the currency, so that a yen amount is not answered with a
// sample that has decimals.
std::string notAnAmount(std::string_view typed, const Currency& currency)
{
    return quoted(typed) + " is not read as an amount: write digits, such as "
        + (currency.decimals == 0 ? "1500" : "4.99");
}

// Digits, and a point with one to `decimals` digits when the currency has decimals: what the
// service reads, and so what the button carries unchanged.
bool takenAsTyped(std::string_view typed, const Currency& currency)
{
    // Without a point, find gives npos and substr takes the whole text. This looks at the raw
    // typed text, so a blank, sign or comma anywhere makes the result false.
    const std::size_t point = typed.find('.');
    const std::string_view whole = typed.substr(0, point);
    if (whole.empty() || !std::all_of(whole.begin(), whole.end(), text::isDigit))
        return false;
    if (point == std::string_view::npos)
        return true;
    const std::string_view decimals = typed.substr(point + 1);
    // With euros "4.5" passes, while "4." and "4.999" do not; with yen any point fails.
    return currency.decimals > 0 && !decimals.empty()
        && decimals.size() <= std::size_t(currency.decimals)
        && std::all_of(decimals.begin(), decimals.end(), text::isDigit);
}

// The text before or after the number: blanks, a currency sign or code, and before the number a
// minus. Returns a refusal, or empty.
std::string readAffix(std::u32string_view affix, bool before, std::string_view typed,
    const Currency& currency, bool& negative)
{
    // The minus may stand next to the number or before the sign, so both ends are tried: "$ -5" is
    // caught by the first test and "-$5" by the second. After the number a minus is not stripped,
    // so "5-" ends as not an amount.
    affix = trimBlanks(affix);
    if (before && !affix.empty() && isMinus(affix.back())) {
        negative = true;
        affix = trimBlanks(affix.substr(0, affix.size() - 1));
    }
    if (before && !affix.empty() && isMinus(affix.front())) {
        negative = true;
        affix = trimBlanks(affix.substr(1));
    }
    if (affix.empty())
        return {};
    if (const std::optional<CurrencySign> sign = findCurrencySign(affix)) {
        if (signFits(*sign, currency))
            return {};
        return quoted(typed) + " is in " + std::string(sign->what)
            + ", but the button's currency is " + std::string(currency.name) + " ("
            + std::string(currency.code) + ")";
    }
    // The range test comes first because narrowing would turn U+0141 into 0x41, an "A", and a
    // foreign letter would pass as part of a code.
    const bool code = affix.size() == 3 && std::all_of(affix.begin(), affix.end(), [](char32_t c) {
        return c < 0x80 && text::isAlpha(char(c));
    });
    if (!code)
        return notAnAmount(typed, currency);
    const std::string letters(affix.begin(), affix.end());
    // The lookup ignores case, so "eur" is accepted; for an unknown code the message repeats the
    // letters as typed.
    const Currency* named = findCurrency(letters);
    if (!named)
        return quoted(typed) + " is in " + letters + ", a currency the service does not take";
    if (*named == currency)
        return {};
    return quoted(typed) + " is in " + std::string(named->name) + " (" + std::string(named->code)
        + "), but the button's currency is " + std::string(currency.name) + " ("
        + std::string(currency.code) + ")";
}

// Blanks of different kinds share one value, as do both apostrophes, so a number grouped with a
// space and a no-break space still counts as using one mark.
enum class Mark { Point, Comma, Blank, Apostrophe, Other };

Mark markOf(char32_t c)
{
    if (c == U'.')
        return Mark::Point;
    if (c == U',')
        return Mark::Comma;
    if (isBlank(c))
        return Mark::Blank;
    if (isApostrophe(c))
        return Mark::Apostrophe;
    return Mark::Other;
}

// The number split at its marks: runs of digits with one mark between each two.
struct Pieces
{
    // There is one more run than marks: mark i stands between runs i and i + 1.
    std::vector<std::string> runs;
    std::vector<Mark> marks;
    // The characters behind the marks, in step with them, needed to compare a mark with the
    // conventions.
    std::vector<char32_t> markChars;
};

std::optional<Pieces> splitAtMarks(std::u32string_view number)
{
    Pieces pieces;
    pieces.runs.emplace_back();
    for (const char32_t c : number) {
        if (isDigit32(c)) {
            pieces.runs.back() += char(c);
            continue;
        }
        const Mark mark = markOf(c);
        // An empty run means two marks in a row or a mark at the start. A mark at the end would
        // leave an empty last run; the caller rules that out by passing text that starts and ends
        // with a digit.
        if (mark == Mark::Other || pieces.runs.back().empty())
            return std::nullopt;
        pieces.marks.push_back(mark);
        pieces.markChars.push_back(c);
        pieces.runs.emplace_back();
    }
    return pieces;
}

// Groups of thousands: a first group of one to three digits not starting with 0, then groups of
// three.
bool groupsOfThousands(const std::vector<std::string>& runs, std::size_t count)
{
    // A single run is not grouped, so its length and leading zeros are free: "1234" and "007"
    // pass.
    if (count <= 1)
        return true;
    if (runs[0].size() > 3 || runs[0][0] == '0')
        return false;
    return std::all_of(runs.begin() + 1, runs.begin() + std::ptrdiff_t(count),
        [](const std::string& run) { return run.size() == 3; });
}

// Where the decimal mark is among the marks, or marks.size() when there is none.
struct DecimalChoice
{
    std::size_t at = 0;
    bool malformed = false; // marks in an order no convention writes
    std::string ambiguous;  // the refusal showing both readings, when the conventions don't settle
};

// Only a point or comma can be the decimal mark, and only as the last mark of all. The tests run
// from the clear cases to the unclear one, which needs the conventions. Group sizes are left to
// the caller.
DecimalChoice chooseDecimalMark(
    const Pieces& p, std::string_view typed, const NumberConventions& conventions)
{
    const std::size_t none = p.marks.size();
    const auto isPointOrComma = [](Mark m) { return m == Mark::Point || m == Mark::Comma; };
    const auto last = std::find_if(p.marks.rbegin(), p.marks.rend(), isPointOrComma);
    if (last == p.marks.rend())
        return {none, false, {}};
    // Turns the reverse iterator into an index: with three marks and the match on the last, the
    // distance to rend is 3 and the index 2.
    const std::size_t at = std::size_t(p.marks.rend() - last) - 1;
    const Mark mark = p.marks[at];
    const auto same = std::count(p.marks.begin(), p.marks.end(), mark);
    const bool otherMarks = std::any_of(p.marks.begin(), p.marks.begin() + std::ptrdiff_t(at),
        [mark](Mark m) { return m != mark; });
    if (same > 1)
        return {none, false, {}}; // "1.234.567": the mark groups
    if (at + 1 != p.marks.size())
        return {none, true, {}}; // a point or comma before other marks: "1,234 567"
    if (otherMarks)
        return {at, false, {}}; // "1.234,56", "1 234,56", "1'234.5"
    const std::string& before = p.runs[at];
    const std::string& after = p.runs[at + 1];
    // These cannot be a group of thousands, which needs three digits after the mark and one to
    // three before it, not starting with 0. The run before is never empty, so its first character
    // may be read.
    if (after.size() != 3 || before.size() > 3 || before[0] == '0')
        return {at, false, {}}; // "4,99", "12,5", "1234,567", "0,999": only a decimal mark
    // "4,999": a decimal mark in one convention, a group mark in another.
    const char32_t c = p.markChars[at];
    if (conventions.decimalMark == c)
        return {at, false, {}};
    if (conventions.groupMark == c)
        return {none, false, {}};
    // The narrowing is harmless, as the mark is a point or a comma here.
    const std::string mc(1, char(c));
    return {none, false,
        quoted(typed) + " is " + before + after + " where \"" + mc + "\" groups thousands and "
            + before + "." + after + " where it marks decimals: "
            + "write the amount without grouping, with a point before its decimals"};
}

} // namespace

AmountReading readAmount(
    std::string_view typed, const Currency& currency, const NumberConventions& conventions)
{
    AmountReading reading;
    // Each refusal leaves through this, so the reading returned with it has no amount filled in.
    const auto refuse = [&reading](std::string why) {
        reading.refusal = std::move(why);
        return reading;
    };
    const std::u32string text = decode(typed);
    // From here to the last digit is the number; everything outside is an affix. A mark at the
    // edge falls into an affix, so ".99" and "5." are refused there.
    const auto firstDigit = std::find_if(text.begin(), text.end(), isDigit32);
    if (firstDigit == text.end())
        return refuse(notAnAmount(typed, currency));
    const auto lastDigit = std::find_if(text.rbegin(), text.rend(), isDigit32).base();
    const std::u32string_view all(text);
    const std::size_t from = std::size_t(firstDigit - text.begin());
    const std::size_t to = std::size_t(lastDigit - text.begin());

    bool negative = false;
    // Both sides are checked on their own, so "$5 USD" passes for a button in US dollars, and a
    // wrong currency on either side refuses.
    for (const bool before : {true, false}) {
        const std::u32string_view affix = before ? all.substr(0, from) : all.substr(to);
        std::string why = readAffix(affix, before, typed, currency, negative);
        if (!why.empty())
            return refuse(std::move(why));
    }
    // Tested after both affixes, so a wrong currency is reported before the minus. "-0" is refused
    // too.
    if (negative)
        return refuse(quoted(typed) + " is negative: the service takes no negative amount");

    const std::optional<Pieces> pieces = splitAtMarks(all.substr(from, to - from));
    if (!pieces)
        return refuse(notAnAmount(typed, currency));
    const DecimalChoice decimal = chooseDecimalMark(*pieces, typed, conventions);
    if (!decimal.ambiguous.empty())
        return refuse(decimal.ambiguous);
    // The number of marks before the decimal mark, or of all marks when there is none.
    const std::size_t groupMarks = std::min(decimal.at, pieces->marks.size());
    // With no group marks the range is empty and marks[0] is not touched. "1 234'567" fails here
    // because it mixes two kinds.
    const bool oneGroupMark
        = std::all_of(pieces->marks.begin(), pieces->marks.begin() + std::ptrdiff_t(groupMarks),
            [&pieces](Mark m) { return m == pieces->marks[0]; });
    if (decimal.malformed || !oneGroupMark || !groupsOfThousands(pieces->runs, groupMarks + 1))
        return refuse(notAnAmount(typed, currency));

    std::string whole;
    for (std::size_t i = 0; i <= groupMarks; ++i)
        whole += pieces->runs[i];
    // The decimal mark is the last mark whenever there is one, so the last run holds the decimals.
    std::string fraction = decimal.at < pieces->marks.size() ? pieces->runs.back() : "";
    const auto places = std::size_t(currency.decimals);
    if (fraction.size() > places) {
        // Surplus zeros change nothing and are dropped: "0.990" in euros becomes 99 cents, and
        // "1500.00" yen becomes 1500. Any other surplus digit is refused, so no amount is rounded.
        const bool onlyZeros = std::all_of(fraction.begin() + std::ptrdiff_t(places),
            fraction.end(), [](char c) { return c == '0'; });
        if (!onlyZeros && places == 0)
            return refuse(quoted(typed) + " has decimals: " + std::string(currency.name)
                + " amounts have none");
        if (!onlyZeros)
            return refuse(quoted(typed) + " has " + std::to_string(fraction.size()) + " decimals: "
                + std::string(currency.name) + " amounts have at most " + std::to_string(places));
        fraction.resize(places);
    }
    // Pads to the full number of decimals, so that "4,9" in euros gives "90" and the sum below
    // gives 490, not 49.
    fraction.resize(places, '0');
    // Drops leading zeros but keeps the last digit, so "000" becomes "0". This comes before the
    // length test, which therefore counts significant digits only.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    if (whole.size() > MostWholeDigits)
        return refuse(quoted(typed) + " is too large an amount");

    std::int64_t units = 0;
    // Whole part and decimals are read as one number: "12" and "34" give 1234. The digit limit
    // above keeps this from overflowing.
    for (const char c : whole + fraction)
        units = units * 10 + (c - '0');
    reading.minorUnits = units;
    // Text the service reads already is kept to the letter, so "4.5" stays "4.5"; "$1,234.5" is
    // written as "1234.50".
    if (takenAsTyped(typed, currency))
        reading.written = typed;
    else
        reading.written = places == 0 ? whole : whole + "." + fraction;
    return reading;
}

} // namespace buttons
