#pragma once

#include "batch/TableModel.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace platform {
class Desktop;
}

namespace generator_ui {

// "Check Payments…": the payment service's reports checked against the buttons made, by the code
// of `quorvin reconcile`, so that the window lists its findings word for word. Each payment is a
// row, the cells that differ from the button marked with the reasons as their tooltips; the
// totals and the summary below, and what the check cannot see.
class PaymentsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PaymentsWindow(platform::Desktop& desktop, QWidget* parent = nullptr);

    QLineEdit* ReportsEdit = nullptr; // the reports, separated by ";"
    QPushButton* ReportsButton = nullptr;
    QLineEdit* ButtonsEdit = nullptr; // a folder of button files, a button file or a table
    QPushButton* FolderButton = nullptr;
    QPushButton* TableButton = nullptr;
    QPushButton* CheckButton = nullptr;
    QTableView* RowsView = nullptr;
    QListWidget* FindingList = nullptr; // "REPORT:LINE: KIND: text", as the command prints them
    QLabel* TotalsLabel = nullptr;
    QLabel* BlindSpotLabel = nullptr;
    QPushButton* CloseButton = nullptr;

    const batch::TableModel& model() const { return *model_; }

    // "Check": remembers the paths for the next start and checks.
    void CheckButtonClick();
    // Checks the reports against the buttons. Throws platform::Error for a file that cannot be
    // read (the button's handler shows it in the error box); nothing half-read is shown then.
    void check();

private:
    void chooseReport();
    void chooseFolder();
    void chooseTable();
    void updateCheckButton();
    QStringList reportPaths() const;

    platform::Desktop& desktop_;
    batch::TableModel* model_;
};

} // namespace generator_ui
