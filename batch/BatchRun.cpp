#include "batch/BatchRun.h"

namespace batch {

int reportTableChanged(std::ostream& err, const BatchNames& names, std::string_view tableName)
{
    err << names.program << ": " << tableName << ": the table changed while it was read\n";
    return platform::command::BadInput;
}

} // namespace batch
