/*
 * Checks payment reports against a set of buttons on a worker thread and shows the result as a
 * table, a list of findings and totals. CheckButtonClick creates a progress object and an Outcome
 * and starts runCheck, which fills the Outcome through addRow while a timer on the window's thread
 * reads the progress. The window reads the Outcome only once the thread has ended, when finished()
 * takes it over. Cancelling, closing and destroying the window raise the same stop flag, and the
 * last two also wait for the thread. check() does the same work on the caller's thread, with
 * objects of its own.
 */
#include "quorvin/PaymentsWindow.h"

#include "quorvin/PaymentCheck.h"
#include "quorvin/SettingsKeys.h"

#include "payments/DateOrder.h"
#include "payments/ReportAmounts.h"
#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/HandlerGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

#include <exception>
#include <map>
#include <sstream>

namespace generator_ui {
namespace {

// The columns of the payments' rows; a finding marks the cell of the column it is about.
enum Column {
    // These values index both ColumnNames and the cells that addRow builds, so a column added or
    // moved here must move in those two places as well.
    Report,
    Date,
    Name,
    ItemId,
    ItemTitle,
    Quantity,
    UnitPrice,
    Currency,
    To,
    Status,
    Asks
};

// The names are only marked for translation here, because a static array is filled before a
// translator can be installed; columnName() looks each one up when it is needed.
const char* const ColumnNames[] = {QT_TRANSLATE_NOOP("quorvin", "Report"),
    QT_TRANSLATE_NOOP("quorvin", "Date"), QT_TRANSLATE_NOOP("quorvin", "Name"),
    QT_TRANSLATE_NOOP("quorvin", "Item ID"), QT_TRANSLATE_NOOP("quorvin", "Item Title"),
    QT_TRANSLATE_NOOP("quorvin", "Quantity"), QT_TRANSLATE_NOOP("quorvin", "Paid a unit"),
    QT_TRANSLATE_NOOP("quorvin", "Currency"), QT_TRANSLATE_NOOP("quorvin", "To"),
    QT_TRANSLATE_NOOP("quorvin", "Status"), QT_TRANSLATE_NOOP("quorvin", "Button asks")};

// A column's name in the user's language: the header and the marks of its cells.
std::string columnName(Column column)
{
    // Marks name their column by this text and the header is built from it too, so both must come
    // from here to agree in every language.
    return QCoreApplication::translate("quorvin", ColumnNames[column]).toStdString();
}

// Picks the cell that a finding's mark goes to. A kind not listed here falls back to Status, which
// is where "refunded" and "pending" end up.
Column columnOf(const std::string& kind)
{
    if (kind == "price-differs")
        return UnitPrice;
    if (kind == "currency-differs")
        return Currency;
    if (kind == "receiver-differs")
        return To;
    if (kind == "unknown-item")
        return ItemId;
    return Status;
}

table::Cell cell(std::string text)
{
    return table::Cell{std::move(text), {}};
}

QPushButton* namedButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // QDialog makes its push buttons auto-default, so Enter could press whichever had the focus
    // last. With that off, Enter in a path field goes to Check, the one button set as default.
    button->setAutoDefault(false);
    return button;
}

// Gives the folder a file dialog opens in: a folder gives itself, and any other path its parent,
// so "/data/may.csv" gives "/data/". An empty path stays empty instead of turning into the current
// directory.
QString startFolder(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    return (info.isDir() ? info.absoluteFilePath() : info.absolutePath()) + QLatin1Char('/');
}

// The row of a payment, a refund or any other row with a finding, with its findings as marks of
// its cells; the money of every payment counted as received, a cart's too, whose own row names
// no item.
void addRow(const std::string& reportName, const payments::ReportEntry& entry,
    const payments::PaymentMatcher::Outcome& outcome, batch::TableRows& rows,
    std::vector<std::pair<QString, int>>& findings, std::map<std::string, std::int64_t>& received)
{
    // This stands before the early return so that a payment that gets no row still counts in the
    // totals. Each currency has its own sum, since amounts in different currencies cannot be
    // added.
    if (entry.kind == payments::EntryKind::Payment)
        received[entry.currency] += entry.gross;
    if (outcome.verdict == payments::Verdict::NotChecked && outcome.findings.empty())
        return;
    const buttons::Currency currency = payments::reportCurrency(entry.currency);
    // What was paid for the goods alone. A gross of 2500 with 300 shipping, 200 tax and no
    // insurance leaves 2000, shown as 1000 a unit for a quantity of 2; a row that was not checked
    // shows its gross instead.
    const std::int64_t paid = entry.gross - entry.shipping - entry.salesTax - entry.insurance;
    table::Row row;
    // Marks refer to this number, counted from one, while the findings below store the row's
    // index, counted from zero: 1 and 0 for the first row. Both are right only because the row is
    // appended after its findings are handled.
    row.line = rows.rows.size() + 1;
    row.encoding = table::Encoding::Utf8;
    const bool payment = outcome.verdict != payments::Verdict::NotChecked;
    std::string asks;
    // The last cell stays empty when no button was matched or the button sets no amount. A button
    // without a currency is shown in the service's default one.
    if (outcome.button && outcome.button->amount) {
        const std::string code = outcome.button->currency.empty()
            ? std::string(buttons::serviceDefaultCurrency().code)
            : outcome.button->currency;
        asks = payments::formatMoney(*outcome.button->amount, payments::reportCurrency(code));
    }
    row.cells
        = {cell(reportName + ":" + std::to_string(entry.line)), cell(entry.date), cell(entry.name),
            cell(entry.itemId), cell(entry.itemTitle), cell(std::to_string(entry.quantity)),
            cell(payment ? payments::formatMoney(paid / entry.quantity, currency)
                         : payments::formatMoney(entry.gross, currency)),
            cell(entry.currency), cell(entry.toEmail), cell(entry.status), cell(asks)};
    for (const payments::PaymentFinding& finding : outcome.findings) {
        // A refund or a pending payment is worth showing but is no mismatch with the button, so
        // its mark is a note and does not add to the fault count.
        const bool note = finding.kind == "refunded" || finding.kind == "pending";
        rows.marks.push_back(
            {{row.line, columnName(columnOf(finding.kind)), payments::describeFinding(finding)},
                note});
        rows.faults += note ? 0 : 1;
        findings.emplace_back(QString::fromStdString(payments::findingLine(reportName, finding)),
            int(rows.rows.size()));
    }
    rows.rows.push_back(std::move(row));
}

} // namespace

