#pragma once

#include "batch/TableWindow.h"

class QLineEdit;
class QPushButton;

namespace adpage {

// "Pages from a Table…": tessaly's batch from the window. It fills the template chosen in the
// main window (changeable here) once per row, by the code of `tessaly batch`, so the window
// writes the same bytes.
class PageTableWindow : public batch::TableWindow
{
    Q_OBJECT

public:
    explicit PageTableWindow(platform::Desktop& desktop, QWidget* parent = nullptr);

    QLineEdit* TemplateEdit = nullptr;
    QPushButton* TemplateButton = nullptr; // "Choose…" the template

    // The template the pages are filled from.
    void setTemplate(const QString& path);

protected:
    batch::TableRows readRows(const QString& path) override;
    int runBatch(const QString& table, const QString& folder, batch::BatchControl& control,
        std::ostream& err) override;
    QString whyNotReady() const override;
    void runningChanged(bool running) override;

private:
    void chooseTemplate();

    QString template_; // what the batch fills; the field is locked while it runs
};

} // namespace adpage
