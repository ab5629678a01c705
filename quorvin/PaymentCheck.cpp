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

#include <algorithm>
#include <iterator>
#include <sstream>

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

void addButtonFile(const QString& path, std::vector<payments::ButtonRecord>& buttons,
    std::vector<std::string>* warnings, bool inFolder)
{
    const std::string bytes = platform::readFile(path, platform::ButtonFileMaxBytes);
    if (const std::string why = buttonfile::whyNotAButtonFile(bytes); !why.empty()) {
        if (warnings) {
            const QString warning = inFolder
                ? QCoreApplication::translate(
                    "quorvin", "%1 does not look like a button file: %2, passed over")
                : QCoreApplication::translate("quorvin", "%1 does not look like a button file: %2");
            warnings->push_back(
                warning.arg(QString::fromStdString(utf8Path(path)), QString::fromStdString(why))
                    .toStdString());
        }
        if (inFolder)
            return;
    }
    payments::ButtonRecord record = payments::buttonRecord(buttonfile::loadButtonFile(bytes));
    record.source = utf8Path(path);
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

} // namespace

std::vector<payments::ButtonRecord> loadButtons(
    const QStringList& paths, std::vector<std::string>* warnings)
{
    std::vector<payments::ButtonRecord> buttons;
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir()) {
            QStringList files;
            QDirIterator found(path, {QStringLiteral("*.cvn"), QStringLiteral("*.qvn")},
                QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (found.hasNext())
                files.push_back(found.next());
            files.sort(); // the same buttons in the same order on every run
            for (const QString& file : files)
                addButtonFile(file, buttons, warnings, true);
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
};

ReportInput::ReportInput(const QString& path, std::istream& standardInput)
    : source_(std::make_unique<Source>())
{
    if (path == QLatin1String("-")) {
        // Standard input cannot go back to its start: it is read whole first.
        source_->buffered.str(std::string(std::istreambuf_iterator<char>(standardInput), {}));
    } else {
        source_->file.emplace(path);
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

} // namespace generator_ui::paymentcheck
