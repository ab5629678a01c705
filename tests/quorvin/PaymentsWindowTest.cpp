// "Check Payments…" driven as a seller drives it: a report and the buttons' folder chosen, the
// check run from the keyboard; the findings are the command's lines word for word, the differing
// cell is marked with its reason, and the paths are offered again at the next start.

#include "tests/quorvin/GeneratorWindowsFixture.h"

#include "buttonfile/ButtonFile.h"
#include "buttons/SingleItemPage.h"
#include "platform/Files.h"
#include "quorvin/Commands.h"
#include "quorvin/PaymentsWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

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
    EXPECT_TRUE(desktop.callsOf("showError").empty());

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

TEST_F(PaymentsWindowTest, EveryControlHasANameForAScreenReader)
{
    for (QWidget* control :
        std::initializer_list<QWidget*>{window().ReportsEdit, window().ReportsButton,
            window().ButtonsEdit, window().FolderButton, window().TableButton, window().CheckButton,
            window().RowsView, window().FindingList, window().CloseButton}) {
        const auto* button = qobject_cast<QPushButton*>(control);
        const bool named
            = !control->accessibleName().isEmpty() || (button && !button->text().isEmpty());
        EXPECT_TRUE(named) << control->objectName().toStdString();
        EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0) << control->objectName().toStdString();
    }
}

} // namespace
