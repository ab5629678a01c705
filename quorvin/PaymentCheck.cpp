#include "quorvin/PaymentCheck.h"

#include "buttonfile/ButtonFile.h"
#include "buttonfile/ButtonTable.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/InputFile.h"
#include "platform/NativeText.h"
#include "table/TableBatch.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <sstream>
#include <thread>

namespace generator_ui::paymentcheck {
namespace {

bool isTable(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("csv") || suffix == QLatin1String("tsv")
        || suffix == QLatin1String("txt");
}

std::string utf8Path(const QString& path)
{
    return platform::nativeBytes(path).toStdString();
}

// The folder a run of files is read from, opened once: each file is then looked up by its own
// name in it, not by its whole path.
class OpenedFolder
{
public:
    // The descriptor of the folder of `native`, a file's path (-1 when it cannot be opened), and
    // where the file's name starts in the path.
    int folderOf(const QByteArray& native, qsizetype& nameAt)
    {
        const qsizetype slash = native.lastIndexOf('/');
        nameAt = slash + 1;
        if (slash <= 0)
            return -1;
        const QByteArrayView folder(native.constData(), slash);
        if (folder != path_) {
            path_ = folder.toByteArray();
            folder_ = platform::FileHandle(
                ::open(path_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
        return folder_.get();
    }

private:
    QByteArray path_;
    platform::FileHandle folder_;
};

// A button file's bytes. A folder may hold thousands of them, so the usual case costs four system
// calls; whatever is unusual (no regular file, too large, a read that fails or finds the file
// grown) is left to platform::readFile, which reads it or throws the error it names.
std::string readButtonBytes(const QString& path, const QByteArray& native, OpenedFolder* folders)
{
    // O_NONBLOCK: a pipe at the name cannot hold the program before it is refused.
    constexpr int Flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    qsizetype nameAt = 0;
    const int folder = folders ? folders->folderOf(native, nameAt) : -1;
    const platform::FileHandle file(folder >= 0
            ? ::openat(folder, native.constData() + nameAt, Flags)
            : ::open(native.constData(), Flags));
    struct stat info
    {
    };
    if (file && ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode)
        && info.st_size <= platform::ButtonFileMaxBytes) {
        // One byte more than the file holds: a read of a regular file that returns less has
        // found its end.
        std::string bytes(std::size_t(info.st_size) + 1, '\0');
        const ssize_t got = ::read(file.get(), bytes.data(), bytes.size());
        if (got >= 0 && std::size_t(got) < bytes.size()) {
            bytes.resize(std::size_t(got));
            return bytes;
        }
    }
    return platform::readFile(path, platform::ButtonFileMaxBytes);
}

void addButtonFile(const QString& path, std::vector<payments::ButtonRecord>& buttons,
    std::vector<std::string>* warnings, bool inFolder, OpenedFolder* folders = nullptr)
{
    const QByteArray native = platform::nativeBytes(path);
    const std::string bytes = readButtonBytes(path, native, folders);
    const buttons::ButtonPage page = buttonfile::loadButtonFile(bytes);
    // A file that Save wrote is saved again byte for byte; only other files need the line by line
    // look that says what is wrong with them.
    const bool asSaved
        = bytes.find('\0') == std::string::npos && buttonfile::saveButtonFile(page) == bytes;
    if (const std::string why = asSaved ? std::string() : buttonfile::whyNotAButtonFile(bytes);
        !why.empty()) {
        if (warnings) {
            const QString warning = inFolder
                ? QCoreApplication::translate(
                    "quorvin", "%1 does not look like a button file: %2, passed over")
                : QCoreApplication::translate("quorvin", "%1 does not look like a button file: %2");
            warnings->push_back(
                warning
                    .arg(QString::fromStdString(native.toStdString()), QString::fromStdString(why))
                    .toStdString());
        }
        if (inFolder)
            return;
    }
    payments::ButtonRecord record = payments::buttonRecord(page);
    record.source = native.toStdString();
    buttons.push_back(std::move(record));
}

void addTable(const QString& path, std::vector<payments::ButtonRecord>& buttons)
{
    platform::InputFile file(path);
    table::TableBatch<buttonfile::ButtonTable> batch(file.stream());
    table::Faults faults;
    const std::string name = utf8Path(path);
    const std::size_t before = buttons.size();
    const auto count = batch.check(faults, [&](std::size_t line, const buttons::ButtonPage& page) {
        payments::ButtonRecord record = payments::buttonRecord(page);
        record.source = name + ":" + std::to_string(line);
        buttons.push_back(std::move(record));
    });
    if (!count) {
        buttons.resize(before);
        QString message;
        for (const std::string& line : table::faultLines(name, faults))
            message += (message.isEmpty() ? QString() : QStringLiteral("\n"))
                + QString::fromStdString(line);
        throw platform::Error(message);
    }
}

// The files of a folder below one another in `buttons`, read on up to `threads` threads, each a
// run of the files: most of the time goes into asking the system for each file, which threads
// do side by side. What each run read is added in the files' order, and the first error in that
// order is thrown, so the answer is the one of reading the files one by one.
void addFolderFiles(const QStringList& files, std::vector<payments::ButtonRecord>& buttons,
    std::vector<std::string>* warnings, CheckProgress* progress, unsigned threads)
{
    constexpr std::size_t FewestFilesAThread = 256;
#ifdef QUORVIN_PLAIN_CODE
    threads = 1;
#endif
    if (threads == 0)
        threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    struct Run
    {
        std::vector<payments::ButtonRecord> buttons;
        std::vector<std::string> warnings;
        std::exception_ptr error;
    };
    const auto count = std::size_t(files.size());
    const std::size_t runs = std::clamp<std::size_t>(count / FewestFilesAThread, 1, threads);
    std::vector<Run> done(runs);
    const auto read = [&](std::size_t run) {
        Run& into = done[run];
        OpenedFolder folders;
        const std::size_t from = count * run / runs;
        const std::size_t to = count * (run + 1) / runs;
        into.buttons.reserve(to - from);
        try {
            for (std::size_t i = from; i < to; ++i) {
                if (progress && progress->stopped())
                    return;
                addButtonFile(files[qsizetype(i)], into.buttons, &into.warnings, true, &folders);
                if (progress)
                    progress->buttonsRead.fetch_add(1, std::memory_order_relaxed);
            }
        } catch (...) {
            into.error = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t run = 1; run < runs; ++run)
            helpers.emplace_back(read, run);
        read(0);
    }
    buttons.reserve(buttons.size() + count);
    for (Run& run : done) {
        if (run.error)
            std::rethrow_exception(run.error);
        buttons.insert(buttons.end(), std::make_move_iterator(run.buttons.begin()),
            std::make_move_iterator(run.buttons.end()));
        if (warnings)
            warnings->insert(warnings->end(), run.warnings.begin(), run.warnings.end());
    }
}

} // namespace

std::vector<payments::ButtonRecord> loadButtons(const QStringList& paths,
    std::vector<std::string>* warnings, CheckProgress* progress, unsigned threads)
{
    std::vector<payments::ButtonRecord> buttons;
    for (const QString& path : paths) {
        if (progress && progress->stopped())
            break;
        if (QFileInfo(path).isDir()) {
            QStringList files;
            QDirIterator found(path, {QStringLiteral("*.cvn"), QStringLiteral("*.qvn")},
                QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (found.hasNext() && !(progress && progress->stopped())) {
                files.push_back(found.next());
                if (progress)
                    progress->buttonFiles.fetch_add(1, std::memory_order_relaxed);
            }
            files.sort(); // the same buttons in the same order on every run
            addFolderFiles(files, buttons, warnings, progress, threads);
        } else if (isTable(path)) {
            addTable(path, buttons);
        } else {
            addButtonFile(path, buttons, warnings, false);
        }
    }
    return buttons;
}

std::string reportName(const QString& path)
{
    return path == QLatin1String("-") ? std::string("-") : utf8Path(path);
}

struct ReportInput::Source
{
    std::optional<platform::InputFile> file;
    std::istringstream buffered;
    std::uint64_t size = 0;
};

ReportInput::ReportInput(const QString& path, std::istream& standardInput)
    : source_(std::make_unique<Source>())
{
    if (path == QLatin1String("-")) {
        // Standard input cannot go back to its start: it is read whole first.
        std::string bytes(std::istreambuf_iterator<char>(standardInput), {});
        source_->size = bytes.size();
        source_->buffered.str(std::move(bytes));
    } else {
        source_->file.emplace(path);
        source_->size = std::uint64_t(std::max<qint64>(QFileInfo(path).size(), 0));
    }
}

ReportInput::~ReportInput() = default;

std::istream& ReportInput::stream()
{
    return source_->file ? source_->file->stream() : source_->buffered;
}

bool ReportInput::changed() const
{
    return source_->file && source_->file->changed();
}

std::optional<std::uint64_t> ReportInput::position()
{
    std::istream& in = stream();
    if (!in.good()) // telling would set the stream's failbit at its end
        return std::nullopt;
    const std::streamoff at = in.tellg();
    if (at < 0)
        return std::nullopt;
    return std::uint64_t(at);
}

std::uint64_t ReportInput::size() const
{
    return source_->size;
}

QString summaryText(const payments::Tally& tally)
{
    // Without the catalogue the plural stands for every number, as the core's summary line has it.
    return QCoreApplication::translate("quorvin",
        "%n payments checked: %1 as asked, %2 differ, %3 not ours", nullptr, int(tally.checked))
        .arg(tally.asAsked)
        .arg(tally.differ)
        .arg(tally.notOurs);
}

} // namespace generator_ui::paymentcheck
