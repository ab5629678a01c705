#pragma once

#include "platform/CommandReport.h"
#include "platform/Error.h"
#include "platform/FolderWriter.h"
#include "platform/InputFile.h"
#include "platform/NativeText.h"
#include "table/Faults.h"
#include "table/TableBatch.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

// How both programs make many files from a table: the table is read twice, once to find its
// faults (and to write nothing if there is one) and once to make each record's files, into a
// folder that reports success only when everything is on the disk.
namespace batch {

// The words a batch's messages use: the program's name and what it makes, one and many.
struct BatchNames
{
    std::string_view program;
    std::string_view thing;
    std::string_view things;
    // "%n button(s) written to %1", marked with QT_TRANSLATE_N_NOOP("batch", ...) by the program:
    // the report of a finished batch in the user's language; without it, "N things written to".
    const char* writtenTo = nullptr;
};

// What a window asks of a batch that runs on another thread: to hear how far it got and what its
// check found, and to stop early. A stopped batch ends after the record being made, keeps every
// file written (a new folder gets its name with them), closes the job as at the end, and gives
// Done.
struct BatchRequest
{
    // After each record: how many are made, of how many. Called on the batch's thread.
    std::function<void(std::size_t done, std::size_t count)> progress;
    // What a check found in a record as it was made (UTF-8), with the line the record starts
    // on. Called on the batch's thread.
    std::function<void(std::size_t line, std::string finding)> finding;
    // Set from any thread; looked at before each record.
    std::atomic<bool> stop{false};
};

// What the batch answers, to be read once it has returned.
struct BatchAnswer
{
    bool stopped = false;    // it stopped early on request
    std::size_t records = 0; // records made
    std::size_t written = 0; // files written
};

// A window's side of one run: what it asks, and where the batch answers.
struct BatchControl : BatchRequest, BatchAnswer
{
};

// The record that a table class reads from each row (ButtonPage, AdSettings).
template<class Table>
using RecordOf = typename decltype(std::declval<const Table&>().read(
    std::declval<const table::Row&>(), std::declval<table::Faults&>()))::value_type;

// What a program makes of the records of a table, in the order the batch calls it:
//   prepare()                      before the table is read (a file every record needs)
//   review(line, record, faults)   for each good record while the table is checked, with the
//                                  line it starts on: may add faults of the job's own
//   start(output)                  once the table is known to be good, into the folder
//   make(number, count, line, record, output)
//                                  for each record, numbered from 1 of `count`
//   finish()                       after the last record, before the folder is flushed
template<class Job, class Record>
concept BatchJob = requires(Job& job, std::size_t number, Record& record, table::Faults& faults,
    platform::FolderWriter& output)
{
    job.prepare();
    job.review(number, std::as_const(record), faults);
    job.start(output);
    job.make(number, number, number, record, output);
    job.finish();
};

// The table's faults, a line each, with the table's name and text shown as shownText shows them
// (no control character of the table reaches the terminal); gives BadInput.
int reportFaults(std::ostream& err, std::string_view tableName, const table::Faults& faults);

// Those lines, each ending in a line break, with the faults' texts in the user's language.
QString translatedFaultLines(std::string_view tableName, const table::Faults& faults);

// One of them: "TABLE:LINE: column X: why", shown as shownText shows it.
std::string translatedFault(std::string_view tableName, const table::RowError& fault);

// "<program>: <table>: the table changed while it was read"; gives BadInput.
int reportTableChanged(std::ostream& err, const BatchNames& names, std::string_view tableName);

// Ends a batch that stopped after its folder was opened: says how many files it wrote, and, for
// a folder that did not exist, that they went again with it. Gives BadInput.
int reportStopped(
    std::ostream& err, const BatchNames& names, std::optional<platform::FolderWriter>& output);

// "N things written to FOLDER", the folder as the command line gave it.
void reportWritten(
    std::ostream& out, const BatchNames& names, std::size_t count, const QString& folder);

// Runs a batch over the rows of `Table` (a header, then records) and gives the command's exit
// status; what each program makes is its `job`'s. On success "N things written to FOLDER" goes to
// `report`, unless it is null (quiet). `control`, when given, hears of each record made, may stop
// the batch early, and hears what it did.
// Both readings of the table are of the file opened first; should that file be written while
// it is read (cut short, grown or changed), the batch stops with a failure. A file error ends
// the batch with its message. A batch that stops says how many files it wrote: into a folder
// that did not exist, it leaves nothing; in one that did, the files written stay.
template<class Table, class Job>
requires BatchJob<Job, RecordOf<Table>>
int runBatch(const BatchNames& names, const QString& tablePath, const QString& folder,
    std::ostream* report, std::ostream& err, Job& job, BatchControl* control = nullptr)
{
    using namespace platform::command;
    const BatchRequest* request = control;
    BatchAnswer* answer = control;
    const std::string tableName = platform::nativeBytes(tablePath).toStdString();
    std::optional<platform::FolderWriter> output;
    try {
        job.prepare();
        platform::InputFile file(tablePath);
        table::TableBatch<Table> batch(file.stream());
        table::Faults faults;
        const std::optional<std::size_t> count = batch.check(faults,
            [&](std::size_t line, const auto& record) { job.review(line, record, faults); });
        if (!count)
            return reportFaults(err, tableName, faults);
        if (file.changed())
            return reportTableChanged(err, names, tableName);
        output.emplace(folder);
        job.start(*output);
        std::size_t made = 0;
        bool stopped = false;
        const bool complete = batch.each([&](std::size_t number, std::size_t line, auto& record) {
            if (request && request->stop.load()) {
                stopped = true;
                return false;
            }
            job.make(number, *count, line, record, *output);
            made = number;
            if (request && request->progress)
                request->progress(number, *count);
            return true;
        });
        if ((!complete && !stopped) || file.changed()) {
            reportTableChanged(err, names, tableName);
            return reportStopped(err, names, output);
        }
        job.finish();
        output->finish();
        if (answer) {
            answer->stopped = stopped;
            answer->records = made;
            answer->written = output->written();
        }
        if (report && !stopped)
            reportWritten(*report, names, *count, folder);
    } catch (const platform::Error& error) {
        fileError(err, names.program, error);
        return output ? reportStopped(err, names, output) : BadInput;
    }
    return Done;
}

} // namespace batch
