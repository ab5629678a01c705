/*
 * Translates finding texts by recognizing which listed sentence each one was made from. Each
 * sentence serves twice: as the key of its translation and, compiled to a regular expression, as
 * the pattern that pulls the varying parts out of a text. translatedText() looks for an exact
 * listed text first, then takes the first pattern that fits, translates the parts by calling
 * itself and puts them into the translated sentence. translatedFindingLine() splits off the prefix
 * and the template line number first, so that only the text between them goes through this.
 */
#include "platform/FindingTranslation.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <span>
#include <vector>

namespace platform {
namespace {

// A sentence a check writes. With `namedFirst`, %1 at its start is one of the things a finding
// names ("The picture", "The link"): it holds blanks, and only those texts fit it. With
// `countLast`, the last place is a number and the first takes all before it: the count of
// repeats after a sentence that may hold brackets itself.
struct Sentence
{
    // Key and pattern at once, so a change here must be made in the translations and in the check
    // that writes the text as well. The places must first appear in the order %1, %2, %3:
    // compiled() numbers its groups by appearance, while filled() looks the parts up by place
    // number.
    const char* text;
    bool namedFirst = false;
    bool countLast = false;
};

// Most specific first: the first that fits the whole text is taken.
const Sentence Sentences[] = {
    {QT_TRANSLATE_NOOP("finding", "%1 (%2 times)"), false, true},
    // The page check.
    {QT_TRANSLATE_NOOP("finding",
        "The page has %1 characters: auction sites take at most 500,000, markup included")},
    {QT_TRANSLATE_NOOP(
        "finding", "A scrambled order button: it is a script, and auction sites remove scripts")},
    {QT_TRANSLATE_NOOP("finding", "A script (<script>): auction sites remove scripts")},
    {QT_TRANSLATE_NOOP("finding",
        "Code that hides what it does (%1) in %2: auction sites refuse it, whatever it does")},
    {QT_TRANSLATE_NOOP(
         "finding", "%1 %2 (from %3): auction sites do not allow contact details in a listing"),
        true},
    {QT_TRANSLATE_NOOP("finding", "%1 %2: auction sites do not allow contact details in a listing"),
        true},
    {QT_TRANSLATE_NOOP(
        "finding", "A mailto: link: auction sites do not allow contact details in a listing")},
    {QT_TRANSLATE_NOOP("finding", "%1 %2 uses plain http://: auction sites want https://"), true},
    {QT_TRANSLATE_NOOP("finding",
         "%1 %2 goes to %3, not to %4: auction sites allow links only to their own pages, product "
         "videos and carriers"),
        true},
    {QT_TRANSLATE_NOOP("finding",
         "%1 %2 goes to %3: auction sites allow links only to their own pages, product videos and "
         "carriers"),
        true},
    {QT_TRANSLATE_NOOP("finding", "a %1: address")},
    {QT_TRANSLATE_NOOP("finding",
        "A picture written into the page as a data: address of %1 characters: it counts towards "
        "the page's size; link pictures over https:// instead")},
    {QT_TRANSLATE_NOOP(
        "finding", "A picture has no alt text: buyers who cannot see it learn nothing of it")},
    {QT_TRANSLATE_NOOP(
        "finding", "The picture %1 has no alt text: buyers who cannot see it learn nothing of it")},
    {QT_TRANSLATE_NOOP("finding", "A javascript: address: auction sites remove it")},
    {QT_TRANSLATE_NOOP("finding", "A form (<form>): auction sites remove forms")},
    {QT_TRANSLATE_NOOP("finding", "A frame (<%1>): auction sites remove frames")},
    {QT_TRANSLATE_NOOP("finding", "A plug-in (<%1>): auction sites remove plug-ins")},
    {QT_TRANSLATE_NOOP("finding", "An event attribute (%1=): auction sites remove it")},
    {QT_TRANSLATE_NOOP(
        "finding", "The summary for phones has %1 characters: phones show at most 800")},
    {QT_TRANSLATE_NOOP(
        "finding", "The summary for phones holds %1: only <ul>, <ol>, <li> and <br> belong in it")},
    {QT_TRANSLATE_NOOP("finding",
        "The page has more than 800 characters of text and no summary for phones: they show "
        "buyers a short automatic summary (about 250 characters) instead. A <div "
        "vocab=\"https://schema.org/\" typeof=\"Product\"> holding a <span "
        "property=\"description\"> of at most 800 characters is shown in its place")},
    {QT_TRANSLATE_NOOP("finding",
        "The page says it is in %1, which browsers show as one replacement character: save it as "
        "UTF-8")},
    {QT_TRANSLATE_NOOP("finding",
        "The template is in %1, which pages cannot be filled in: nothing was filled in; save the "
        "template as UTF-8")},
    {QT_TRANSLATE_NOOP("finding", "The template has no %1: %2 not on the page")},
    {QT_TRANSLATE_NOOP("finding", "%1 for %2: %3 not on the page")},
    {QT_TRANSLATE_NOOP("finding", "%1 for %2: %3 no address")},
    {QT_TRANSLATE_NOOP("finding", "%1 picture link is")},
    {QT_TRANSLATE_NOOP("finding", "%1 picture links are")},
    {QT_TRANSLATE_NOOP("finding", "%1 picture link")},
    {QT_TRANSLATE_NOOP("finding", "%1 picture links")},
    {QT_TRANSLATE_NOOP("finding", "%1 %picture% place")},
    {QT_TRANSLATE_NOOP("finding", "%1 %picture% places")},
    {QT_TRANSLATE_NOOP("finding", "%1 link is")},
    {QT_TRANSLATE_NOOP("finding", "%1 links are")},
    {QT_TRANSLATE_NOOP("finding", "%1 place gets")},
    {QT_TRANSLATE_NOOP("finding", "%1 places get")},
    {QT_TRANSLATE_NOOP(
        "finding", "%1 is not a placeholder and stays in the page as text: did you mean %%2%?")},
    // The button check.
    {QT_TRANSLATE_NOOP(
        "finding", "The quorvin e-mail address is empty: the payments have nowhere to go")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" is not an e-mail address: write it as name@example.com")},
    {QT_TRANSLATE_NOOP("finding", "The name is empty: the buyer sees no name at checkout")},
    {QT_TRANSLATE_NOOP("finding", "The price is empty: the buyer can pay any amount")},
    {QT_TRANSLATE_NOOP("finding",
        "\"%1\" is no currency the service takes: choose one from the list, such as EUR")},
    {QT_TRANSLATE_NOOP("finding",
        "No currency is chosen: the buyer will be charged in %1, not in %2; choose the currency "
        "of your prices")},
    {QT_TRANSLATE_NOOP(
        "finding", "\"%1\" is not a number of units: write a whole number, such as 3")},
    {QT_TRANSLATE_NOOP(
        "finding", "\"%1\" uses plain http://: the buyer's browser warns; use https://")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" is not a web address: write it with https://")},
    {QT_TRANSLATE_NOOP("finding",
        "Your own picture is chosen but its address is empty: the button shows no picture")},
    {QT_TRANSLATE_NOOP(
        "finding", "The note's title has %1 characters: the service shows at most %2")},
    {QT_TRANSLATE_NOOP("finding",
        "The billing cycle needs its amount, its length and its unit: the service refuses a "
        "subscription without them")},
    {QT_TRANSLATE_NOOP(
        "finding", "The trial has an amount but no length or unit: the service refuses it")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" is not read as an amount: write digits, such as %2")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" is in %2, but the button's currency is %3")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" is in %2, a currency the service does not take")},
    {QT_TRANSLATE_NOOP("finding",
        "\"%1\" is %2%3 where \"%4\" groups thousands and %2.%3 where it marks decimals: write "
        "the amount without grouping, with a point before its decimals")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" is negative: the service takes no negative amount")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" has decimals: %2 amounts have none")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" has %2 decimals: %3 amounts have at most %4")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" is too large an amount")},
    // The faults of a table.
    {QT_TRANSLATE_NOOP("finding", "no such column: did you mean %1? The columns are %2.")},
    {QT_TRANSLATE_NOOP("finding", "no such column: The columns are %1.")},
    {QT_TRANSLATE_NOOP("finding",
        "the first row must name the columns, and this one names none of them: delete any title "
        "rows above the column names. The columns are %1.")},
    {QT_TRANSLATE_NOOP("finding", "the column is named twice")},
    {QT_TRANSLATE_NOOP("finding", "a value under a column without a name")},
    {QT_TRANSLATE_NOOP("finding", "a value beyond the last column of the header")},
    {QT_TRANSLATE_NOOP("finding", "the text is not valid UTF-8")},
    {QT_TRANSLATE_NOOP("finding",
        "the byte %1 at column %2 is not UTF-8, though the table holds UTF-8 text: save the whole "
        "table as UTF-8, or all of it as Windows-1252")},
    {QT_TRANSLATE_NOOP(
        "finding", "UTF-16 tables are not read: save the table as UTF-8 or Windows-1252")},
    {QT_TRANSLATE_NOOP("finding", "out of memory")},
    {QT_TRANSLATE_NOOP("finding", "the file cannot be read")},
    {QT_TRANSLATE_NOOP("finding", "a quoted value is not closed: its closing quote is missing")},
    {QT_TRANSLATE_NOOP("finding", "the record is longer than 1 MB")},
    {QT_TRANSLATE_NOOP("finding",
        "a quote out of place: a value with quotes must be quoted whole, with each of its own "
        "quotes doubled")},
    {QT_TRANSLATE_NOOP("finding", "a line break in a one-line field")},
    {QT_TRANSLATE_NOOP("finding", "a NUL character in the text")},
    {QT_TRANSLATE_NOOP("finding", "longer than %1 characters, more than a button file keeps")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" is no flag: write yes or no (or 1/0, true/false)")},
    {QT_TRANSLATE_NOOP(
        "finding", "\"%1\" is no unit: write Day(s), Week(s), Month(s), Year(s) or D, W, M, Y")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" is no background: write White or Black")},
    {QT_TRANSLATE_NOOP("finding",
        "\"%1\" cannot be saved in a single-item button file: Load would take the file for "
        "another kind of button")},
    {QT_TRANSLATE_NOOP(
        "finding", "\"%1\" is no kind of button: write single, subscription or cart")},
    {QT_TRANSLATE_NOOP("finding", "a %1 button has no such field; leave it empty")},
    {QT_TRANSLATE_NOOP(
        "finding", "\"%1\" is no currency the service takes: write its ISO code, such as EUR")},
    {QT_TRANSLATE_NOOP("finding", "\"%1\" is no colour: write #RRGGBB in hexadecimal digits")},
};

