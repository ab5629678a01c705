#pragma once

#include "platform/CommandReport.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/FolderWriter.h"
#include "table/Columns.h"
#include "table/TableBatch.h"

#include <QString>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// How both programs make many files from a table: the table is read twice, once to find every
// fault (and to write nothing if there is one) and once to make each record's files, into a
// folder that reports success only when everything is on the disk.
namespace batch {

// The words a batch's messages use: the program and what it makes ("buttons", "pages").
struct BatchNames
{
    std::string_view program;
    std::string_view things;
};

// The table file's name as the operating system takes it.
std::filesystem::path nativePath(const QString& path);

// Lists the faults of a table read twice whose second reading found faults the first did not.
void reportTableChanged(std::ostream& err, const BatchNames& names, std::string_view tableName,
    const table::Faults& errors);

// Runs a batch over the rows of `Table` (a header, then records) and gives the command's exit
// status. What each program makes is its `job`'s:
//   prepare()                            before the table is read (a file every record needs)
//   start(output)                        once the table is known to be good, into the folder
//   make(number, count, record, output)  for each record, numbered from 1 of `count`
//   finish()                             after the last record, before the folder is flushed
// A file error ends the batch with its message; what was written stays.
template<class Table, class Job>
int runBatch(const BatchNames& names, const QString& tablePath, const QString& folder,
    std::ostream& err, Job& job)
{
    using namespace platform::command;
    try {
        job.prepare();
        platform::checkReadableFile(tablePath);
        const std::string tableName = tablePath.toLocal8Bit().toStdString();
        table::TableBatch<Table> batch(nativePath(tablePath));
        table::Faults errors;
        const std::optional<std::size_t> count = batch.check(errors);
        if (!count) {
            table::writeFaults(err, tableName, errors);
            return BadInput;
        }
        platform::FolderWriter output(folder);
        job.start(output);
        const bool complete = batch.each(errors,
            [&](std::size_t number, auto& record) { job.make(number, *count, record, output); });
        if (!complete) {
            reportTableChanged(err, names, tableName, errors);
            return BadInput;
        }
        job.finish();
        output.finish();
    } catch (const platform::Error& error) {
        return fileError(err, names.program, error);
    }
    return Done;
}

} // namespace batch
