#pragma once

#include "batch/BatchRun.h"
#include "batch/TableModel.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <initializer_list>
#include <memory>
#include <mutex>
#include <ostream>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;
class QVBoxLayout;

namespace platform {
class Desktop;
}

namespace batch {

// The window in which a seller makes many buttons or pages from a table without a terminal:
// the table's rows at once, every faulty cell marked and listed with the command's own words, a
// folder to write into, and the batch run off the window's thread with its progress, time left
// and Cancel. Each program supplies how its table is read and how its batch runs (the command's
// own code), and may add rows of its own above the table (tessaly's template).
class TableWindow : public QDialog
{
    Q_OBJECT

public:
    // The words that differ between the programs.
    struct Words
    {
        QString title;  // "Buttons from a Table"
        QString things; // "buttons"
        QString start;  // "Make Buttons"
        // "%n button(s) written to %1", marked with QT_TRANSLATE_N_NOOP("batch", ...) as the
        // command's report is: the status of a finished batch.
        const char* writtenTo = nullptr;
    };
    // Where the program's settings keep the window's folders.
    struct FolderKeys
    {
        QString output; // the folder the last batch wrote into
        QString table;  // the folder of the table last chosen
    };

    TableWindow(
        platform::Desktop& desktop, Words words, FolderKeys keys, QWidget* parent = nullptr);
    ~TableWindow() override;

    QLineEdit* TableEdit = nullptr;     // the table's path; a path typed or pasted, then Enter,
                                        // opens that table
    QPushButton* TableButton = nullptr; // "Choose…" the table
    QPushButton* SpreadsheetButton = nullptr; // "Open in Spreadsheet": the desktop's opener
    QPushButton* ReadAgainButton = nullptr;   // "Read Again", after the table was changed
    QLabel* RowsNote = nullptr;               // how the rows are numbered
    QTableView* RowsView = nullptr;
    QListWidget* FaultList = nullptr; // "LINE: column: why", faults first, then notes
    QLineEdit* FolderEdit = nullptr;
    QPushButton* FolderButton = nullptr; // "Choose…" the folder
    QPushButton* StartButton = nullptr;
    QProgressBar* Progress = nullptr;
    QLabel* StatusLabel = nullptr; // what the batch is doing, or what it did
    QPushButton* CancelButton = nullptr;
    QPushButton* OpenIndexButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // Reads the table, off the window's thread, and shows it (tableShown() says when); a table
    // that cannot be opened is shown in the error box.
    void openTable(const QString& path);
    // Takes the folder the batch writes into.
    void setFolder(const QString& folder);
    // Reads the table again, as after a change of what it is checked against.
    void reloadTable();

    bool running() const { return worker_ != nullptr; }
    bool reading() const { return reader_ != nullptr; }
    const TableModel& model() const { return *model_; }

signals:
    // The table read last is shown, with its faults and notes (or the error box said why not).
    void tableShown();
    // A batch has ended (done, stopped or failed) and the window shows how: the command's exit
    // status.
    void batchEnded(int status);

protected:
    // The table's rows, faults and notes, as the program's batch reads them. Called on a worker
    // thread: it must not touch the window. May throw platform::Error.
    virtual TableRows readRows(const QString& path) = 0;
    // Runs the program's batch command on the worker thread: its exit status; its messages go
    // to `err`. It must not touch the window.
    virtual int runBatch(
        const QString& table, const QString& folder, BatchControl& control, std::ostream& err)
        = 0;
    // Whether the program can start (tessaly needs a template); the reason when it cannot.
    virtual QString whyNotReady() const { return {}; }
    // Before a batch starts and after it ends, on the window's thread: a program's own controls
    // are locked while the batch runs, so that what the batch reads does not change.
    virtual void runningChanged(bool /*running*/) { }
    // Enables "Make …" when the table, the folder and the program are ready.
    void updateStartButton();

    // Where a program adds rows of its own, above the table's row.
    QVBoxLayout* topRows() const { return topRows_; }
    // The program's own controls of those rows, in their order: Tab and a screen reader come to
    // them first, as they stand above the table's row.
    void placeFirst(std::initializer_list<QWidget*> controls);
    platform::Desktop& desktop() const { return desktop_; }

    // Escape and the close box: while a batch runs, only after asking, and the batch stops.
    void reject() override;

private:
    void connectControls();
    void chooseTable();
    // The path typed into the table's field, once it is done with.
    void takeTypedTable();
    void openInSpreadsheet();
    void chooseFolder();
    void start();
    void cancel();
    void showProgress();
    void finished();
    void showMark(int row);
    // Lists the notes the batch's check found since the last look, and marks their rows.
    void takeFindings();
    // Shows the table just read, or reads it again when it was asked for meanwhile.
    void showTable();

    platform::Desktop& desktop_;
    Words words_;
    FolderKeys keys_;
    TableModel* model_;
    QVBoxLayout* topRows_ = nullptr;
    QString tablePath_;

    // The table being read.
    QThread* reader_ = nullptr;
    bool readAgain_ = false;
    TableRows read_;    // what the reader read, handed over when it has ended
    QString readError_; // or why it could not

    QString lastIndex_;

    // The running batch.
    QThread* worker_ = nullptr;
    std::unique_ptr<BatchControl> control_;
    std::atomic<std::size_t> done_{0};
    std::atomic<std::size_t> count_{0};
    int status_ = 0;
    std::string messages_;
    QString runFolder_;
    std::size_t readMarks_ = 0; // the marks of reading the table; the batch's notes come after
    std::mutex findingsLock_;
    std::vector<TableMark> findings_; // found by the batch, not yet listed
    std::size_t foundNotes_ = 0;      // listed in this run
    std::size_t foundTotal_ = 0;      // found in this run, under findingsLock_ while it runs
    // The batch's notes past this many are counted, not listed: a table of many pages may find
    // hundreds of thousands, which the index page lists beside their pages.
    static constexpr std::size_t MostListedFindings = 1000;
    QElapsedTimer clock_;
    QTimer ticker_;
};

} // namespace batch