// The things a finding names, and the words that fill a place in the sentences above.
const char* const Names[] = {
    QT_TRANSLATE_NOOP("finding", "The e-mail address"),
    QT_TRANSLATE_NOOP("finding", "The phone number"),
    QT_TRANSLATE_NOOP("finding", "The web address"),
    QT_TRANSLATE_NOOP("finding", "The picture"),
    QT_TRANSLATE_NOOP("finding", "The background"),
    QT_TRANSLATE_NOOP("finding", "The plug-in"),
    QT_TRANSLATE_NOOP("finding", "The script"),
    QT_TRANSLATE_NOOP("finding", "The frame"),
    QT_TRANSLATE_NOOP("finding", "The media"),
    QT_TRANSLATE_NOOP("finding", "The address"),
    QT_TRANSLATE_NOOP("finding", "The style sheet"),
    QT_TRANSLATE_NOOP("finding", "The icon"),
    QT_TRANSLATE_NOOP("finding", "The linked file"),
    QT_TRANSLATE_NOOP("finding", "The link"),
    QT_TRANSLATE_NOOP("finding", "The base address"),
    QT_TRANSLATE_NOOP("finding", "The automatic redirect to"),
    QT_TRANSLATE_NOOP("finding", "The animated link"),
};
// Matched only as a whole text or a whole filling. Unlike Names, these do not go into anyName(),
// so none of them can open a `namedFirst` sentence.
const char* const Words[] = {
    QT_TRANSLATE_NOOP("finding", "a script"),
    QT_TRANSLATE_NOOP("finding", "an event attribute"),
    QT_TRANSLATE_NOOP("finding", "a javascript: address"),
    QT_TRANSLATE_NOOP("finding", "the name of the item is"),
    QT_TRANSLATE_NOOP("finding", "the description is"),
    QT_TRANSLATE_NOOP("finding", "the shipping details are"),
    QT_TRANSLATE_NOOP("finding", "the condition is"),
    QT_TRANSLATE_NOOP("finding", "the e-mail address is"),
    QT_TRANSLATE_NOOP("finding", "the picture links are"),
    QT_TRANSLATE_NOOP("finding", "the address of other auctions is"),
    QT_TRANSLATE_NOOP("finding", "the body tag with the colours and the background image is"),
    QT_TRANSLATE_NOOP("finding", "the image to show is"),
    QT_TRANSLATE_NOOP("finding", "the colours and the background image are"),
    QT_TRANSLATE_NOOP("finding", "the colours are"),
    QT_TRANSLATE_NOOP("finding", "the background image is"),
};

