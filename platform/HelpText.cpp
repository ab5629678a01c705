/*
 * Builds help paragraphs as plain strings; the functions share no state, so they can be called in
 * any order. usage() and list() put their lines together directly, while command(), example() and
 * tableRules() pass their text through indented(), which keeps a final line break if there is one.
 * Widths count UTF-16 units, so columns line up only where each unit takes one cell.
 */
#include "platform/HelpText.h"

#include <QCoreApplication>

#include <algorithm>

namespace platform::help {

QString indented(const QString& text, int indent)
{
    const QString spaces(indent, QLatin1Char(' '));
    QString result;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.isEmpty())
            result += spaces + line;
        result += QLatin1Char('\n');
    }
    result.chop(1); // the split gave one line more than the text ends
    return result;
}

QString usage(const QString& caption, const QStringList& forms)
{
    QString text;
    // One space more than the caption, for the blank after it: under "Usage:" the further forms
    // start after 7 spaces.
    const QString under(caption.size() + 1, QLatin1Char(' '));
    for (qsizetype i = 0; i < forms.size(); ++i)
        text += (i == 0 ? caption + QLatin1Char(' ') : under) + forms.at(i) + QLatin1Char('\n');
    return text;
}

QString command(const QString& name, const QString& text, int indent)
{
    const QString body = indented(text, indent);
    // The extra 1 keeps a blank between name and text: with indent 10 a name of 9 characters
    // shares the line, one of 10 does not.
    if (name.size() + 1 > indent)
        return name + QLatin1Char('\n') + body;
    // The name takes the place of as many leading spaces. This needs a first line that is not
    // empty, since indented() gives an empty one no spaces to cut.
    return name + body.mid(name.size());
}

QString example(const QString& caption, const QStringList& lines, int indent)
{
    return indented(usage(caption, lines), indent);
}

QString list(const std::vector<Entry>& entries, int indent, Values values)
{
    qsizetype nameWidth = 0;
    qsizetype valueWidth = 0;
    for (const Entry& entry : entries) {
        nameWidth = std::max(nameWidth, entry.name.size());
        valueWidth = std::max(valueWidth, entry.value.size());
    }
    const QString spaces(indent, QLatin1Char(' '));
    // With indent 2, a longest name of 6 and a longest value of 4, help starts at column 2 + 6 + 2
    // + 4 + 2 = 16, or at 10 without values.
    const qsizetype helpColumn
        = indent + nameWidth + 2 + (values == Values::Column ? valueWidth + 2 : 0);
    QString text;
    for (const Entry& entry : entries) {
        QString line = spaces + entry.name.leftJustified(nameWidth + 2, QLatin1Char(' '));
        if (values == Values::Column)
            line += entry.value;
        if (entry.help.isEmpty()) {
            text += line + QLatin1Char('\n');
            continue;
        }
        if (values == Values::Column)
            line += QString(valueWidth - entry.value.size() + 2, QLatin1Char(' '));
        const QStringList helpLines = entry.help.split(QLatin1Char('\n'));
        text += line + helpLines.constFirst() + QLatin1Char('\n');
        for (const QString& more : helpLines.mid(1))
            text += QString(helpColumn, QLatin1Char(' ')) + more + QLatin1Char('\n');
    }
    return text;
}

QString tableRules(qsizetype maxRecordMegabytes, qsizetype faultsListed, int indent)
{
    // Each arg() fills the lowest-numbered marker left, so a translation may place %1 and %2 in
    // either order.
    return indented(
        QCoreApplication::translate("platform",
            "The table may be UTF-8 or Windows-1252, separated by commas or semicolons.\n"
            "A record (a row, with the line breaks inside its quoted values) may hold\n"
            "at most %1 MB.\n"
            "If any row is wrong nothing is written and the faults are listed: the first %2\n"
            "in full, then how many more there are.\n")
            .arg(maxRecordMegabytes)
            .arg(faultsListed),
        indent);
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace platform::help
