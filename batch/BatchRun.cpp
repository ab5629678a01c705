#include "batch/BatchRun.h"

#include "platform/Files.h"

#include <QCoreApplication>

namespace batch {

int reportFaults(std::ostream& err, std::string_view tableName, const table::Faults& faults)
{
    for (const std::string& line : table::faultLines(tableName, faults))
        err << platform::shownText(line) << '\n';
    return platform::command::BadInput;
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
    out << count << ' ' << (count == 1 ? names.thing : names.things) << " written to "
        << shownFolder << '\n';
}

int reportTableChanged(std::ostream& err, const BatchNames& names, std::string_view tableName)
{
    err << names.program << ": " << platform::shownText(tableName)
        << ": the table changed while it was read\n";
    return platform::command::BadInput;
}

int reportStopped(
    std::ostream& err, const BatchNames& names, std::optional<platform::FolderWriter>& output)
{
    const std::size_t written = output->written();
    const bool isNew = output->isNew();
    const QString folder = platform::fullPath(output->folder());
    output.reset(); // a new folder goes now, with what was written into it
    err << names.program << ": stopped ";
    if (written == 0)
        err << "before writing any file";
    else
        err << "after writing " << written << (written == 1 ? " file" : " files");
    if (isNew) {
        if (written > 0)
            err << (written == 1 ? "; it was removed" : "; they were removed");
        err << (written > 0 ? " and " : ", and ") << platform::shownText(folder)
            << " was not made\n";
    } else {
        err << " into " << platform::shownText(folder) << '\n';
    }
    return platform::command::BadInput;
}

} // namespace batch