struct Pattern
{
    // Still the English source, needed as the key for translate() once `match` has fitted. It
    // points at a string literal, so nothing has to own or free it.
    const char* text;
    QRegularExpression match;
};

// The places of a sentence, each numbered from 1 where it stands: %2 after the literal "%" of
// "%%2%" too.
const QRegularExpression& placeMarks()
{
    // One digit only, so a sentence has at most nine places, and "%20" reads as place 2 followed
    // by "0". A "%" before a letter, as in "%picture%", is no place and stays literal.
    static const QRegularExpression marks(QStringLiteral("%([1-9])"));
    return marks;
}

// "The e-mail address|The phone number|...": what the first place of a `namedFirst` sentence
// may hold.
QString anyName()
{
    QStringList names;
    for (const char* name : Names)
        names << QRegularExpression::escape(QString::fromLatin1(name));
    // The parentheses make the name one captured group, like the other places. "The link" cannot
    // cut "The linked file" short: in the `namedFirst` sentences a blank must follow the name, and
    // there an "e" follows.
    return QStringLiteral("(") + names.join(QLatin1Char('|')) + QStringLiteral(")");
}

// Escapes the literal text, makes a group of each place and anchors the whole at both ends. "%1
// for %2: %3 no address" becomes, apart from the escaping, "^(.+?) for (.+?): (.+?) no address$".
QRegularExpression compiled(const Sentence& sentence)
{
    static const QString names = anyName();
    // The sentences must stay plain ASCII: read as Latin-1, a UTF-8 character beyond it would turn
    // into several wrong ones.
    const QString text = QString::fromLatin1(sentence.text);
    QString expression = QStringLiteral("^");
    // Place numbers in order of first appearance; an index here plus one is the number of the
    // group that captures the place.
    QList<int> seen;
    qsizetype from = 0;
    QRegularExpressionMatchIterator marks = placeMarks().globalMatch(text);
    while (marks.hasNext()) {
        const QRegularExpressionMatch mark = marks.next();
        expression += QRegularExpression::escape(text.mid(from, mark.capturedStart() - from));
        const int place = mark.captured(1).toInt();
        // A place seen before must hold the same text again, so it becomes a back-reference. That
        // also settles where adjoining places part: for "12,345", the text says 12345 and later
        // 12.345. "%2%3" first tries 1 and 2345, but the later "%2.%3" finds no 1.2345, so the
        // match moves on to 12 and 345.
        if (seen.contains(place))
            expression += QStringLiteral("\\%1").arg(seen.indexOf(place) + 1);
        else {
            seen << place;
            // A lazy group would stop at the first blank and split "The phone number 555" into
            // "The" and "phone number 555"; the list of names keeps it whole. With `countLast`, "A
            // (b) (3 times)" gives "A (b)" and 3, and the digits-only group turns down "(many
            // times)".
            if (sentence.namedFirst && place == 1 && mark.capturedStart() == 0)
                expression += names;
            else if (sentence.countLast)
                expression += place == 1 ? QStringLiteral("(.+)") : QStringLiteral("(\\d+)");
            else
                expression += QStringLiteral("(.+?)");
        }
        from = mark.capturedEnd();
    }
    expression += QRegularExpression::escape(text.mid(from)) + QStringLiteral("$");
    // A place can hold a line break; without this option "." would stop there, the pattern would
    // not fit and the text would stay English.
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

const std::vector<Pattern>& patterns()
{
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> made;
        for (const Sentence& sentence : Sentences)
            made.push_back({sentence.text, compiled(sentence)});
        return made;
    }();
    return all;
}

