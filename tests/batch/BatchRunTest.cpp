// The batch driver both programs share, with a table of one column of names and a job that
// writes each record's name into NUMBER.txt: what it does when the table changes while it is
// read, when the disk is full and when another batch writes the same folder.

#include "batch/BatchRun.h"

#include "platform/Error.h"
#include "platform/FolderWriter.h"
#include "table/Columns.h"
#include "tests/support/InChild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// A table with the one column "Name"; a record is its name.
class NameTable
{
public:
    NameTable(const table::Row& header, table::Faults& errors)
        : columns_(header, Names, errors)
    { }

    std::optional<std::string> read(const table::Row& row, table::Faults& errors) const
    {
        std::string name;
        if (!columns_.readRow(row, errors, [&](int, std::string_view value) {
                name = value;
                return std::string();
            }))
            return std::nullopt;
        return name;
    }

private:
    static constexpr std::array<std::string_view, 1> Names{"Name"};
    table::Columns columns_;
};

// Writes NUMBER.txt with the record's name; `before(number)` runs before each record is made,
// `atStart` once the table was found good, `reviewing` on each record while the table is checked.
struct NameJob
{
    std::function<void()> atStart;
    std::function<void(std::size_t number)> before;
    std::function<void(std::size_t line, const std::string& name, table::Faults&)> reviewing;
    std::vector<std::size_t> madeLines;

    void prepare() { }
    void review(std::size_t line, const std::string& name, table::Faults& faults)
    {
        if (reviewing)
            reviewing(line, name, faults);
    }
    void start(platform::FolderWriter&)
    {
        if (atStart)
            atStart();
    }
    void make(std::size_t number, std::size_t, std::size_t line, const std::string& name,
        platform::FolderWriter& output)
    {
        if (before)
            before(number);
        madeLines.push_back(line);
        output.write(QString::number(number) + QStringLiteral(".txt"), name);
    }
    void finish() { }
};

constexpr batch::BatchNames Names{"namer", "name", "names"};

struct Outcome
{
    int status;
    std::string err;
};

Outcome runNames(const QString& table, const QString& folder, NameJob& job,
    batch::BatchControl* control = nullptr, std::ostream* report = nullptr)
{
    std::ostringstream err;
    const int status = batch::runBatch<NameTable>(Names, table, folder, report, err, job, control);
    return {status, err.str()};
}

void writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// The names of a table of `rows` rows, long enough that the reader holds only part of it.
std::string namesTable(std::size_t rows, const std::string& prefix = "Name ")
{
    std::string bytes = "Name\n";
    for (std::size_t row = 1; row <= rows; ++row)
        bytes += prefix + std::to_string(row) + ' ' + std::string(250, 'x') + '\n';
    return bytes;
}

} // namespace

// The job sees each record with the line it starts on, while the table is checked and again as
// it is made; a fault the job finds in a record is a fault of the table: nothing is written.
TEST(BatchRun, TheJobReviewsEachRecordWithItsLineBeforeAnythingIsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("names.csv");
    writeBytes(path, "Name\nA\n\n\"B\nb\"\nC\n");
    NameJob job;
    std::vector<std::size_t> reviewed;
    job.reviewing = [&](std::size_t line, const std::string& name, table::Faults& faults) {
        reviewed.push_back(line);
        if (name == "C")
            faults.add({line, "Name", "not C"});
    };
    const Outcome refused = runNames(path, dir.filePath("out"), job);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, path.toStdString() + ":6: column Name: not C\n");
    EXPECT_EQ(reviewed, (std::vector<std::size_t>{2, 4, 6}));
    EXPECT_TRUE(job.madeLines.empty());
    EXPECT_FALSE(QDir(dir.filePath("out")).exists());

    job.reviewing = nullptr;
    const Outcome made = runNames(path, dir.filePath("out"), job);
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(job.madeLines, (std::vector<std::size_t>{2, 4, 6}));
}

// A window hears of each record made and may stop the batch: it stops after the record being
// made, keeps what was written, even in a folder that did not exist, and says nothing of a
// finished batch.
TEST(BatchRun, StopsOnRequestAfterTheRecordBeingMadeAndKeepsWhatWasWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("names.csv");
    writeBytes(path, namesTable(5));
    NameJob job;
    batch::BatchControl control;
    std::vector<std::pair<std::size_t, std::size_t>> heard;
    control.progress = [&](std::size_t done, std::size_t count) {
        heard.emplace_back(done, count);
        if (done == 2)
            control.stop = true;
    };
    std::ostringstream report;
    const QString out = dir.filePath("new/out");
    const Outcome outcome = runNames(path, out, job, &control, &report);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(report.str(), "");
    EXPECT_EQ(heard, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 5}, {2, 5}}));
    EXPECT_TRUE(control.stopped);
    EXPECT_EQ(control.records, 2u);
    EXPECT_EQ(control.written, 2u);
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{"1.txt", "2.txt"}));

    // Run to its end, the batch says so, and the control hears it was not stopped.
    batch::BatchControl whole;
    std::ostringstream said;
    EXPECT_EQ(runNames(path, dir.filePath("whole"), job, &whole, &said).status, 0);
    EXPECT_FALSE(whole.stopped);
    EXPECT_EQ(whole.records, 5u);
    EXPECT_EQ(said.str(), "5 names written to " + dir.filePath("whole").toStdString() + "\n");
}

