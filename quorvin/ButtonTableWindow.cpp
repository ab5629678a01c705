#include "quorvin/ButtonTableWindow.h"

#include "batch/TableRows.h"
#include "buttonfile/ButtonTable.h"
#include "quorvin/Commands.h"
#include "quorvin/SettingsKeys.h"

namespace generator_ui {

ButtonTableWindow::ButtonTableWindow(platform::Desktop& desktop, QWidget* parent)
    : batch::TableWindow(desktop, {tr("Buttons from a Table"), tr("buttons"), tr("Make Buttons")},
        {settings_keys::TableOutputFolder, settings_keys::TableFolder}, parent)
{
    setObjectName(QStringLiteral("ButtonTableWindow"));
}

batch::TableRows ButtonTableWindow::readRows(const QString& path)
{
    return batch::readTableRows<buttonfile::ButtonTable>(
        path, [](std::size_t line, const buttons::ButtonPage& page, table::Faults& notes) {
            for (table::RowError& finding : commands::rowFindings(line, page))
                notes.add(std::move(finding));
        });
}

int ButtonTableWindow::runBatch(
    const QString& table, const QString& folder, batch::BatchControl& control, std::ostream& err)
{
    return commands::batchCommand(table, folder, {}, nullptr, err, &control);
}

} // namespace generator_ui
