/*
 * Lets the user pick a table and an output folder, shows the table's rows with their faults and
 * notes, and runs a batch over it. Reading and running each have a thread of their own:
 * reloadTable starts the reader and showTable takes its result, start launches the worker and
 * finished takes its outcome. While a batch runs, its callbacks only store numbers and findings,
 * which a timer on the window's thread brings to the widgets. The entries of FaultList and the
 * model's marks must stay in the same order, because showMark uses the list's row as the mark's
 * position.
 */
#include "batch/TableWindow.h"

#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/FindingTranslation.h"
#include "platform/HandlerGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <sstream>

namespace batch {
namespace {

// "LINE: column: why", as the command names a fault after the table's name; "note:" before a
// note.
QString markText(const TableMark& mark)
{
    QString text;
    if (mark.note)
        text += QCoreApplication::translate("batch::TableWindow", "note: ");
    if (mark.place.line > 0)
        text += QString::number(mark.place.line) + QStringLiteral(": ");
    if (!mark.place.column.empty())
        text += QCoreApplication::translate("batch::TableWindow", "column ")
            + QString::fromStdString(mark.place.column) + QStringLiteral(": ");
    // A check's finding comes as "KIND: text": the kind stays as it is.
    return text + platform::translatedFindingLine(QString::fromStdString(mark.place.why));
}

QString secondsText(qint64 seconds)
{
    // 59 gives "59 s" and 125 gives "2 min 5 s"; there are no hours, so 3700 gives "61 min 40 s".
    if (seconds < 60)
        return QCoreApplication::translate("batch::TableWindow", "%1 s").arg(seconds);
    return QCoreApplication::translate("batch::TableWindow", "%1 min %2 s")
        .arg(seconds / 60)
        .arg(seconds % 60);
}

QPushButton* namedButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a dialog Qt makes push buttons auto-default, and Enter in a text field would then click
    // one. Here Enter in TableEdit must only open the typed path.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TableWindow::TableWindow(platform::Desktop& desktop, Words words, FolderKeys keys, QWidget* parent)
    : QDialog(parent)
    , desktop_(desktop)
    , words_(std::move(words))
    , keys_(std::move(keys))
    , model_(new TableModel(this))
{
    setObjectName(QStringLiteral("TableWindow"));
    setWindowTitle(words_.title);
    resize(720, 560);

    auto* column = new QVBoxLayout(this);
    // This layout is empty for now and holds the place above the table's row.
    topRows_ = new QVBoxLayout;
    column->addLayout(topRows_);

    auto* tableRow = new QHBoxLayout;
    auto* tableLabel = new QLabel(tr("&Table:"), this);
    TableEdit = new QLineEdit(this);
    TableEdit->setObjectName(QStringLiteral("TableEdit"));
    TableEdit->setAccessibleName(tr("Table"));
    TableEdit->setAccessibleDescription(tr("Enter opens the table whose path is typed here"));
    tableLabel->setBuddy(TableEdit);
    TableButton = namedButton(tr("Choose…"), QStringLiteral("TableButton"), this);
    TableButton->setAccessibleName(tr("Choose the table"));
    tableRow->addWidget(tableLabel);
    tableRow->addWidget(TableEdit, 1);
    tableRow->addWidget(TableButton);
    column->addLayout(tableRow);

    // A seller who must fix cells does it in the spreadsheet, then reads the table again here.
    auto* fixRow = new QHBoxLayout;
    RowsNote = new QLabel(
        tr("Rows are numbered by their line in the table's file, as the faults name them."), this);
    RowsNote->setObjectName(QStringLiteral("RowsNote"));
    RowsNote->setWordWrap(true);
    SpreadsheetButton
        = namedButton(tr("Open in Spreadsheet"), QStringLiteral("SpreadsheetButton"), this);
    ReadAgainButton = namedButton(tr("Read Again"), QStringLiteral("ReadAgainButton"), this);
    // Both need a table's path, so openTable enables them.
    SpreadsheetButton->setEnabled(false);
    ReadAgainButton->setEnabled(false);
    fixRow->addWidget(RowsNote, 1);
    fixRow->addWidget(SpreadsheetButton);
    fixRow->addWidget(ReadAgainButton);
    column->addLayout(fixRow);

    RowsView = new QTableView(this);
    RowsView->setObjectName(QStringLiteral("RowsView"));
    RowsView->setAccessibleName(tr("Rows of the table"));
    RowsView->setModel(model_);
    RowsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control; the arrow keys move from cell to cell.
    RowsView->setTabKeyNavigation(false);
    RowsView->setWordWrap(false);
    // Columns as wide as the values of the first rows need (not all of a long table), within
    // bounds.
    RowsView->horizontalHeader()->setResizeContentsPrecision(200);
    RowsView->horizontalHeader()->setMaximumSectionSize(260);
    column->addWidget(RowsView, 3);

    auto* faultsLabel = new QLabel(tr("&Faults and notes:"), this);
    FaultList = new QListWidget(this);
    FaultList->setObjectName(QStringLiteral("FaultList"));
    FaultList->setAccessibleName(tr("Faults and notes"));
    // A line each: the list need not measure every one of tens of thousands of notes.
    FaultList->setUniformItemSizes(true);
    faultsLabel->setBuddy(FaultList);
    column->addWidget(faultsLabel);
    column->addWidget(FaultList, 1);

    auto* folderRow = new QHBoxLayout;
    auto* folderLabel = new QLabel(tr("&Output folder:"), this);
    FolderEdit = new QLineEdit(this);
    FolderEdit->setObjectName(QStringLiteral("FolderEdit"));
    FolderEdit->setAccessibleName(tr("Output folder"));
    folderLabel->setBuddy(FolderEdit);
    FolderButton = namedButton(tr("Choose…"), QStringLiteral("FolderButton"), this);
    FolderButton->setAccessibleName(tr("Choose the output folder"));
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(FolderEdit, 1);
    folderRow->addWidget(FolderButton);
    column->addLayout(folderRow);

    auto* runRow = new QHBoxLayout;
    StartButton = namedButton(words_.start, QStringLiteral("StartButton"), this);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setAccessibleName(tr("Progress"));
    // A range of 0 to 1 at value 0 draws an empty bar; 0 to 0 would make Qt show a busy bar.
    Progress->setRange(0, 1);
    Progress->setValue(0);
    CancelButton = namedButton(tr("Cancel"), QStringLiteral("CancelButton"), this);
    CancelButton->setEnabled(false);
    runRow->addWidget(StartButton);
    runRow->addWidget(Progress, 1);
    runRow->addWidget(CancelButton);
    column->addLayout(runRow);

    auto* endRow = new QHBoxLayout;
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    // The text can hold a folder's path, which the user may want to copy.
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StatusLabel->setWordWrap(true);
    OpenIndexButton = namedButton(tr("Open Index"), QStringLiteral("OpenIndexButton"), this);
    OpenIndexButton->setEnabled(false);
    CloseButton = namedButton(tr("Close"), QStringLiteral("CloseButton"), this);
    endRow->addWidget(StatusLabel, 1);
    endRow->addWidget(OpenIndexButton);
    endRow->addWidget(CloseButton);
    column->addLayout(endRow);

    connectControls();

    // Ten looks a second at the batch's numbers keep the display moving, however fast the records
    // are made.
    ticker_.setInterval(100);
    connect(&ticker_, &QTimer::timeout, this, &TableWindow::showProgress);

    // A remembered folder that no longer exists is not offered again.
    const QString folder = desktop_.settings().value(keys_.output).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        FolderEdit->setText(folder);
    // Needed when no folder was restored, since the text field then sent no change that would set
    // the button.
    updateStartButton();
}

// What each control does when used.
void TableWindow::connectControls()
{
    platform::connectClick(TableButton, desktop_, this, &TableWindow::chooseTable);
    platform::connectClick(FolderButton, desktop_, this, &TableWindow::chooseFolder);
    platform::connectClick(SpreadsheetButton, desktop_, this, &TableWindow::openInSpreadsheet);
    platform::connectClick(ReadAgainButton, desktop_, this, &TableWindow::reloadTable);
    connect(TableEdit, &QLineEdit::editingFinished, this,
        [this] { platform::runGuarded(desktop_, this, [this] { takeTypedTable(); }); });
    platform::connectClick(StartButton, desktop_, this, &TableWindow::start);
    platform::connectClick(CancelButton, desktop_, this, &TableWindow::cancel);
    connect(CloseButton, &QPushButton::clicked, this, &TableWindow::reject);
    connect(OpenIndexButton, &QPushButton::clicked, this, [this] {
        // The path is copied for the fallback message, which then names the page asked for even if
        // a new run has cleared lastIndex_.
        desktop_.open(lastIndex_, this, [this, index = lastIndex_] {
            desktop_.message(this,
                tr("No web browser could be started. The index page is %1")
                    .arg(QDir::toNativeSeparators(index)),
                words_.title, platform::MessageIcon::Information);
        });
    });
    connect(FolderEdit, &QLineEdit::textChanged, this, &TableWindow::updateStartButton);
    // A fault chosen in the list (by click, Enter or the arrow keys) shows its cell.
    connect(FaultList, &QListWidget::currentRowChanged, this, &TableWindow::showMark);
    // Activating the entry that is already current changes no row, so this second connection is
    // what brings the view back to its cell.
    connect(FaultList, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { showMark(FaultList->row(item)); });
}

// Both threads work on this object's members, so they must end before it goes. The worker is asked
// to stop and ends after its current record; a reading has no such request and is waited for to
// its end. The reader is deleted here because showTable, which otherwise releases it, will not run
// any more.
TableWindow::~TableWindow()
{
    if (worker_) {
        control_->stop = true;
        worker_->wait();
    }
    if (reader_) {
        reader_->wait();
        delete reader_;
    }
}

// Puts the given controls ahead of the window's own, both in the order of its children and in the
// order of the Tab key. They must be children of this window, as stackUnder works among siblings.
void TableWindow::placeFirst(std::initializer_list<QWidget*> controls)
{
    QWidget* first = nullptr;
    // The children include layouts and the model, so the first one that is a widget is looked for.
    for (QObject* child : children()) {
        if ((first = qobject_cast<QWidget*>(child)))
            break;
    }
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // Each control goes directly before `first`, which keeps the order given: A and then B end
        // up as A, B, first.
        if (first && control != first)
            control->stackUnder(first); // just before the first of the window's own
        // A label, for example, takes no focus: it is moved with the others but is no stop for the
        // Tab key.
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    // The last of them leads on to the table's field, the first of the window's own controls that
    // takes focus.
    if (previous)
        QWidget::setTabOrder(previous, TableEdit);
}

void TableWindow::chooseTable()
{
    QString initial = tablePath_;
    if (initial.isEmpty()) {
        const QString folder = desktop_.settings().value(keys_.table).toString();
        // The slash at the end marks the path as a folder to start in, not as a file to preselect.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            initial = folder + QLatin1Char('/');
    }
    const std::optional<QString> path
        = desktop_.openFileName(this, {{}, tr("Tables (*.csv);;All files (*)"), {}, initial});
    if (!path)
        return;
    // The folder is remembered before the reading, so it is offered next time even if this table
    // cannot be read.
    desktop_.settings().setValue(keys_.table, QFileInfo(*path).absolutePath());
    openTable(*path);
}

void TableWindow::takeTypedTable()
{
    // tablePath_ is compared in the form with forward slashes, so the typed text is brought to
    // that form first.
    const QString typed = QDir::fromNativeSeparators(TableEdit->text().trimmed());
    // editingFinished also comes when the field loses focus. Without this comparison, merely
    // leaving the field would read the whole table again; that is left to the Read Again button.
    if (typed.isEmpty() || typed == tablePath_)
        return;
    openTable(typed);
}

void TableWindow::openInSpreadsheet()
{
    if (tablePath_.isEmpty())
        return;
    desktop_.open(tablePath_, this, [this, table = tablePath_] {
        desktop_.message(this,
            tr("No program could be started to open the table. Open this file in your "
               "spreadsheet:\n%1")
                .arg(QDir::toNativeSeparators(table)),
            words_.title, platform::MessageIcon::Information);
    });
}

void TableWindow::chooseFolder()
{
    const std::optional<QString> folder
        = desktop_.folderName(this, {{}, {}, {}, FolderEdit->text()});
    if (folder)
        setFolder(*folder);
}

void TableWindow::setFolder(const QString& folder)
{
    // The change of text runs updateStartButton through its connection.
    FolderEdit->setText(folder);
}

void TableWindow::openTable(const QString& path)
{
    tablePath_ = path;
    // Setting the text from code does not send editingFinished, so this does not lead back into
    // takeTypedTable.
    TableEdit->setText(QDir::toNativeSeparators(path));
    SpreadsheetButton->setEnabled(true);
    ReadAgainButton->setEnabled(true);
    reloadTable();
}

void TableWindow::reloadTable()
{
    if (tablePath_.isEmpty())
        return;
    if (reader_) {
        // The table read now may be the one before: read it again once this reading ends.
        readAgain_ = true;
        return;
    }
    StatusLabel->setText(tr("Reading the table…"));
    // The thread gets its own copy, because tablePath_ may change on the window's thread while the
    // reading goes on.
    const QString path = tablePath_;
    // Reading and checking a large table takes a while: the window answers meanwhile.
    reader_ = QThread::create([this, path] {
        try {
            // read_ and readError_ belong to the reader until it has finished; the window touches
            // them only in showTable, and only one reader runs at a time.
            read_ = readRows(path);
            readError_.clear();
        } catch (const platform::Error& error) {
            // An exception cannot cross to the window's thread, so its message is kept for
            // showTable.
            readError_ = error.message();
        }
    });
    connect(reader_, &QThread::finished, this, &TableWindow::showTable);
    // With a reading under way the Start button must be off, as the rows shown may belong to
    // another table.
    updateStartButton();
    reader_->start();
}

void TableWindow::showTable()
{
    // The thread may still be winding up when its finished signal arrives, so it is deleted later
    // from the event loop.
    reader_->deleteLater();
    // Must be cleared before reloadTable is called below, which would otherwise see a reading in
    // progress and only set readAgain_ once more.
    reader_ = nullptr;
    // Another reading was asked for meanwhile: this result is dropped unseen, and whatever path is
    // current now is read.
    if (readAgain_) {
        readAgain_ = false;
        reloadTable();
        return;
    }
    if (!readError_.isEmpty()) {
        // The old rows go, so they cannot be mistaken for those of the file that failed.
        model_->setRows({});
        readMarks_ = 0;
        FaultList->clear();
        StatusLabel->clear();
        updateStartButton();
        emit tableShown();
        desktop_.showError(this, readError_);
        return;
    }
    model_->setRows(std::move(read_));
    read_ = {};
    // Marks before this position come from the reading, those after it from a batch. start() cuts
    // back to it.
    readMarks_ = model_->rows().marks.size();
    RowsView->resizeColumnsToContents();
    FaultList->clear();
    QStringList lines;
    for (const TableMark& mark : model_->rows().marks)
        lines.push_back(markText(mark));
    FaultList->addItems(lines);
    const std::size_t faults = model_->rows().faults;
    // The marks are the faults and the notes together: 120 rows with 7 marks, 2 of them faults,
    // give "120 row(s), 2 fault(s), 5 note(s)".
    StatusLabel->setText(tr("%n row(s)", nullptr, model_->rowCount()) + QStringLiteral(", ")
        + tr("%n fault(s)", nullptr, int(faults)) + QStringLiteral(", ")
        + tr("%n note(s)", nullptr, int(model_->rows().marks.size() - faults)));
    updateStartButton();
    emit tableShown();
}

void TableWindow::showMark(int row)
{
    // The list reports row -1 when it is cleared and nothing is current any more.
    if (row < 0 || static_cast<std::size_t>(row) >= model_->rows().marks.size())
        return;
    const table::RowError& place = model_->rows().marks[static_cast<std::size_t>(row)].place;
    QModelIndex cell = model_->indexOf(place);
    if (!cell.isValid())
        cell = model_->rowIndexOf(place); // a mark of the whole row
    // A mark of the whole file or of the header has no cell to go to.
    if (!cell.isValid())
        return;
    RowsView->scrollTo(cell);
    RowsView->setCurrentIndex(cell);
}

void TableWindow::updateStartButton()
{
    // Only faults hold the batch back; notes advise and leave the button on. This must be called
    // again whenever one of these conditions changes.
    const bool ready = !running() && !reading() && !tablePath_.isEmpty()
        && model_->rows().faults == 0 && !FolderEdit->text().trimmed().isEmpty()
        && whyNotReady().isEmpty();
    StartButton->setEnabled(ready);
    // Faults are named ahead of any other reason. An empty whyNotReady() clears the tooltip.
    if (!tablePath_.isEmpty() && model_->rows().faults > 0)
        StartButton->setToolTip(tr("Mend the faults of the table first"));
    else
        StartButton->setToolTip(whyNotReady());
}

void TableWindow::start()
{
    if (running() || !StartButton->isEnabled())
        return;
    // Kept for finished(), which reports this folder and looks for the index page in it.
    runFolder_ = FolderEdit->text().trimmed();
    // Stored as an absolute path, so the setting means the same folder when the program is next
    // started from elsewhere.
    desktop_.settings().setValue(keys_.output, QFileInfo(runFolder_).absoluteFilePath());
    // A new control for each run begins with the stop flag down and the answers at zero.
    control_ = std::make_unique<BatchControl>();
    done_ = 0;
    count_ = static_cast<std::size_t>(model_->rowCount());
    // This runs on the batch's thread, where widgets must not be touched; showProgress picks the
    // numbers up.
    control_->progress = [this](std::size_t done, std::size_t count) {
        done_ = done;
        count_ = count;
    };
    control_->finding = [this](std::size_t line, std::string finding) {
        const std::lock_guard<std::mutex> lock(findingsLock_);
        // Each finding is counted, but only the first MostListedFindings are kept. With a limit of
        // 3, five findings leave 3 in the list and a total of 5, from which finished() sees that
        // some were left out.
        if (++foundTotal_ <= MostListedFindings)
            findings_.push_back({{line, {}, std::move(finding)}, true});
    };
    // The notes of an earlier run go: this run finds them again.
    model_->keepMarks(readMarks_);
    // The list is cut to the same length as the model's marks. takeItem hands the item over to the
    // caller, so it has to be deleted here.
    while (static_cast<std::size_t>(FaultList->count()) > readMarks_)
        delete FaultList->takeItem(FaultList->count() - 1);
    foundNotes_ = 0;
    foundTotal_ = 0;
    status_ = 0;
    messages_.clear();
    lastIndex_.clear();
    OpenIndexButton->setEnabled(false);
    // Copies for the thread, so it need not read members that the window may change.
    const QString table = tablePath_;
    const QString folder = runFolder_;
    worker_ = QThread::create([this, table, folder] {
        std::ostringstream err;
        // status_ and messages_ are written by the worker and read by finished() after the thread
        // has ended.
        status_ = runBatch(table, folder, *control_, err);
        messages_ = err.str();
    });
    connect(worker_, &QThread::finished, this, &TableWindow::finished);
    // From here on the table and the folder cannot be changed until finished() opens the controls
    // again.
    StartButton->setEnabled(false);
    CancelButton->setEnabled(true);
    TableButton->setEnabled(false);
    ReadAgainButton->setEnabled(false);
    TableEdit->setReadOnly(true);
    FolderButton->setEnabled(false);
    FolderEdit->setReadOnly(true);
    // At least 1, since a range of 0 to 0 would show a busy bar for a table without records.
    Progress->setRange(0, static_cast<int>(std::max<std::size_t>(count_, 1)));
    Progress->setValue(0);
    StatusLabel->setText(tr("Starting…"));
    runningChanged(true);
    clock_.start();
    ticker_.start();
    // Started last, when everything its callbacks write to has been reset.
    worker_->start();
}

void TableWindow::takeFindings()
{
    std::vector<TableMark> found;
    {
        // The lock is held only for the swap, so the batch does not wait while the list and the
        // model are filled.
        const std::lock_guard<std::mutex> lock(findingsLock_);
        found.swap(findings_);
    }
    if (found.empty())
        return;
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(found.size()));
    for (const TableMark& mark : found)
        lines.push_back(markText(mark));
    // The list and the model receive the same findings in the same order, which keeps each entry's
    // row equal to its mark's position.
    FaultList->addItems(lines);
    // Counted before the move below empties `found`.
    foundNotes_ += found.size();
    model_->addMarks(std::move(found));
}

void TableWindow::showProgress()
{
    takeFindings();
    // Each number is read once, so the bar, the text and the estimate agree with each other.
    const std::size_t done = done_;
    const std::size_t count = count_;
    Progress->setMaximum(static_cast<int>(std::max<std::size_t>(count, 1)));
    Progress->setValue(static_cast<int>(done));
    QString text = tr("%1 of %2 %3").arg(done).arg(count).arg(words_.things);
    // Before the first record there is no pace to go by, and the division would be by zero; after
    // the last nothing is left to estimate.
    if (done > 0 && done < count) {
        // The average time per record so far, times the records left: 20 of 100 made in 5000 ms
        // give 5000 * 80 / 20 / 1000 = 20 seconds.
        const qint64 left = clock_.elapsed() * static_cast<qint64>(count - done)
            / static_cast<qint64>(done) / 1000;
        text += tr(", about %1 left").arg(secondsText(left));
    }
    StatusLabel->setText(text);
}

void TableWindow::cancel()
{
    // This only asks. The batch looks at the flag before its next record, and finished() tidies up
    // once the thread has ended.
    if (control_)
        control_->stop = true;
    CancelButton->setEnabled(false);
    StatusLabel->setText(tr("Stopping after the file being written…"));
}

void TableWindow::finished()
{
    if (!worker_)
        return; // already ended, when Escape waited for it
    ticker_.stop();
    worker_->deleteLater();
    // Cleared so that a second call returns at the top of this method.
    worker_ = nullptr;
    // Findings made since the last tick are still waiting; they must be in the list before the
    // totals are compared below.
    takeFindings();
    runningChanged(false);
    CancelButton->setEnabled(false);
    TableButton->setEnabled(true);
    ReadAgainButton->setEnabled(true);
    TableEdit->setReadOnly(false);
    FolderButton->setEnabled(true);
    FolderEdit->setReadOnly(false);
    const QString folder = QDir::toNativeSeparators(runFolder_);
    // A status other than 0 is a failure, and messages_ then holds what the batch wrote to its
    // error stream.
    if (status_ != 0) {
        StatusLabel->setText(tr("Nothing more was written."));
        desktop_.showError(this, QString::fromStdString(messages_).trimmed());
    } else if (control_->stopped) {
        // The last tick may lag behind, so the bar is set to the number of records really made.
        Progress->setValue(static_cast<int>(control_->records));
        StatusLabel->setText(
            tr("Stopped: %1 of %2 %3, %n file(s) written to %4", nullptr, int(control_->written))
                .arg(control_->records)
                .arg(count_)
                .arg(words_.things, folder));
    } else {
        Progress->setValue(Progress->maximum());
        StatusLabel->setText(
            QCoreApplication::translate("batch", words_.writtenTo, nullptr, int(control_->records))
                .arg(folder));
    }
    // If 12 were found and 10 listed, the first sentence says so; if all are in the list, the
    // shorter one does. The thread has ended, so foundTotal_ needs no lock here.
    if (foundTotal_ > foundNotes_) {
        StatusLabel->setText(StatusLabel->text()
            + tr(". The check found %1 notes; the list holds the first %2, the index page every "
                 "page's.")
                  .arg(foundTotal_)
                  .arg(foundNotes_));
    } else if (foundNotes_ > 0) {
        StatusLabel->setText(StatusLabel->text()
            + tr(". The check found %n note(s): see the list.", nullptr, int(foundNotes_)));
    }
    const QString index = QDir(runFolder_).filePath(QStringLiteral("index.html"));
    // The page is looked for on the disk, and the button stays off if there is none or the batch
    // failed.
    if (status_ == 0 && QFileInfo::exists(index)) {
        lastIndex_ = index;
        OpenIndexButton->setEnabled(true);
    }
    updateStartButton();
    // Sent last, when the controls and the status text are already in their final state.
    emit batchEnded(status_);
}

void TableWindow::reject()
{
    if (running()) {
        // Declining leaves the window open and the batch running.
        if (!desktop_.ask(this,
                tr("A batch is running. Stop it after the file being written, and close?"),
                words_.title))
            return;
        control_->stop = true;
        worker_->wait();
        finished();
    }
    QDialog::reject();
}

} // namespace batch
