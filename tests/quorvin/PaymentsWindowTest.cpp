// "Check Payments…" driven as a seller drives it: a report and the buttons' folder chosen, the
// check run from the keyboard; the findings are the command's lines word for word, the differing
// cell is marked with its reason, and the paths are offered again at the next start.

#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/KeyboardAudit.h"

#include "buttonfile/ButtonFile.h"
#include "buttons/SingleItemPage.h"
#include "platform/Files.h"
#include "quorvin/Commands.h"
#include "quorvin/PaymentsWindow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

const std::string Report
    = "\xEF\xBB\xBF\"Date\",\"Name\",\"Type\",\"Status\",\"Currency\",\"Gross\",\"To Email "
      "Address\",\"Transaction ID\",\"Item Title\",\"Item ID\",\"Reference Txn ID\","
      "\"Quantity\"\r\n"
      "\"10/15/2019\",\"Jane Roe\",\"Website Payment\",\"Completed\",\"USD\",\"4.99\","
      "\"shop@example.com\",\"T1\",\"Desk lamp\",\"1001\",\"\",\"1\"\r\n"
      "\"10/15/2019\",\"Joe Bloggs\",\"Website Payment\",\"Pending\",\"USD\",\"0.99\","
      "\"shop@example.com\",\"T2\",\"Desk lamp\",\"1001\",\"\",\"1\"\r\n"
      "\"10/16/2019\",\"Jane Roe\",\"Payment Refund\",\"Completed\",\"USD\",\"-4.99\","
      "\"jane@example.net\",\"T3\",\"Desk lamp\",\"1001\",\"T1\",\"1\"\r\n"
      // A cart's payment: its own row names no item and is no row of the window, but its money
      // is received.
      "\"10/17/2019\",\"Ann Lee\",\"Shopping Cart Payment Received\",\"Completed\",\"USD\","
      "\"10.00\",\"shop@example.com\",\"T4\",\"\",\"\",\"\",\"\"\r\n";

class PaymentsWindowTest : public GeneratorWindowsTest
{
protected:
    void SetUp() override
    {
        GeneratorWindowsTest::SetUp();
        ASSERT_TRUE(QDir(tempDir.path()).mkpath("shop"));
        buttons::SingleItemPage lamp;
        lamp.email = "shop@example.com";
        lamp.name = "Desk lamp";
        lamp.number = "1001";
        lamp.price = "4.99";
        platform::writeFileAtomically(
            tempDir.filePath("shop/lamp.cvn"), buttonfile::saveButtonFile(lamp));
        platform::writeFileAtomically(tempDir.filePath("report.csv"), Report);
    }

    generator_ui::PaymentsWindow& window() { return mainForm().paymentsWindow(); }

    // Waits until the check, which runs off the window's thread, has ended and is shown.
    bool checkEnded()
    {
        return QTest::qWaitFor([this] { return !window().running(); }, 20000);
    }