// What a check found, handed from the thread it ran on to the window.
struct PaymentsWindow::Outcome
{
    // The worker alone writes these fields while it runs, without a lock; the window must not read
    // them before the thread has ended.
    batch::TableRows rows;
    std::vector<std::pair<QString, int>> findings; // the command's line, and the row it marks
    std::map<std::string, std::int64_t> received;  // by currency
    payments::Tally tally;
    std::exception_ptr error; // why the check could not be done
    bool stopped = false;     // Cancel stopped it before the end
};

PaymentsWindow::PaymentsWindow(platform::Desktop& desktop, QWidget* parent)
    : QDialog(parent)
    , desktop_(desktop)
    , model_(new batch::TableModel(this))
{
    setObjectName(QStringLiteral("PaymentsWindow"));
    setWindowTitle(tr("Check Payments"));
    resize(860, 600);

    auto* column = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Checks the activity report you download from quorvin against "
                                "the buttons you made: was each payment what the button asked?"),
        this);
    intro->setWordWrap(true);
    column->addWidget(intro);

    auto* reportsRow = new QHBoxLayout;
    auto* reportsLabel = new QLabel(tr("&Reports:"), this);
    ReportsEdit = new QLineEdit(this);
    ReportsEdit->setObjectName(QStringLiteral("ReportsEdit"));
    ReportsEdit->setAccessibleName(tr("Reports"));
    ReportsEdit->setToolTip(tr("The payment reports (CSV or tab-separated), separated by \";\""));
    reportsLabel->setBuddy(ReportsEdit);
    ReportsButton = namedButton(tr("Add Report\u2026"), "ReportsButton", this);
    ReportsButton->setAccessibleName(tr("Add a report"));
    reportsRow->addWidget(reportsLabel);
    reportsRow->addWidget(ReportsEdit, 1);
    reportsRow->addWidget(ReportsButton);
    column->addLayout(reportsRow);

    auto* buttonsRow = new QHBoxLayout;
    auto* buttonsLabel = new QLabel(tr("&Buttons:"), this);
    ButtonsEdit = new QLineEdit(this);
    ButtonsEdit->setObjectName(QStringLiteral("ButtonsEdit"));
    ButtonsEdit->setAccessibleName(tr("Buttons"));
    ButtonsEdit->setToolTip(tr("A folder of button files (searched below), or a batch table"));
    buttonsLabel->setBuddy(ButtonsEdit);
    FolderButton = namedButton(tr("Folder\u2026"), "FolderButton", this);
    FolderButton->setAccessibleName(tr("Choose the buttons' folder"));
    TableButton = namedButton(tr("Table\u2026"), "TableButton", this);
    TableButton->setAccessibleName(tr("Choose the buttons' table"));
    buttonsRow->addWidget(buttonsLabel);
    buttonsRow->addWidget(ButtonsEdit, 1);
    buttonsRow->addWidget(FolderButton);
    buttonsRow->addWidget(TableButton);
    column->addLayout(buttonsRow);

    auto* runRow = new QHBoxLayout;
    CheckButton = namedButton(tr("&Check"), "CheckButton", this);
    CheckButton->setDefault(true);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setAccessibleName(tr("Progress"));
    // A range of 0 to 0 would show Qt's busy animation, so an idle bar gets a range of 0 to 1 with
    // the value 0.
    Progress->setRange(0, 1);
    Progress->setValue(0);
    CancelButton = namedButton(tr("Cancel"), "CancelButton", this);
    CancelButton->setAccessibleName(tr("Cancel the check"));
    CancelButton->setEnabled(false);
    runRow->addWidget(CheckButton);
    runRow->addWidget(Progress, 1);
    runRow->addWidget(CancelButton);
    column->addLayout(runRow);
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StatusLabel->setWordWrap(true);
    column->addWidget(StatusLabel);

    RowsView = new QTableView(this);
    RowsView->setObjectName(QStringLiteral("RowsView"));
    RowsView->setAccessibleName(tr("Payments"));
    RowsView->setModel(model_);
    RowsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through its cells, which would
    // hold a keyboard user in a long report.
    RowsView->setTabKeyNavigation(false);
    RowsView->setWordWrap(false);
    // Column widths are worked out from a limited number of rows, so that fitting them to a long
    // report stays quick; the maximum below keeps one long title from pushing the other columns
    // out of view.
    RowsView->horizontalHeader()->setResizeContentsPrecision(200);
    RowsView->horizontalHeader()->setMaximumSectionSize(260);
    column->addWidget(RowsView, 3);

    auto* findingsLabel = new QLabel(tr("&Findings:"), this);
    FindingList = new QListWidget(this);
    FindingList->setObjectName(QStringLiteral("FindingList"));
    FindingList->setAccessibleName(tr("Findings"));
    // The list may measure one item and use that height for all, which keeps a long list of
    // findings fast; it holds because each finding is a single line.
    FindingList->setUniformItemSizes(true);
    findingsLabel->setBuddy(FindingList);
    column->addWidget(findingsLabel);
    column->addWidget(FindingList, 1);

    TotalsLabel = new QLabel(this);
    TotalsLabel->setObjectName(QStringLiteral("TotalsLabel"));
    TotalsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TotalsLabel->setWordWrap(true);
    column->addWidget(TotalsLabel);

    BlindSpotLabel = new QLabel(tr("What this check cannot see: a buyer who changed the button's "
                                   "receiver paid someone else, so that payment never reaches "
                                   "your report. An order without a payment here is the sign of "
                                   "it: do not ship it."),
        this);
    BlindSpotLabel->setObjectName(QStringLiteral("BlindSpotLabel"));
    BlindSpotLabel->setWordWrap(true);
    column->addWidget(BlindSpotLabel);

    auto* endRow = new QHBoxLayout;
    CloseButton = namedButton(tr("Close"), "CloseButton", this);
    endRow->addStretch(1);
    endRow->addWidget(CloseButton);
    column->addLayout(endRow);

    connectControls();

    QSettings& settings = desktop_.settings();
    ReportsEdit->setText(settings.value(settings_keys::PaymentReports).toString());
    ButtonsEdit->setText(settings.value(settings_keys::PaymentButtons).toString());
    // Setting an empty text on an empty field emits no textChanged, so without this call Check
    // would stay enabled on a start with no remembered paths.
    updateCheckButton();
}

