#pragma once

#include "payments/ButtonRecord.h"
#include "payments/PaymentMatcher.h"
#include "payments/Reconcile.h"

#include <QString>
#include <QStringList>

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the payment check reads from files, shared by `quorvin reconcile` and its window.
namespace generator_ui::paymentcheck {

// The buttons made, from button files, folders of them (searched below for .cvn and .qvn files)
// and batch tables (.csv, .tsv, .txt). A file given by name is read whatever it looks like, as
// Load reads it; a file in a folder that does not look like a button file is passed over, with a
// warning in `warnings`. Throws platform::Error for a path that cannot be read and for a table
// with faults (every fault on a line of its message).
std::vector<payments::ButtonRecord> loadButtons(
    const QStringList& paths, std::vector<std::string>* warnings = nullptr);

// The report's name in messages: its path as given, "-" for standard input. UTF-8.
std::string reportName(const QString& path);

// Checks one report, from its path or, for "-", from `standardInput`, handing each row to `use`.
// The report's fault, named with its line, as errorLine writes it; nothing when it was read
// whole. Throws platform::Error when the file cannot be opened.
template<typename Use>
std::optional<std::string> checkReportFile(
    const QString& path, std::istream& standardInput, payments::PaymentMatcher& matcher, Use&& use);

// The reading of a report: its stream, kept for one check.
class ReportInput
{
public:
    ReportInput(const QString& path, std::istream& standardInput);
    ~ReportInput();
    std::istream& stream();
    // Whether the file was written while it was read.
    bool changed() const;

private:
    struct Source;
    std::unique_ptr<Source> source_;
};

template<typename Use>
std::optional<std::string> checkReportFile(
    const QString& path, std::istream& standardInput, payments::PaymentMatcher& matcher, Use&& use)
{
    ReportInput input(path, standardInput);
    const std::optional<payments::ReportError> error
        = payments::checkReport(input.stream(), matcher, use);
    if (error)
        return payments::errorLine(reportName(path), *error);
    if (input.changed())
        return reportName(path) + ": the report changed while it was read: check it again";
    return std::nullopt;
}

} // namespace generator_ui::paymentcheck