    // What `quorvin reconcile` prints for the same files, a line each.
    QStringList commandLines(const QString& report)
    {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        generator_ui::commands::reconcileCommand(
            {report}, {tempDir.filePath("shop")}, in, out, err);
        return QString::fromStdString(out.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(PaymentsWindowTest, ListsTheCommandsFindingsAndMarksTheDifferingCell)
{
    QTest::mouseClick(mainForm().PaymentsButton, Qt::LeftButton);
    ASSERT_TRUE(window().isVisible());
    EXPECT_FALSE(window().CheckButton->isEnabled());

    desktop.openAnswers.push_back(tempDir.filePath("report.csv"));
    QTest::mouseClick(window().ReportsButton, Qt::LeftButton);
    desktop.folderAnswers.push_back(tempDir.filePath("shop"));
    QTest::mouseClick(window().FolderButton, Qt::LeftButton);
    ASSERT_TRUE(window().CheckButton->isEnabled());
    // Enter in a field presses the default button, Check.
    window().ButtonsEdit->setFocus();
    QTest::keyClick(window().ButtonsEdit, Qt::Key_Return);
    ASSERT_TRUE(checkEnded());
    EXPECT_TRUE(desktop.callsOf("showError").empty());
    EXPECT_EQ(window().StatusLabel->text(), "Checked to the end.");

    QStringList expected = commandLines(window().ReportsEdit->text());
    ASSERT_EQ(expected.size(), 4) << expected.join('\n').toStdString();
    const QString summary = expected.takeLast();
    QStringList listed;
    for (int i = 0; i < window().FindingList->count(); ++i)
        listed.push_back(window().FindingList->item(i)->text());
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(window().TotalsLabel->text().startsWith(summary + "\n"))
        << window().TotalsLabel->text().toStdString();
    EXPECT_TRUE(window().TotalsLabel->text().endsWith("Received: 15.98 USD"));

    // The second payment's unit price is marked, with the finding as its tooltip; the first
    // payment's is not.
    const batch::TableModel& model = window().model();
    ASSERT_EQ(model.rowCount(), 3);
    const QModelIndex differs = model.index(1, 6);
    EXPECT_EQ(model.data(differs, Qt::DisplayRole).toString(), "0.99 USD");
    EXPECT_TRUE(
        model.data(differs, Qt::ToolTipRole).toString().contains("price-differs: payment T2"));
    EXPECT_TRUE(model.data(differs, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 6), Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.data(model.index(1, 10), Qt::DisplayRole).toString(), "4.99 USD");
    // The dates in one form, in the order the report's dates tell (10/16/2019: month first).
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "2019-10-15");
    // Choosing a finding shows its payment.
    window().FindingList->setCurrentRow(0);
    EXPECT_EQ(window().RowsView->currentIndex().row(), 1);
    EXPECT_FALSE(window().BlindSpotLabel->text().isEmpty());
}

TEST_F(PaymentsWindowTest, RemembersThePathsAndShowsAReportThatCannotBeReadInTheErrorBox)
{
    platform::writeFileAtomically(tempDir.filePath("bad.csv"),
        "Gross,Currency,Item ID\r\n4.99,USD,1001\r\nlots,USD,1001\r\n");
    window().ReportsEdit->setText(tempDir.filePath("bad.csv"));
    window().ButtonsEdit->setText(tempDir.filePath("shop"));
    QTest::mouseClick(window().CheckButton, Qt::LeftButton);
    ASSERT_TRUE(checkEnded());
    const auto errors = desktop.callsOf("showError");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].args.value(0),
        tempDir.filePath("bad.csv") + ":3: Gross: \"lots\" is no amount in USD");
    EXPECT_EQ(window().model().rowCount(), 0); // nothing half-read is shown as checked
    EXPECT_EQ(window().FindingList->count(), 0);
    EXPECT_TRUE(window().TotalsLabel->text().isEmpty());

    generator_ui::PaymentsWindow again(desktop);
    EXPECT_EQ(again.ReportsEdit->text(), tempDir.filePath("bad.csv"));
    EXPECT_EQ(again.ButtonsEdit->text(), tempDir.filePath("shop"));
}

