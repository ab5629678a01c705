#pragma once

#include "batch/TableModel.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;

namespace platform {
class Desktop;
}

namespace generator_ui::paymentcheck {
struct CheckProgress;
}

namespace generator_ui {

// "Check Payments…": the payment service's reports checked against the buttons made, by the code
// of `quorvin reconcile`, so that the window lists its findings word for word. Each payment is a
// row, the cells that differ from the button marked with the reasons as their tooltips; the
// totals and the summary below, and what the check cannot see. The check runs off the window's
// thread, with its progress and Cancel: a large folder of buttons and a long report do not stop
// the window from answering.
class PaymentsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PaymentsWindow(platform::Desktop& desktop, QWidget* parent = nullptr);
    ~PaymentsWindow() override;

    QLineEdit* ReportsEdit = nullptr; // the reports, separated by ";"
    QPushButton* ReportsButton = nullptr;
    QLineEdit* ButtonsEdit = nullptr; // a folder of button files, a button file or a table
    QPushButton* FolderButton = nullptr;
    QPushButton* TableButton = nullptr;
    QPushButton* CheckButton = nullptr;
    QProgressBar* Progress = nullptr;
    QPushButton* CancelButton = nullptr; // stops a running check; nothing of it is shown then
    QLabel* StatusLabel = nullptr;       // what the check is doing, or how it ended
    QTableView* RowsView = nullptr;
    QListWidget* FindingList = nullptr; // "REPORT:LINE: KIND: text", as the command prints them
    QLabel* TotalsLabel = nullptr;
    QLabel* BlindSpotLabel = nullptr;
    QPushButton* CloseButton = nullptr;

    const batch::TableModel& model() const { return *model_; }

    // "Check": remembers the paths for the next start and starts the check off the window's
    // thread; checkEnded() says when the window shows how it ended. A file that cannot be read
    // is shown in the error box then, and nothing half-read is shown.
    void CheckButtonClick();
    // Checks the reports against the buttons on this thread, to the end. Throws platform::Error
    // for a file that cannot be read; nothing half-read is shown then.
    void check();

    bool running() const { return worker_ != nullptr; }

signals:
    // A check started by CheckButtonClick has ended (done, stopped or failed) and is shown.
    void checkEnded();

protected:
    // Escape and the close box stop a running check first: it writes nothing, so nothing is
    // asked.
    void reject() override;

private:
    struct Outcome;

    void connectControls();
    void chooseReport();
    void chooseFolder();
    void chooseTable();
    void updateCheckButton();
    QStringList reportPaths() const;
    void cancel();
    void showProgress();
    void finished();
    void setRunning(bool running);
    void clearResults();
    void showOutcome(Outcome& outcome);
    // The check itself, on any thread: it touches no control.
    static void runCheck(const QStringList& reports, const QString& buttonsPath,
        paymentcheck::CheckProgress& progress, Outcome& outcome);

    platform::Desktop& desktop_;
    batch::TableModel* model_;
    QThread* worker_ = nullptr;
    std::unique_ptr<paymentcheck::CheckProgress> progress_;
    std::unique_ptr<Outcome> outcome_;
    QTimer ticker_;
};

} // namespace generator_ui
