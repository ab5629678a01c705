#include "batch/BatchRun.h"

#include <QFile>

namespace batch {

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

void reportTableChanged(std::ostream& err, const BatchNames& names, std::string_view tableName,
    const table::Faults& errors)
{
    err << names.program << ": the table changed while the " << names.things << " were made:\n";
    table::writeFaults(err, tableName, errors);
}

} // namespace batch
