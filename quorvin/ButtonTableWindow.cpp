#include "quorvin/ButtonTableWindow.h"

#include "batch/TableRows.h"
#include "buttonfile/ButtonTable.h"
#include "quorvin/Commands.h"
#include "quorvin/SettingsKeys.h"

#include "platform/SellerLocale.h"

namespace generator_ui {

ButtonTableWindow::ButtonTableWindow(platform::Desktop& desktop, QWidget* parent)
    : batch::TableWindow(desktop,
        {tr("Buttons from a Table"), tr("buttons"), tr("Make Buttons"),
            QT_TRANSLATE_N_NOOP("batch", "%n button(s) written to %1")},
        {settings_keys::TableOutputFolder, settings_keys::TableFolder}, parent)
{
    setObjectName(QStringLiteral("ButtonTableWindow"));
}

batch::TableRows ButtonTableWindow::readRows(const QString& path)
{
    // The seller's locale reads the amounts, as the batch that makes the buttons will: an amount
    // it cannot read is a fault of the table, which makes nothing.
    commands::MakeOptions options;
    commands::takeLocale(options, platform::systemSellerLocale());
    std::vector<table::RowError> moneyFaults;
    batch::TableRows rows = batch::readTableRows<buttonfile::ButtonTable>(
        path, [&](std::size_t line, const buttons::ButtonPage& page, table::Faults& notes) {
            for (table::RowError& fault : commands::rowMoneyFaults(line, page, options))
                moneyFaults.push_back(std::move(fault));
            for (table::RowError& finding : commands::rowFindings(line, page, options))
                notes.add(std::move(finding));
        });
    // After the table's own faults, before the notes.
    auto at = rows.marks.begin() + std::ptrdiff_t(rows.faults);
    for (table::RowError& fault : moneyFaults)
        at = rows.marks.insert(at, {std::move(fault), false}) + 1;
    rows.faults += moneyFaults.size();
    return rows;
}

int ButtonTableWindow::runBatch(
    const QString& table, const QString& folder, batch::BatchControl& control, std::ostream& err)
{
    commands::MakeOptions options;
    commands::takeLocale(options, platform::systemSellerLocale());
    return commands::batchCommand(table, folder, options, nullptr, err, &control);
}

} // namespace generator_ui