// The translation with each %N replaced at once by its part: a part that holds "%1" itself (an
// address with "%20") is not read again.
QString filled(const QString& translation, const QStringList& parts)
{
    QString out;
    qsizetype from = 0;
    QRegularExpressionMatchIterator marks = placeMarks().globalMatch(translation);
    while (marks.hasNext()) {
        const QRegularExpressionMatch mark = marks.next();
        const int place = mark.captured(1).toInt();
        out += translation.mid(from, mark.capturedStart() - from);
        // The translation may use the places in any order or repeat them. A number beyond the
        // parts is left as the mark itself, so a stray %4 shows up in the text instead of reading
        // past the list.
        out += place <= parts.size() ? parts[place - 1] : mark.captured();
        from = mark.capturedEnd();
    }
    return out + translation.mid(from);
}

// The text translated where it is one of the listed texts or fits a sentence, else as written;
// what fills a sentence's places is translated in turn, a few levels deep.
QString translatedText(const QString& english, int depth)
{
    // Exact texts come before the patterns and before the depth check, so a name or word is
    // translated at whatever depth it turns up.
    for (const std::span<const char* const> listed :
        {std::span<const char* const>(Names), std::span<const char* const>(Words)}) {
        for (const char* text : listed) {
            if (english == QLatin1String(text))
                return QCoreApplication::translate("finding", text);
        }
    }
    // Depth 0 is the whole finding. Fillings down to depth 3 may be sentences themselves; at depth
    // 4 only the two lists above are tried, which bounds the work on a text that keeps fitting.
    if (depth > 3)
        return english;
    // The order of Sentences decides here. "3 picture links are" also fits "%1 links are", with "3
    // picture" as its part, and a text with "(from %3)" also fits the shorter sentence after it;
    // the more specific ones stand earlier and win.
    for (const Pattern& pattern : patterns()) {
        const QRegularExpressionMatch match = pattern.match.match(english);
        if (!match.hasMatch())
            continue;
        QStringList parts;
        // "The template has no %picture%: 3 picture links are not on the page" gives "%picture%"
        // and "3 picture links are". The first fits nothing and stays; the second fits "%1 picture
        // links are" one level down, where the "3" stays as well. A sentence without places has no
        // groups, so the loop does not run.
        for (int group = 1; group <= match.lastCapturedIndex(); ++group)
            parts << translatedText(match.captured(group), depth + 1);
        // The context "finding" must be the one in the QT_TRANSLATE_NOOP marks, or the lookup
        // misses the entry.
        return filled(QCoreApplication::translate("finding", pattern.text), parts);
    }
    // The usual end for a filling such as an address or a number; a sentence missing from the list
    // ends here too and is shown in English.
    return english;
}

} // namespace

QString translatedFinding(const QString& english)
{
    return translatedText(english, 0);
}

QString translatedFindingLine(const QString& line)
{
    // The kind is a word or words joined by "-", lower case, after the place's ": " if any.
    static const QRegularExpression parts(
        QStringLiteral("^((?:.*?: )?[a-z]+(?:-[a-z]+)*: )(.*?)(?: \\(template line (\\d+)\\))?$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch found = parts.match(line);
    // Without a kind in front, the line is taken as a bare finding text.
    if (!found.hasMatch())
        return translatedFinding(line);
    QString translated = found.captured(1) + translatedFinding(found.captured(2));
    // Group 3 takes part only when the line ends with a template line number. That ending is a
    // translation entry of its own, and its digits carry over.
    if (found.hasCaptured(3))
        translated
            += QCoreApplication::translate("finding", " (template line %1)").arg(found.captured(3));
    return translated;
}

} // namespace platform
