#include "batch/BatchRun.h"

#include "platform/Files.h"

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
    out << count << ' ' << (count == 1 ? names.thing : names.things) << " written to "
        << platform::shownText(platform::nativeBytes(folder).toStdString()) << '\n';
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