// A folder of thousands of buttons and a long report: the check runs off the window's thread and
// shows how far it got; Cancel stops it, and nothing read so far is shown as checked.
TEST_F(PaymentsWindowTest, CancelStopsALongCheckAndShowsItStoppedWithNoPaymentAsChecked)
{
    ASSERT_TRUE(QDir(tempDir.path()).mkpath("many"));
    buttons::SingleItemPage item;
    item.email = "shop@example.com";
    item.price = "4.99";
    for (int i = 0; i < 2000; ++i) {
        item.number = "N-" + std::to_string(i);
        QFile file(tempDir.filePath("many/item-" + QString::number(i) + ".cvn"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(buttonfile::saveButtonFile(item)));
    }
    std::string report = "\"Date\",\"Type\",\"Status\",\"Currency\",\"Gross\",\"Item ID\"\r\n";
    for (int i = 0; i < 60000; ++i)
        report += "\"10/15/2019\",\"Website Payment\",\"Completed\",\"USD\",\"4.99\",\"N-"
            + std::to_string(i % 2000) + "\"\r\n";
    platform::writeFileAtomically(tempDir.filePath("long.csv"), report);
    window().ReportsEdit->setText(tempDir.filePath("long.csv"));
    window().ButtonsEdit->setText(tempDir.filePath("many"));

    QTest::mouseClick(window().CheckButton, Qt::LeftButton);
    ASSERT_TRUE(window().running());
    EXPECT_FALSE(window().CheckButton->isEnabled());
    EXPECT_FALSE(window().FolderButton->isEnabled());
    EXPECT_TRUE(window().ReportsEdit->isReadOnly());
    EXPECT_TRUE(window().CancelButton->isEnabled());
    // The window goes on answering: its progress moves while the check runs.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window().Progress->value() > 0; }, 20000));
    ASSERT_TRUE(window().running()) << "the check ended before it could be stopped";
    EXPECT_FALSE(window().StatusLabel->text().isEmpty());

    QTest::mouseClick(window().CancelButton, Qt::LeftButton);
    ASSERT_TRUE(checkEnded());
    EXPECT_TRUE(window().StatusLabel->text().startsWith("Stopped before the end"))
        << window().StatusLabel->text().toStdString();
    EXPECT_EQ(window().model().rowCount(), 0);
    EXPECT_EQ(window().FindingList->count(), 0);
    EXPECT_TRUE(window().TotalsLabel->text().isEmpty());
    EXPECT_TRUE(desktop.callsOf("showError").empty());
    EXPECT_TRUE(window().CheckButton->isEnabled());
    EXPECT_FALSE(window().CancelButton->isEnabled());
    EXPECT_FALSE(window().ReportsEdit->isReadOnly());

    // Closed while a check runs, the window stops it and waits for it.
    QTest::mouseClick(window().CheckButton, Qt::LeftButton);
    ASSERT_TRUE(window().running());
    QTest::mouseClick(window().CloseButton, Qt::LeftButton);
    EXPECT_FALSE(window().running());
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().model().rowCount(), 0);
}

TEST_F(PaymentsWindowTest, EveryControlHasANameForAScreenReader)
{
    for (QWidget* control :
        std::initializer_list<QWidget*>{window().ReportsEdit, window().ReportsButton,
            window().ButtonsEdit, window().FolderButton, window().TableButton, window().CheckButton,
            window().CancelButton, window().RowsView, window().FindingList, window().CloseButton}) {
        const auto* button = qobject_cast<QPushButton*>(control);
        const bool named
            = !control->accessibleName().isEmpty() || (button && !button->text().isEmpty());
        EXPECT_TRUE(named) << control->objectName().toStdString();
        EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0) << control->objectName().toStdString();
    }
    EXPECT_EQ(spokenName(window().Progress), "Progress");
    EXPECT_EQ(spokenName(window().CancelButton), "Cancel the check");
    // Tab reaches Cancel after Check, and the table of payments after both.
    window().ReportsEdit->setText(tempDir.filePath("report.csv"));
    window().ButtonsEdit->setText(tempDir.filePath("shop"));
    window().CancelButton->setEnabled(true);
    ASSERT_TRUE(activate(&window()));
    const std::vector<QWidget*> chain = focusChain(window().ReportsEdit);
    ASSERT_TRUE(chain.back()) << "Tab does not come round";
    expectNamedAndUnique("Check Payments", chain);
    const auto at = [&chain](QWidget* control) {
        return std::find(chain.begin(), chain.end(), control) - chain.begin();
    };
    EXPECT_LT(at(window().CheckButton), at(window().CancelButton));
    EXPECT_LT(at(window().CancelButton), at(window().RowsView));
    EXPECT_LT(at(window().RowsView), std::ptrdiff_t(chain.size()));
}

} // namespace
