/*
 * Puts the outcome of a batch into words and, where it failed, into the exit status the command
 * returns. The failure reports write to the error stream and give BadInput, so runBatch can return
 * their result directly, while reportWritten announces success and returns nothing. Table names,
 * fault texts and folder paths pass through shownText before they are written.
 */
#include "batch/BatchRun.h"

#include "platform/Files.h"
#include "platform/FindingTranslation.h"

#include <QCoreApplication>

namespace batch {

int reportFaults(std::ostream& err, std::string_view tableName, const table::Faults& faults)
{
    err << translatedFaultLines(tableName, faults).toStdString();
    return platform::command::BadInput;
}

std::string translatedFault(std::string_view tableName, const table::RowError& fault)
{
    QString text = QString::fromUtf8(tableName.data(), qsizetype(tableName.size()));
    if (fault.line > 0) // a fault of the whole file has no line
        text += QLatin1Char(':') + QString::number(fault.line);
    text += QStringLiteral(": ");
    if (!fault.column.empty())
        text += QCoreApplication::translate("batch::TableWindow", "column ")
            + QString::fromStdString(fault.column) + QStringLiteral(": ");
    // One call over the finished line covers the table's name, the column and the reason together.
    return platform::shownText(
        text + platform::translatedFindingLine(QString::fromStdString(fault.why)));
}

QString translatedFaultLines(std::string_view tableName, const table::Faults& faults)
{
    QString lines;
    for (const table::RowError& fault : faults.listed())
        lines += QString::fromStdString(translatedFault(tableName, fault)) + QLatin1Char('\n');
    // The list may hold fewer faults than were found. %n is the number of rows and picks the
    // plural form, %1 is the number of faults: 30 unlisted faults in 12 rows give "… and 30 more
    // in 12 row(s)".
    if (faults.unlisted() > 0) {
        lines += QCoreApplication::translate(
                     "batch", "… and %1 more in %n row(s)", nullptr, int(faults.unlistedRows()))
                     .arg(faults.unlisted())
            + QLatin1Char('\n');
    }
    return lines;
}

void reportWritten(
    std::ostream& out, const BatchNames& names, std::size_t count, const QString& folder)
{
    const std::string shownFolder
        = platform::shownText(platform::nativeBytes(folder).toStdString());
    if (names.writtenTo) {
        // The program's sentence with its plural forms, in the user's language.
        out << QCoreApplication::translate("batch", names.writtenTo, nullptr, int(count))
                   .arg(QString::fromStdString(shownFolder))
                   .toStdString()
            << '\n';
        return;
    }
    // Only a count of 1 takes the singular; 0 takes the plural, as 2 does.
    out << count << ' ' << (count == 1 ? names.thing : names.things) << " written to "
        << shownFolder << '\n';
}

int reportTableChanged(std::ostream& err, const BatchNames& names, std::string_view tableName)
{
    // Both values go in with one arg call, so a "%2" inside a name is not taken for a place to
    // fill.
    err << QCoreApplication::translate("batch", "%1: %2: the table changed while it was read")
               .arg(QString::fromUtf8(names.program.data(), qsizetype(names.program.size())),
                   QString::fromStdString(platform::shownText(tableName)))
               .toStdString()
        << '\n';
    return platform::command::BadInput;
}

int reportStopped(
    std::ostream& err, const BatchNames& names, std::optional<platform::FolderWriter>& output)
{
    // The count, the folder's state and its path are read first, because reset() destroys the
    // writer that knows them. `output` must hold a writer: runBatch comes here only once the
    // folder was opened.
    const int written = static_cast<int>(output->written());
    const bool isNew = output->isNew();
    const QString folder = platform::fullPath(output->folder());
    output.reset(); // a new folder goes now, with what was written into it
    const char* sentence = nullptr;
    if (isNew) {
        // The macros only mark the text for the translators; the lookup is the translate call
        // below.
        sentence = written == 0
            ? QT_TRANSLATE_NOOP("batch", "%1: stopped before writing any file, and %2 was not made")
            : QT_TRANSLATE_N_NOOP("batch",
                "%1: stopped after writing %n file(s); they were removed and %2 was not made");
    } else {
        sentence = written == 0
            ? QT_TRANSLATE_NOOP("batch", "%1: stopped before writing any file into %2")
            : QT_TRANSLATE_N_NOOP("batch", "%1: stopped after writing %n file(s) into %2");
    }
    err << QCoreApplication::translate("batch", sentence, nullptr, written)
               .arg(QString::fromUtf8(names.program.data(), qsizetype(names.program.size())),
                   QString::fromStdString(platform::shownText(folder)))
               .toStdString()
        << '\n';
    return platform::command::BadInput;
}

} // namespace batch