void PaymentsWindow::connectControls()
{
    platform::connectClick(ReportsButton, desktop_, this, &PaymentsWindow::chooseReport);
    platform::connectClick(FolderButton, desktop_, this, &PaymentsWindow::chooseFolder);
    platform::connectClick(TableButton, desktop_, this, &PaymentsWindow::chooseTable);
    platform::connectClick(CheckButton, desktop_, this, &PaymentsWindow::CheckButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &PaymentsWindow::cancel);
    connect(CloseButton, &QPushButton::clicked, this, &PaymentsWindow::reject);
    ticker_.setInterval(100);
    connect(&ticker_, &QTimer::timeout, this, &PaymentsWindow::showProgress);
    connect(ReportsEdit, &QLineEdit::textChanged, this, &PaymentsWindow::updateCheckButton);
    connect(ButtonsEdit, &QLineEdit::textChanged, this, &PaymentsWindow::updateCheckButton);
    // A finding chosen in the list shows its payment's row.
    connect(FindingList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing the list reports row -1, for which there is no item to ask. The row kept under
        // UserRole is the table index that showOutcome stored there.
        const QVariant at = row >= 0 ? FindingList->item(row)->data(Qt::UserRole) : QVariant();
        if (at.isValid())
            RowsView->setCurrentIndex(model_->index(at.toInt(), 0));
    });
}