// A table cut short, grown or written again in its place while the batch reads it (a spreadsheet
// saving it again) ends the batch with a failure, whether the change comes between the two
// readings or during the second.
TEST(BatchRun, StopsWhenTheTableChangesWhileItIsRead)
{
    const std::string table = namesTable(400);
    const std::string cut = table.substr(0, table.size() / 2 + 7); // in the middle of a row
    const struct
    {
        const char* what;
        bool betweenReadings;
        std::string bytes; // what the table becomes
    } cases[] = {
        {"cut short between the readings", true, cut},
        {"cut short during the second reading", false, cut},
        {"grown during the second reading", false, table + "Name 401\n"},
        {"the same length, other names", true, namesTable(400, "Nome ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("names.csv");
        writeBytes(path, table);
        // Written in place, as a program that saves over the file does: the same file, other bytes.
        const auto rewrite = [&] { writeBytes(path, c.bytes); };
        NameJob job;
        if (c.betweenReadings)
            job.atStart = rewrite;
        else
            job.before = [&](std::size_t number) {
                if (number == 2)
                    rewrite();
            };
        const Outcome outcome = runNames(path, dir.filePath("out"), job);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_TRUE(outcome.err.starts_with(
            "namer: " + path.toStdString() + ": the table changed while it was read\n"))
            << outcome.err;
    }
}

// A table saved again under its name, as most programs save (a new file renamed over the old
// one), does not change what the batch reads: both readings are of the file it opened.
TEST(BatchRun, ReadsTheFileItOpenedWhenAnotherTakesItsName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("names.csv");
    writeBytes(path, namesTable(3));
    NameJob job;
    job.atStart = [&] {
        writeBytes(dir.filePath("new.csv"), "Name\nOther\n");
        ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("new.csv")).constData(),
                      QFile::encodeName(path).constData()),
            0);
    };
    const Outcome outcome = runNames(path, dir.filePath("out"), job);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(
        QDir(dir.filePath("out")).entryList(QDir::Files), (QStringList{"1.txt", "2.txt", "3.txt"}));
    QFile third(dir.filePath("out/3.txt"));
    ASSERT_TRUE(third.open(QIODevice::ReadOnly));
    EXPECT_TRUE(third.readAll().startsWith("Name 3 "));
}

namespace {

std::string bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(missing)";
}

QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// A batch that fails half way (here a file-size limit, as a full disk) names the file and the
// reason and says how many files it wrote. Into a folder that did not exist it leaves nothing at
// all; in an existing folder the files written stay, the others are as they were.
TEST(BatchRun, AFailedBatchSaysWhatItWroteAndLeavesNoHalfFolder)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("names.csv");
    writeBytes(table, "Name\nOne\nTwo\n" + std::string(5000, 'x') + "\nFour\n");
    const std::string tooLarge = platform::systemReason(EFBIG).toStdString();
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an existing folder" : "a new folder");
        const QString folder = dir.filePath(existing ? "old" : "new/out");
        if (existing) {
            ASSERT_TRUE(QDir().mkdir(folder));
            writeBytes(folder + "/3.txt", "earlier");
        }
        const std::string said = inChild([&] {
            limitFileSize(4096);
            NameJob job;
            const Outcome outcome = runNames(table, folder, job);
            return std::to_string(outcome.status) + " " + outcome.err;
        });
        const std::string path = folder.toStdString();
        EXPECT_EQ(said,
            "1 namer: Stream write error: " + path + "/3.txt: " + tooLarge + "\n"
                + (existing ? "namer: stopped after writing 2 files into " + path + "\n"
                            : "namer: stopped after writing 2 files; they were removed and " + path
                            + " was not made\n"));
        if (existing) {
            EXPECT_EQ(everything(folder), (QStringList{"1.txt", "2.txt", "3.txt"}));
            EXPECT_EQ(bytesOf(folder + "/3.txt"), "earlier");
        }
    }
    EXPECT_EQ(everything(dir.path()), (QStringList{"names.csv", "old"}));
}

// Two batches into one folder at once would mix their files: the second stops at once and writes
// nothing.
TEST(BatchRun, StopsWhileAnotherBatchWritesTheFolder)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("names.csv");
    writeBytes(table, "Name\nOne\n");
    const QString folder = dir.filePath("out");
    ASSERT_TRUE(QDir().mkdir(folder));
    platform::FolderWriter first(folder);
    first.write("1.txt", "first");
    NameJob job;
    const Outcome outcome = runNames(table, folder, job);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
        "namer: Cannot write into folder " + folder.toStdString()
            + ": another batch is writing into it; try again when it has finished\n");
    EXPECT_EQ(bytesOf(folder + "/1.txt"), "first");
}
