#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The pieces both programs build their --help from. The prose comes translated, one paragraph at
// a time, with the line breaks its translator chose and without indentation; these lay it out.
// What stays fixed in every language (command and option names, column names, finding kinds,
// example command lines) is passed in as it is.
namespace platform::help {

// `text` (lines ending in "\n") with each line that is not empty after `indent` spaces.
QString indented(const QString& text, int indent);

// "Usage: first" and the other forms of the command line under it, aligned under the first.
QString usage(const QString& caption, const QStringList& forms);

// A command's paragraph: its name, then its text from column `indent` on; a name too long for
// that column stands on a line of its own.
QString command(const QString& name, const QString& text, int indent);

// "Example: line" after `indent` spaces, the further lines of the example aligned under the first.
QString example(const QString& caption, const QStringList& lines, int indent);

// One line of a list: a name, perhaps what to write, and what it is for.
struct Entry
{
    QString name;
    QString value;
    QString help;
};

// The entries one to a line after `indent` spaces, names and values in aligned columns; a help of
// several lines goes on under the first line's help. Without a value column the help follows two
// spaces after the longest name; with one, even when every value is empty, after the values.
enum class Values { Column, None };
QString list(const std::vector<Entry>& entries, int indent, Values values = Values::Column);

// What a batch's --help says of every table: the encodings and separators read, the longest
// record (in whole MB) and how many faults are listed in full.
QString tableRules(qsizetype maxRecordMegabytes, qsizetype faultsListed, int indent);

// The UTF-8 bytes of a text that a core holds, as a QString.
QString fromUtf8(std::string_view text);

} // namespace platform::help