PaymentsWindow::~PaymentsWindow()
{
    // The thread works on progress_ and outcome_, which are freed right after this body, so the
    // destructor has to wait until runCheck has returned.
    if (worker_) {
        progress_->stop = true;
        worker_->wait();
    }
}

QStringList PaymentsWindow::reportPaths() const
{
    QStringList paths;
    // Blank parts are dropped: "a.csv; ;b.csv" gives two paths. An empty list is therefore the
    // test for "no report given" in updateCheckButton.
    for (const QString& path : ReportsEdit->text().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!path.trimmed().isEmpty())
            paths.push_back(path.trimmed());
    }
    return paths;
}

void PaymentsWindow::updateCheckButton()
{
    CheckButton->setEnabled(
        !running() && !reportPaths().isEmpty() && !ButtonsEdit->text().trimmed().isEmpty());
}

void PaymentsWindow::chooseReport()
{
    const QStringList paths = reportPaths();
    const std::optional<QString> path = desktop_.openFileName(this,
        {tr("Add a Payment Report"), tr("Payment reports (*.csv *.CSV *.txt *.tsv);;All files (*)"),
            {}, startFolder(paths.isEmpty() ? QString() : paths.back())});
    if (!path)
        return;
    // The field is rebuilt from the parsed paths, so stray separators and blanks vanish when a
    // report is added.
    ReportsEdit->setText(
        (paths + QStringList{QDir::toNativeSeparators(*path)}).join(QStringLiteral("; ")));
}

void PaymentsWindow::chooseFolder()
{
    const std::optional<QString> folder = desktop_.folderName(
        this, {tr("Folder of the Buttons"), {}, {}, startFolder(ButtonsEdit->text().trimmed())});
    if (folder)
        ButtonsEdit->setText(QDir::toNativeSeparators(*folder));
}

void PaymentsWindow::chooseTable()
{
    const std::optional<QString> table = desktop_.openFileName(this,
        {tr("Table of the Buttons"), tr("CSV tables (*.csv *.CSV);;All files (*)"), {},
            startFolder(ButtonsEdit->text().trimmed())});
    if (table)
        ButtonsEdit->setText(QDir::toNativeSeparators(*table));
}

void PaymentsWindow::CheckButtonClick()
{
    // The method is public and can be called while the button is disabled. A second start would
    // replace the progress and outcome objects that the running thread still uses.
    if (running())
        return;
    QSettings& settings = desktop_.settings();
    settings.setValue(settings_keys::PaymentReports, ReportsEdit->text());
    settings.setValue(settings_keys::PaymentButtons, ButtonsEdit->text().trimmed());
    clearResults();
    // Each run gets new objects, so neither a stop flag nor counts from the run before can leak
    // into it.
    progress_ = std::make_unique<paymentcheck::CheckProgress>();
    outcome_ = std::make_unique<Outcome>();
    const QStringList reports = reportPaths();
    const QString buttonsPath = ButtonsEdit->text().trimmed();
    // The paths are copied into the lambda because the thread must not read the edit fields. The
    // thread does not run until start() below.
    worker_ = QThread::create(
        [this, reports, buttonsPath] { runCheck(reports, buttonsPath, *progress_, *outcome_); });
    // The window lives on its own thread, so Qt queues this signal and finished() runs there,
    // where it may touch controls.
    connect(worker_, &QThread::finished, this, &PaymentsWindow::finished);
    // worker_ must be set before this: running() is derived from it, and both updateCheckButton
    // and showProgress ask running().
    setRunning(true);
    showProgress();
    ticker_.start();
    worker_->start();
}

