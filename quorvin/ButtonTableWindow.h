#pragma once

#include "batch/TableWindow.h"

namespace generator_ui {

// "Buttons from a Table…": quorvin's batch from the window. The table is read, checked and
// written by the code of `quorvin batch`, so the window writes the same bytes; the button check's
// findings are listed as notes.
class ButtonTableWindow : public batch::TableWindow
{
    Q_OBJECT

public:
    explicit ButtonTableWindow(platform::Desktop& desktop, QWidget* parent = nullptr);

protected:
    batch::TableRows readRows(const QString& path) override;
    int runBatch(const QString& table, const QString& folder, batch::BatchControl& control,
        std::ostream& err) override;
};

} // namespace generator_ui
