// tessaly's --help: the prose in the user's language, one paragraph at a time; the command,
// option and column names, the placeholders, the finding kinds and the examples as they are in
// every language.

#include "listing/AdField.h"
#include "listing/AdSettings.h"
#include "listing/Placeholders.h"
#include "pagecheck/PageCheck.h"
#include "platform/HelpText.h"
#include "table/Faults.h"
#include "table/TableReader.h"
#include "tessaly/Commands.h"
#include "tessaly/StarterTemplates.h"

#include <QCoreApplication>

namespace adpage::commands {
namespace {

using platform::help::Entry;
using platform::help::fromUtf8;

// What the ad's field table, its placeholders and the page check's kinds say of themselves,
// marked here for the catalogue.
[[maybe_unused]] constexpr const char* CoreHelpTexts[] = {
    QT_TRANSLATE_NOOP("tessaly", "the item's name"),
    QT_TRANSLATE_NOOP("tessaly", "the item's description"),
    QT_TRANSLATE_NOOP("tessaly", "the shipping details"),
    QT_TRANSLATE_NOOP("tessaly", "the item's condition"),
    QT_TRANSLATE_NOOP("tessaly", "your e-mail address"),
    QT_TRANSLATE_NOOP("tessaly", "the pictures' addresses, for the %picture% places in order"),
    QT_TRANSLATE_NOOP("tessaly", "the address of your other auctions"),
    QT_TRANSLATE_NOOP("tessaly", "the page's background picture"),
    QT_TRANSLATE_NOOP("tessaly", "the address of the image to show"),
    QT_TRANSLATE_NOOP("tessaly", "the page's background colour"),
    QT_TRANSLATE_NOOP("tessaly", "the colour of the text"),
    QT_TRANSLATE_NOOP("tessaly", "the colour of links"),
    QT_TRANSLATE_NOOP("tessaly", "the item's description, line breaks kept"),
    QT_TRANSLATE_NOOP("tessaly", "the next picture link in list order, or nothing"),
    QT_TRANSLATE_NOOP("tessaly", "the <body> tag with the colours and background picture"),
    QT_TRANSLATE_NOOP("tessaly", "the <img> tag of the image to show, or nothing"),
    QT_TRANSLATE_NOOP("tessaly", "a value whose placeholder the template lacks"),
    QT_TRANSLATE_NOOP("tessaly", "more picture links than %picture% places"),
    QT_TRANSLATE_NOOP("tessaly", "fewer picture links than %picture% places"),
    QT_TRANSLATE_NOOP("tessaly", "a word in percent signs that looks like a placeholder"),
    QT_TRANSLATE_NOOP("tessaly", "a template in an encoding pages cannot be filled in"),
    QT_TRANSLATE_NOOP(
        "tessaly", "a page in an encoding browsers show as one replacement character"),
    QT_TRANSLATE_NOOP("tessaly", "a page of more than 500,000 characters"),
    QT_TRANSLATE_NOOP("tessaly", "a script"),
    QT_TRANSLATE_NOOP("tessaly", "a scrambled order button (a script)"),
    QT_TRANSLATE_NOOP("tessaly", "eval, unescape, fromCharCode, atob, document.write..."),
    QT_TRANSLATE_NOOP("tessaly", "a form"),
    QT_TRANSLATE_NOOP("tessaly", "a frame"),
    QT_TRANSLATE_NOOP("tessaly", "a plug-in: <object>, <embed>, <applet>"),
    QT_TRANSLATE_NOOP("tessaly", "onclick= and the like"),
    QT_TRANSLATE_NOOP("tessaly", "a javascript: address"),
    QT_TRANSLATE_NOOP("tessaly", "an e-mail address, phone number, web address, mailto:"),
    QT_TRANSLATE_NOOP("tessaly", "a link that leaves the auction site"),
    QT_TRANSLATE_NOOP("tessaly", "a picture, style sheet, script or link over http://"),
    QT_TRANSLATE_NOOP("tessaly", "a picture written in as a data: address"),
    QT_TRANSLATE_NOOP("tessaly", "a picture without alt text"),
    QT_TRANSLATE_NOOP("tessaly", "no summary for phones, or one that breaks its rules"),
};

// Only the heading is translated; the lines are commands to type and are shown as given. The 8 is
// the number that fillHelp, batchHelp and checkHelp also pass to platform::help::command, so
// change them together.
QString example(const QStringList& lines)
{
    return platform::help::example(QCoreApplication::translate("tessaly", "Example:"), lines, 8);
}

// The placeholders and what each becomes, one to a line.
QString placeholdersHelp()
{
    // The middle part of each entry, which holds the value words in optionsHelp, stays empty: a
    // placeholder takes no value.
    std::vector<Entry> lines;
    for (const PlaceholderText& text : Placeholders)
        lines.push_back({fromUtf8(text.text), {}, coreHelp(text.becomes)});
    return platform::help::list(lines, 2);
}

// fill's options, one to a line.
QString optionsHelp()
{
    // Walks AdFields, the same table from which valueOptions makes the parser's options, so a new
    // field appears in both, in the same order. Its help text must also be added to CoreHelpTexts,
    // or the translators' catalogue does not get it from here.
    std::vector<Entry> lines;
    for (const AdField& field : AdFields) {
        QString help = coreHelp(field.help);
        // A list option may be repeated, and its help says so: "the pictures' addresses, for the
        // %picture% places in order" gains "; once for each".
        if (isList(field))
            help = QCoreApplication::translate("tessaly", "%1; once for each").arg(help);
        // optionName gives the bare name, as QCommandLineOption wants it, so the dashes are added
        // here.
        lines.push_back({fromUtf8("--" + optionName(field)), fromUtf8(valueWords(field)), help});
    }
    // This option is no field of the ad: runCommand adds it by hand, and so does this list. The
    // two names must stay the same.
    lines.push_back({QStringLiteral("--description-file"), QStringLiteral("FILE"),
        QCoreApplication::translate("tessaly", "the description, from a file")});
    return platform::help::list(lines, 10);
}

// A table's columns, one to a line.
QString columnsHelp()
{
    // Differs from optionsHelp on purpose: the column's name has no dashes, a list gets no "once
    // for each" because one cell holds all its links, and --description-file is left out because
    // batch refuses it.
    std::vector<Entry> columns;
    for (const AdField& field : AdFields)
        columns.push_back(
            {fromUtf8(field.name), fromUtf8(valueWords(field)), coreHelp(field.help)});
    return platform::help::list(columns, 10);
}

// The kinds of findings, one to a line.
QString kindsHelp()
{
    // Goes through allKinds, so the list follows the page check. Only notes are marked; an
    // unmarked kind is a warning, as the text in findingsHelp tells the reader.
    std::vector<Entry> lines;
    for (const Finding::Kind kind : allKinds()) {
        QString help = coreHelp(kindHelp(kind));
        if (severityOf(kind) == Finding::Severity::Note)
            help = QCoreApplication::translate("tessaly", "note: %1").arg(help);
        lines.push_back({fromUtf8(kindName(kind)), {}, help});
    }
    return platform::help::list(lines, 2);
}

// The list of placeholders stands between two separately translated paragraphs, and the folder is
// appended outside them because it is known only at run time. In the example, &#9749; is decimal
// for U+2615, a character that Windows-1252 lacks.
QString templateHelp()
{
    return QCoreApplication::translate("tessaly",
               "A template is an HTML page with placeholders where the item's details go:\n")
        + placeholdersHelp()
        + QCoreApplication::translate("tessaly",
            "The page is written in the template's own encoding: UTF-8 when it has a UTF-8\n"
            "byte-order mark, says so in <meta charset> or is UTF-8 throughout, the encoding\n"
            "its <meta> names, else Windows-1252. A character that encoding lacks is written\n"
            "as a character reference such as &#9749;. Starter templates to copy and change:\n")
        + installedTemplatesFolder() + u'\n';
}

// The option list follows AdFields, but the prose and the example are fixed text and must be
// changed by hand when fillCommand or an option's name changes. The colour in the example is
// quoted because a shell would otherwise take a word starting with "#" as a comment.
QString fillHelp()
{
    return platform::help::command(QStringLiteral("fill"),
               QCoreApplication::translate("tessaly",
                   "Fills the template with the values given, exactly as Build Page does, and\n"
                   "writes the page to PAGE or to standard output (without -o, or with -o -;\n"
                   "in the template's encoding). The options:\n"),
               8)
        + optionsHelp()
        + example({QStringLiteral("tessaly fill template.html --name \"Desk lamp\" --picture"),
            QStringLiteral("https://example.com/lamp.jpg --text-color '#202020' -o lamp.html")});
}

// The limits come from the table reader's own constants, so the help cannot drift from them. The
// shift by 20 turns bytes into whole mebibytes: 1,048,576 bytes would give 1, and a remainder is
// dropped.
QString batchHelp()
{
    // The sample table is not translated and carries its indentation in the text itself, two
    // blanks deeper than the "with items.csv:" line above it. Its description uses a semicolon,
    // since an unquoted comma would start a new cell, and its Picture cell shows two links joined
    // by "|". The file name goes in through %1, so that translators cannot alter it.
    return platform::help::command(QStringLiteral("batch"),
               QCoreApplication::translate("tessaly",
                   "Fills the template once per row of a CSV table: DIR/NNN-<name>.html, and\n"
                   "DIR/index.html, a page that shows each page's name and first picture, links\n"
                   "to it and lists what the check found in it. The first row names the columns\n"
                   "after the options, in any case, blanks, \"-\" and \"_\" left out; a cell of\n"
                   "Picture holds its links separated by line breaks or \"|\". The columns:\n"),
               8)
        + columnsHelp()
        + platform::help::tableRules(
            table::TableReader::MaxRowBytes >> 20, table::Faults::MaxListed, 8)
        + platform::help::indented(QCoreApplication::translate("tessaly",
                                       "On success it says \"N pages written to DIR\" on standard "
                                       "output;\n"
                                       "-q keeps it quiet.\n"),
            8)
        + example({QStringLiteral("tessaly batch template.html items.csv -o pages")})
        + platform::help::indented(
            QCoreApplication::translate("tessaly", "with %1:").arg(QStringLiteral("items.csv"))
                + u'\n',
            10)
        + QStringLiteral("            Name,Description,Picture\n"
                         "            Desk lamp,Brass; works well,"
                         "https://example.com/a.jpg|https://example.com/b.jpg\n");
}

// No list of options follows, as runCommand refuses every field's option here except --auction.
QString checkHelp()
{
    // The line format must match what printFindings writes, and the exit status what checkCommand
    // returns: a page that cannot be read sets the status to 1, but the pages after it are still
    // checked.
    return platform::help::command(QStringLiteral("check"),
               QCoreApplication::translate("tessaly",
                   "Checks pages as they stand (written by hand, or taken from the auction\n"
                   "site's editor) against what auction sites publish about listings, and\n"
                   "prints what it finds on standard output, one line each:\n"
                   "  PAGE:LINE: KIND: text\n"
                   "(\":LINE\" left out for the whole page). \"-\" reads a page from standard\n"
                   "input. --auction URL gives an address on the auction site, such as your\n"
                   "other auctions: links to its pages are fine; without it every link to\n"
                   "another address is named. Exit status: 0 when no page has a warning\n"
                   "(notes do not count), 1 when one has, or a page cannot be read.\n"),
               8)
        + example(
            {QStringLiteral("tessaly check listing.html --auction https://www.ebay.com/usr/me")});
}

// Stands apart from the commands because fill, batch and check all report the same kinds.
QString findingsHelp()
{
    // The closing colon introduces the list from kindsHelp, so the two must stay together. The
    // remark about notes explains the "note:" that kindsHelp puts before some of the entries.
    return QCoreApplication::translate("tessaly",
               "Findings. fill and batch check each page they make and print the findings on\n"
               "standard error in the same form (PAGE is the file written, \"-\" for standard\n"
               "output, with \"(template line N)\" after a finding in the template); they still\n"
               "make every page. The KIND of a finding is one of these (a note says what may be\n"
               "what you want; every other kind is a warning):\n")
        + kindsHelp();
}

} // namespace

// Looks up a text that comes from the core's tables rather than from a literal at the call. The
// context must be "tessaly", as in CoreHelpTexts; a text without a translation comes back in
// English.
QString coreHelp(std::string_view english)
{
    // translate needs a zero-terminated string, which a string_view does not promise, hence the
    // copy. It lives until the call is over, and the result is a QString of its own.
    return QCoreApplication::translate("tessaly", std::string(english).c_str());
}

// runCommand builds this text on each run, whether or not help is asked for, so it must stay cheap
// and free of side effects. The translations must be installed before the call, since the texts
// are looked up while it runs.
QString helpText()
{
    // Each part ends with its own line break, so the single u'\n' between parts makes one blank
    // line. A new command needs a usage line here, a help part in the sum below and its branch in
    // runCommand.
    return platform::help::usage(QCoreApplication::translate("tessaly", "Usage:"),
               {QStringLiteral("tessaly"),
                   QStringLiteral("tessaly fill TEMPLATE [-o PAGE] [options]"),
                   QStringLiteral("tessaly batch TEMPLATE TABLE.csv -o DIR [-q]"),
                   QStringLiteral("tessaly check PAGE... [--auction URL]")})
        + u'\n'
        + QCoreApplication::translate("tessaly", "Without a command, tessaly opens its window.\n")
        + u'\n' + templateHelp() + u'\n' + fillHelp() + u'\n' + batchHelp() + u'\n' + checkHelp()
        + u'\n' + findingsHelp() + u'\n'
        + QCoreApplication::translate("tessaly",
            "Exit status: 0 done, 1 bad input or a file that cannot be read or written (for\n"
            "check: a warning), 2 a wrong command line.\n");
}

} // namespace adpage::commands