void PaymentsWindow::check()
{
    clearResults();
    // Local objects leave worker_ and the timer alone, so running() stays false and checkEnded()
    // is not emitted. An error is thrown to the caller before anything is shown.
    paymentcheck::CheckProgress progress;
    Outcome outcome;
    runCheck(reportPaths(), ButtonsEdit->text().trimmed(), progress, outcome);
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    showOutcome(outcome);
}

void PaymentsWindow::setRunning(bool running)
{
    // Asked first, because disabling a button that has the focus takes the focus away from it.
    const bool cancelHadFocus = CancelButton->hasFocus();
    ReportsEdit->setReadOnly(running);
    ButtonsEdit->setReadOnly(running);
    for (QPushButton* button : {ReportsButton, FolderButton, TableButton})
        button->setEnabled(!running);
    CancelButton->setEnabled(running);
    updateCheckButton();
    // The keyboard goes where the next press is: to Cancel while the check runs, then back.
    if (running && isActiveWindow())
        CancelButton->setFocus();
    else if (!running && cancelHadFocus)
        CheckButton->setFocus();
}

void PaymentsWindow::clearResults()
{
    model_->setRows({});
    FindingList->clear();
    TotalsLabel->clear();
    StatusLabel->clear();
    Progress->setRange(0, 1);
    Progress->setValue(0);
}

void PaymentsWindow::cancel()
{
    if (!running())
        return;
    // This only asks the thread to stop; the controls come back in finished(), once runCheck has
    // noticed the flag and returned.
    progress_->stop = true;
    CancelButton->setEnabled(false);
    StatusLabel->setText(tr("Stopping…"));
}

void PaymentsWindow::showProgress()
{
    // After a stop request a late tick would otherwise overwrite the "Stopping…" text.
    if (!running() || progress_->stopped())
        return;
    const paymentcheck::CheckProgress& at = *progress_;
    const std::uint64_t reportBytes = at.reportBytes;
    // runCheck sets reportBytes once the buttons are loaded, so a value above zero means the
    // reports are being read. With 3000 of 12000 bytes read the bar stands at 250 of 1000.
    if (reportBytes > 0) {
        // A thousand steps: a report's size may be beyond what the bar counts.
        Progress->setRange(0, 1000);
        Progress->setValue(int(std::min<std::uint64_t>(at.reportRead * 1000 / reportBytes, 1000)));
        StatusLabel->setText(tr("Checking the payments: %1 rows read").arg(at.rows.load()));
    } else if (at.buttonsRead > 0) {
        Progress->setRange(0, int(at.buttonFiles.load()));
        Progress->setValue(int(at.buttonsRead.load()));
        StatusLabel->setText(tr("Reading the buttons: %1 of %2 files")
                                 .arg(at.buttonsRead.load())
                                 .arg(at.buttonFiles.load()));
    } else {
        Progress->setRange(0, 0); // busy: how many there are is not known yet
        StatusLabel->setText(
            tr("Looking for the buttons: %1 files found").arg(at.buttonFiles.load()));
    }
}

void PaymentsWindow::finished()
{
    if (!worker_)
        return; // already ended, when Escape waited for it
    ticker_.stop();
    worker_->deleteLater();
    // Cleared before setRunning(false), which enables Check only if running() is already false.
    // The thread object itself is left to deleteLater, as this may be running in answer to its own
    // signal.
    worker_ = nullptr;
    std::unique_ptr<Outcome> outcome = std::move(outcome_);
    setRunning(false);
    if (outcome->stopped) {
        // What was read before Cancel is no answer for the reports: none of it is shown.
        Progress->setRange(0, 1);
        Progress->setValue(0);
        StatusLabel->setText(tr("Stopped before the end: no payment is shown. Check again to see "
                                "them."));
    } else if (outcome->error) {
        Progress->setValue(0);
        StatusLabel->setText(tr("Not checked: a file could not be read."));
        // The exception caught on the worker is thrown again here, on the window's thread, so that
        // it is reported like an error in any other handler.
        platform::runGuarded(
            desktop_, this, [&outcome] { std::rethrow_exception(outcome->error); });
    } else {
        showOutcome(*outcome);
    }
    // Emitted last, so that a listener finds the result on screen and running() false.
    emit checkEnded();
}

