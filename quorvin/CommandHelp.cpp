// quorvin's --help: the prose in the user's language, one paragraph at a time; the command,
// option and column names, the finding kinds and the examples as they are in every language.

#include "buttonfile/ButtonTable.h"
#include "platform/HelpText.h"
#include "quorvin/Commands.h"
#include "table/Faults.h"
#include "table/TableReader.h"

#include <QCoreApplication>

namespace generator_ui::commands {
namespace {

using platform::help::Entry;

// The columns' help, as the button pages' field tables hold it: marked here for the catalogue.
[[maybe_unused]] constexpr const char* ColumnHelpTexts[] = {
    QT_TRANSLATE_NOOP("quorvin", "single, subscription or cart; single when empty"),
    QT_TRANSLATE_NOOP("quorvin", "the quorvin e-mail address the payments go to"),
    QT_TRANSLATE_NOOP("quorvin", "the item's name"),
    QT_TRANSLATE_NOOP("quorvin", "the item's ID or number"),
    QT_TRANSLATE_NOOP("quorvin", "the item's price"),
    QT_TRANSLATE_NOOP("quorvin", "where the buyer goes after paying"),
    QT_TRANSLATE_NOOP("quorvin", "where the buyer goes after cancelling"),
    QT_TRANSLATE_NOOP("quorvin", "the button's picture"),
    QT_TRANSLATE_NOOP("quorvin", "collect the buyer's shipping address"),
    QT_TRANSLATE_NOOP("quorvin", "let the buyer buy more than one"),
    QT_TRANSLATE_NOOP("quorvin", "let the buyer add a note"),
    QT_TRANSLATE_NOOP("quorvin", "the title over the buyer's note"),
    QT_TRANSLATE_NOOP("quorvin", "the colour of the order page"),
    QT_TRANSLATE_NOOP("quorvin", "scramble the button's code"),
    QT_TRANSLATE_NOOP("quorvin",
        "the currency the buyer pays in, as its ISO code (EUR, GBP); US dollars when empty"),
    QT_TRANSLATE_NOOP("quorvin", "what the first trial period costs"),
    QT_TRANSLATE_NOOP("quorvin", "how many units the first trial lasts"),
    QT_TRANSLATE_NOOP("quorvin", "the unit of the first trial period"),
    QT_TRANSLATE_NOOP("quorvin", "what the second trial period costs"),
    QT_TRANSLATE_NOOP("quorvin", "how many units the second trial lasts"),
    QT_TRANSLATE_NOOP("quorvin", "the unit of the second trial period"),
    QT_TRANSLATE_NOOP("quorvin", "what each billing cycle costs"),
    QT_TRANSLATE_NOOP("quorvin", "how many units a billing cycle lasts"),
    QT_TRANSLATE_NOOP("quorvin", "the unit of the billing cycle"),
    QT_TRANSLATE_NOOP("quorvin", "stop after a number of payments"),
    QT_TRANSLATE_NOOP("quorvin", "the number of payments"),
};

// Only the word "Example:" is translated; the command line is shown as it must be typed. The
// default indent of 8 is the number the three command sections also pass for their own prose, so a
// change to one needs the other.
QString example(const QString& commandLine, int indent = 8)
{
    return platform::help::example(
        QCoreApplication::translate("quorvin", "Example:"), {commandLine}, indent);
}

// The prose describes what makeCommand does: findings are printed first, then --strict ends the
// command before any markup is built or written. A change to that order, to the form of the
// finding lines or to the encrypt option has to be carried over to this text.
QString makeHelp()
{
    // The whole paragraph is one catalogue entry whose key is the English text, line breaks
    // included. Changing a single character, even a break, makes the lookup miss, and the
    // paragraph then appears in English until the catalogue has the new text.
    return platform::help::command(QStringLiteral("make"),
               QCoreApplication::translate("quorvin",
                   "Writes the markup of a saved button file, exactly as Make Button gives it,\n"
                   "to OUT or to standard output (without -o, or with -o -; Windows-1252 text).\n"
                   "--encrypt scrambles it, as the Encrypt box does. A file that does not look\n"
                   "like a button file is made all the same, with a warning.\n"
                   "The button is checked before it goes out (an e-mail address that is not\n"
                   "one, a price the payment service does not read, an address over plain\n"
                   "http, ...): each finding is a line on standard error, \"FILE: KIND: text\",\n"
                   "and the button is made all the same; --strict makes them errors, and\n"
                   "nothing is written.\n"),
               8)
        + example(QStringLiteral("quorvin make lamp.cvn -o lamp.html"));
}

// Joins fixed prose with parts taken from the code: the column list comes from ButtonTable, the
// type batchCommand reads its rows with, and the limits come from the table reader and the fault
// list. A new column's help text also has to be marked in ColumnHelpTexts, or the translation
// tools do not find it and it stays English.
QString batchHelp()
{
    // columnsHelp works with UTF-8 std::string and not with Qt's strings, so it is handed this
    // translator. Each column's English text is looked up by coreHelp and goes back as UTF-8;
    // fromUtf8 below turns the finished list into a QString.
    const auto say = [](std::string_view english) { return coreHelp(english).toStdString(); };
    // Shifting MaxRowBytes right by 20 bits turns bytes into whole MiB: 4194304 would be shown as
    // 4, and anything under 1048576 as 0. The sample table is left untranslated because its column
    // names are what the reader expects. Its two rows show both forms of Image, a preset's number
    // and an address, and have no Currency column, which means US dollars. The file name enters
    // through %1, so that translators cannot alter it.
    return platform::help::command(QStringLiteral("batch"),
               QCoreApplication::translate("quorvin",
                   "Makes one button per row of a CSV table: DIR/NNN-<name>.html (the markup,\n"
                   "with every character beyond ASCII as a reference such as &#8212;, so that it\n"
                   "goes into a page of any encoding), DIR/NNN-<name>.cvn (a button file the "
                   "window\n"
                   "loads) and DIR/index.html, a page with every button to look at and try. "
                   "<name>\n"
                   "is the item's name with what a file name or a shell cannot take replaced by "
                   "\"-\"\n"
                   "(letters of every script stay). The first row names the columns, in any\n"
                   "case, blanks, \"-\" and \"_\" left out; a missing column or an empty value "
                   "keeps the\n"
                   "field as a new page has it. The columns, what to write in them, and the kinds\n"
                   "of button that have them when not all do:\n"),
               8)
        + platform::help::fromUtf8(buttonfile::ButtonTable::columnsHelp("          ", say))
        + platform::help::indented(
            QCoreApplication::translate("quorvin",
                "Image is the number of a preset button image in the page's order, or an\n"
                "http(s) address of your own image. Flags are yes or no (or 1/0, true/false),\n"
                "units Day(s)..Year(s), Day..Year, Days..Years or D, W, M, Y, in any case.\n"),
            8)
        + platform::help::tableRules(
            table::TableReader::MaxRowBytes >> 20, table::Faults::MaxListed, 8)
        + platform::help::indented(
            QCoreApplication::translate("quorvin",
                "--encrypt scrambles every button. Each button is checked as make checks\n"
                "it: the findings are lines on standard error, \"TABLE:LINE: column X: KIND:\n"
                "text\", and the buttons are written all the same; with --strict they are\n"
                "faults of the table, and nothing is written. On success it says \"N buttons\n"
                "written to DIR\" on standard output; -q keeps it quiet.\n"),
            8)
        + example(QStringLiteral("quorvin batch items.csv -o buttons"))
        + platform::help::indented(
            QCoreApplication::translate("quorvin", "with %1:").arg(QStringLiteral("items.csv"))
                + u'\n',
            10)
        + QStringLiteral("            Kind,Name,Price,Email,Image\n"
                         "            single,Desk lamp,19.90,shop@example.com,3\n"
                         "            cart,Lamp shade,4.50,shop@example.com,"
                         "https://example.com/shade.png\n");
}

// Covers the only command that writes no button. The finding kinds are typed here by hand, so a
// kind added to or renamed in the payment check has to be changed in this list too.
QString reconcileHelp()
{
    // The kind names stay as they are in every language, since they are printed that way in the
    // findings; only the explanations are translated. The middle member of each entry is empty,
    // which goes with Values::None below. For price-differs, a gross of 25.00 with 4.00 shipping,
    // 1.00 tax, no insurance and a quantity of 2 gives (25 - 4 - 1) / 2 = 10.00, and that is
    // compared with the button's price.
    const std::vector<Entry> kinds{
        {QStringLiteral("price-differs"), {},
            QCoreApplication::translate("quorvin",
                "the unit price paid ((gross - shipping and handling -\n"
                "sales tax - insurance) / quantity) is not the button's")},
        {QStringLiteral("currency-differs"), {},
            QCoreApplication::translate("quorvin",
                "paid in another currency than the button asks (a\n"
                "button without one asks US dollars)")},
        {QStringLiteral("unknown-item"), {},
            QCoreApplication::translate("quorvin", "the payment names an item that no button has")},
        {QStringLiteral("receiver-differs"), {},
            QCoreApplication::translate(
                "quorvin", "paid to another of your addresses than the button names")},
        {QStringLiteral("refunded"), {},
            QCoreApplication::translate(
                "quorvin", "money of a payment sent back or reversed (a note)")},
        {QStringLiteral("pending"), {},
            QCoreApplication::translate("quorvin", "the payment is not completed yet (a note)")},
    };
    // The exit statuses in this text are those of reconcileCommand: 1 when the matcher has seen a
    // difference, 2 when buttons or a report cannot be read. They mean something else than those
    // of make and batch, which helpText lists at its end, so the two must not be merged.
    return platform::help::command(QStringLiteral("reconcile"),
               QCoreApplication::translate("quorvin",
                   "Checks the payments of the payment service's activity reports (CSV or\n"
                   "tab-separated, downloaded in English, German or French; \"-\" reads standard\n"
                   "input) against the buttons made. Each PATH after --buttons is a button file,\n"
                   "a folder searched below for .cvn and .qvn files, or a batch table (.csv). A\n"
                   "payment's button is the one with its item number, or with its name when the\n"
                   "report has no number. Each finding is a line on standard output,\n"
                   "\"REPORT:LINE: KIND: text\":\n"),
               8)
        + platform::help::list(kinds, 10, platform::help::Values::None)
        + platform::help::indented(
            QCoreApplication::translate("quorvin",
                "Then \"N payments checked: M as asked, K differ, J not ours\". Currency\n"
                "conversions, memo rows and auction payments are no finding. A buyer who\n"
                "changed the receiver paid someone else: that payment is not in your report,\n"
                "so an order without a payment is the sign of it.\n"
                "Exit status: 0 every payment as asked, 1 one differs or is of no button,\n"
                "2 a file cannot be read (named with its line) or a wrong command line.\n"),
            8)
        + example(QStringLiteral("quorvin reconcile Download.CSV --buttons buttons/ items.csv"));
}

// Make and batch share these rules, as both get their number conventions from takeLocale. A form
// such as 4,999 can be 4.999 with a decimal comma or 4999 with a grouping comma, and the seller's
// locale decides which one is meant.
QString amountsHelp()
{
    // The text has two catalogue entries, the rules and the indented examples. The spaces inside
    // the examples line up the sample table under its heading, so a translation has to keep them.
    // The euro sign stands in the literal as UTF-8, the encoding translate() expects of its source
    // text. In the last example the sign says euros while the empty currency means US dollars, and
    // this contradiction is why the amount is refused.
    return QCoreApplication::translate("quorvin",
               "Amounts and currencies: the price, the subscription's three amounts and the\n"
               "cart's price are read as a seller writes them: 4.99, 4,99, 1.234,56, 1,234.56,\n"
               "1 234,56, with a sign or code beside them (4,99 EUR, 4,99 €). A form that reads\n"
               "two ways (4,999, 4.999, 1,234) is read by the locale in LC_ALL, LC_NUMERIC or\n"
               "LANG, and refused with both readings when the locale does not settle it. An\n"
               "amount the service takes as typed is written as typed; any other is written\n"
               "with a point, no grouping and the currency's decimals (none for HUF, JPY, TWD).\n"
               "The Currency column (or a saved file's currency) is an ISO code, EUR or GBP;\n"
               "without one the service charges US dollars. In batch, an amount that cannot\n"
               "be read, or a currency the service does not take, is a fault of the table.\n")
        + platform::help::indented(
            QCoreApplication::translate("quorvin",
                "Examples: LANG=de_DE.UTF-8 quorvin batch items.csv -o buttons\n"
                "            with items.csv: Kind;Name;Price;Currency\n"
                "                            single;Lampe;4,99;EUR   -> amount 4.99, EUR\n"
                "          1.500 with JPY -> 1500; 1500,50 with JPY is refused (no decimals)\n"
                "          4,99 € without a currency is refused: euros on a dollar button\n"),
            2);
}

} // namespace

// Translates a help text that is known only at run time, such as a column's description. The
// lookup succeeds only for texts marked somewhere with the context "quorvin"; any other text comes
// back in English, unchanged.
QString coreHelp(std::string_view english)
{
    // A string_view need not end in a zero byte, which translate() requires, hence the copy into a
    // std::string. The temporary lives until the call returns, and the result is a QString of its
    // own.
    return QCoreApplication::translate("quorvin", std::string(english).c_str());
}

// Puts the sections together in the order of the usage lines, with a blank line between them.
// runCommand passes the result to its parser on each run, not just for --help, so this function
// has to stay free of side effects and cannot depend on parsed options.
QString helpText()
{
    // The usage lines are the same in every language. The first form is read by
    // readQuorvinCommandLine, the other three by runCommand; an option added there has to be added
    // here as well, since nothing derives these lines from the parser.
    return platform::help::usage(QCoreApplication::translate("quorvin", "Usage:"),
               {QStringLiteral("quorvin [FILE.cvn]"),
                   QStringLiteral("quorvin make FILE.cvn [--encrypt] [--strict] [-o OUT]"),
                   QStringLiteral("quorvin batch TABLE.csv -o DIR [--encrypt] [--strict] [-q]"),
                   QStringLiteral("quorvin reconcile REPORT... --buttons PATH...")})
        + u'\n'
        + QCoreApplication::translate("quorvin", "Without a command, quorvin opens its window.\n")
        + u'\n' + makeHelp() + u'\n' + batchHelp() + u'\n' + reconcileHelp() + u'\n' + amountsHelp()
        + u'\n'
        + QCoreApplication::translate("quorvin",
            "Exit status of make and batch: 0 done, 1 bad input or a file that cannot be read\n"
            "or written, 2 a wrong command line.\n");
}

} // namespace generator_ui::commands
