#pragma once

#include "payments/ButtonRecord.h"
#include "payments/PaymentMatcher.h"
#include "payments/Reconcile.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the payment check reads from files, shared by `quorvin reconcile` and its window.
namespace generator_ui::paymentcheck {

// How a window follows a check that runs on another thread, and stops it: set and read from any
// thread. A stopped check ends after the file or row in hand and returns what it has, which is
// then no whole answer.
struct CheckProgress
{
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> buttonFiles{0};   // the button files found in folders so far
    std::atomic<std::size_t> buttonsRead{0};   // of them read
    std::atomic<std::uint64_t> reportBytes{0}; // the reports' sizes
    std::atomic<std::uint64_t> reportRead{0};  // of them read, as far as known
    std::atomic<std::size_t> rows{0};          // rows of the reports checked

    bool stopped() const { return stop.load(std::memory_order_relaxed); }
};

// The buttons made, from button files, folders of them (searched below for .cvn and .qvn files)
// and batch tables (.csv, .tsv, .txt). A file given by name is read whatever it looks like, as
// Load reads it; a file in a folder that does not look like a button file is passed over, with a
// warning in `warnings`. Throws platform::Error for a path that cannot be read and for a table
// with faults (every fault on a line of its message): the first in the order of the paths and of
// the files, whatever the order they were read in. The files of a folder are read on as many
// threads as `threads` says (0: one a core, up to four), the records kept in the files' order.
std::vector<payments::ButtonRecord> loadButtons(const QStringList& paths,
    std::vector<std::string>* warnings = nullptr, CheckProgress* progress = nullptr,
    unsigned threads = 0);

// The report's name in messages: its path as given, "-" for standard input. UTF-8.
std::string reportName(const QString& path);

// Checks one report, from its path or, for "-", from `standardInput`, handing each row to `use`.
// The report's fault, named with its line, as errorLine writes it; nothing when it was read
// whole, or when `progress` asked it to stop. The order of the report's dates goes to
// `dateOrder`. Throws platform::Error when the file cannot be opened.
template<typename Use>
std::optional<std::string> checkReportFile(const QString& path, std::istream& standardInput,
    payments::PaymentMatcher& matcher, Use&& use, CheckProgress* progress = nullptr,
    payments::DateOrder* dateOrder = nullptr);

// The reading of a report: its stream, kept for one check.
class ReportInput
{
public:
    ReportInput(const QString& path, std::istream& standardInput);
    ~ReportInput();
    std::istream& stream();
    // Whether the file was written while it was read.
    bool changed() const;
    // How far the file has been read, in bytes; nothing when that cannot be told.
    std::optional<std::uint64_t> position();
    // The size of the report, in bytes.
    std::uint64_t size() const;

private:
    struct Source;
    std::unique_ptr<Source> source_;
};

template<typename Use>
std::optional<std::string> checkReportFile(const QString& path, std::istream& standardInput,
    payments::PaymentMatcher& matcher, Use&& use, CheckProgress* progress,
    payments::DateOrder* dateOrder)
{
    ReportInput input(path, standardInput);
    const std::uint64_t before = progress ? progress->reportRead.load() : 0;
    const std::optional<payments::ReportError> error = payments::checkReport(
        input.stream(), matcher,
        [&](const payments::ReportEntry& entry, const payments::PaymentMatcher::Outcome& outcome) {
            use(entry, outcome);
            if (!progress)
                return true;
            // Now and then only: telling the position asks the system.
            if (progress->rows.fetch_add(1, std::memory_order_relaxed) % 512 == 0) {
                if (const auto at = input.position())
                    progress->reportRead = before + *at;
            }
            return !progress->stopped();
        },
        dateOrder);
    if (progress) {
        progress->reportRead = before + input.size();
        if (progress->stopped())
            return std::nullopt;
    }
    if (error)
        return payments::errorLine(reportName(path), *error);
    if (input.changed())
        return reportName(path) + ": the report changed while it was read: check it again";
    return std::nullopt;
}

// "N payments checked: M as asked, K differ, J not ours", in the user's language: the command's
// last line and the window's totals.
QString summaryText(const payments::Tally& tally);

} // namespace generator_ui::paymentcheck