void PaymentsWindow::reject()
{
    if (worker_) {
        progress_->stop = true;
        // The queued finished signal cannot arrive while this thread is blocked in wait(), so
        // finished() is called directly. The signal that comes later finds worker_ null and does
        // nothing.
        worker_->wait();
        finished();
    }
    QDialog::reject();
}

void PaymentsWindow::runCheck(const QStringList& reports, const QString& buttonsPath,
    paymentcheck::CheckProgress& progress, Outcome& outcome)
{
    // An exception must not leave a thread's function, as that would end the program, so every
    // failure is stored for the window to throw again.
    try {
        std::vector<payments::ButtonRecord> buttons
            = paymentcheck::loadButtons({buttonsPath}, nullptr, &progress);
        // Tested before the empty list, or a search cancelled early would be reported as "No
        // button found".
        if (progress.stopped()) {
            outcome.stopped = true;
            return;
        }
        if (buttons.empty())
            throw platform::Error(tr("No button found in %1").arg(buttonsPath));
        payments::PaymentMatcher matcher(std::move(buttons));
        std::uint64_t bytes = 0;
        for (const QString& report : reports)
            bytes += std::uint64_t(std::max<qint64>(QFileInfo(report).size(), 0));
        // At least 1 even when the reports are empty or missing: showProgress divides by this
        // number and takes zero to mean that the buttons are still being read.
        progress.reportBytes = std::max<std::uint64_t>(bytes, 1);

        outcome.rows.cells = table::Encoding::Utf8;
        for (std::size_t column = 0; column < std::size(ColumnNames); ++column)
            outcome.rows.header.cells.push_back(cell(columnName(Column(column))));
        std::istringstream noInput;
        for (const QString& report : reports) {
            const std::string name = paymentcheck::reportName(report);
            // Rows from earlier reports are already in the table with their dates converted in
            // their own order, so only those from here on belong to this report.
            const std::size_t firstRow = outcome.rows.rows.size();
            payments::DateOrder dateOrder = payments::DateOrder::Unknown;
            const std::optional<std::string> fault = paymentcheck::checkReportFile(
                report, noInput, matcher,
                [&](const payments::ReportEntry& entry,
                    const payments::PaymentMatcher::Outcome& found) {
                    addRow(name, entry, found, outcome.rows, outcome.findings, outcome.received);
                },
                &progress, &dateOrder);
            // The dates in one form, whichever order each report writes them in, once the
            // report's dates have told it.
            for (std::size_t row = firstRow; row < outcome.rows.rows.size(); ++row) {
                // "03/04/2024" alone may be March or April, and a later "25/04/2024" settles it,
                // so the dates are rewritten only after the whole file has been read.
                std::string& date = outcome.rows.rows[row].cells[Date].text;
                date = payments::isoDate(date, dateOrder);
            }
            if (progress.stopped()) {
                outcome.stopped = true;
                return;
            }
            if (fault)
                throw platform::Error(QString::fromStdString(*fault));
        }
        // One matcher serves all reports, so the tally covers them together and is taken only when
        // the last one is done.
        outcome.tally = matcher.tally();
    } catch (...) {
        outcome.error = std::current_exception();
    }
}

void PaymentsWindow::showOutcome(Outcome& outcome)
{
    Progress->setRange(0, 1);
    Progress->setValue(1);
    StatusLabel->setText(tr("Checked to the end."));
    // The rows are moved out, so an Outcome can be shown only once. They go in before the
    // findings, whose stored indexes point into this model.
    model_->setRows(std::move(outcome.rows));
    RowsView->resizeColumnsToContents();
    for (const auto& [line, row] : outcome.findings) {
        auto* item = new QListWidgetItem(line, FindingList);
        item->setData(Qt::UserRole, row);
    }
    QString totals = paymentcheck::summaryText(outcome.tally);
    QStringList sums;
    // There is one sum for each currency, in the order of the codes because the map is sorted: EUR
    // comes before USD.
    for (const auto& [code, minor] : outcome.received)
        sums.push_back(
            QString::fromStdString(payments::formatMoney(minor, payments::reportCurrency(code))));
    if (!sums.isEmpty())
        totals += QLatin1Char('\n') + tr("Received: %1").arg(sums.join(QStringLiteral(", ")));
    TotalsLabel->setText(totals);
}

} // namespace generator_ui
