// Renders quorvin's windows into PNG files, as the program itself draws them under the offscreen
// platform: quorvin_screenshots <folder>. The result window shows the code of a filled-in
// single-item button.

#include "platform/Screenshots.h"
#include "buttons/SingleItemMarkup.h"
#include "platform/QtDesktop.h"
#include "platform/Translations.h"
#include "quorvin/ApplicationTitle.h"
#include "quorvin/GeneratorWindows.h"
#include "quorvin/PaymentsWindow.h"
#include "quorvin/SingleItemTab.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Writes one of the small files the pictures are drawn over, in their temporary folder.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The payment window over a small report: one payment as asked, one at another price, a refund.
bool shootPayments(const platform::Screenshots& shots, generator_ui::GeneratorWindows& windows,
    const QTemporaryDir& folder)
{
    const QString report = folder.filePath(QStringLiteral("Download.CSV"));
    const QString shop = folder.filePath(QStringLiteral("shop.csv"));
    if (!writeFile(report,
            "\"Date\",\"Name\",\"Type\",\"Status\",\"Currency\",\"Gross\",\"To Email "
            "Address\",\"Transaction ID\",\"Item Title\",\"Item ID\",\"Reference Txn ID\"\n"
            "\"15/10/2019\",\"Jane Roe\",\"Website Payment\",\"Completed\",\"USD\","
            "\"19.90\",\"shop@example.com\",\"5TY0\",\"Desk lamp\",\"\",\"\"\n"
            "\"15/10/2019\",\"Joe Bloggs\",\"Website Payment\",\"Completed\",\"USD\","
            "\"1.00\",\"shop@example.com\",\"5TY1\",\"Table lamp\",\"\",\"\"\n"
            "\"16/10/2019\",\"Jane Roe\",\"Payment Refund\",\"Completed\",\"USD\","
            "\"-19.90\",\"jane@example.net\",\"5TY2\",\"Desk lamp\",\"\",\"5TY0\"\n")
        || !writeFile(shop,
            "Kind,Name,Price,Email\n"
            "single,Desk lamp,19.90,shop@example.com\n"
            "single,Table lamp,24.00,shop@example.com\n"))
        return false;
    generator_ui::PaymentsWindow& payments = windows.mainForm.paymentsWindow();
    payments.ReportsEdit->setText(report);
    payments.ButtonsEdit->setText(shop);
    payments.show();
    payments.check();
    payments.FindingList->setCurrentRow(0);
    QApplication::processEvents();
    const bool saved = shots.save(payments, QStringLiteral("payments"));
    payments.hide();
    return saved;
}

// The questions a seller meets: loading a file that is no button file, and closing over a
// button that is not saved. Each is drawn while it waits, then answered No or Cancel.
bool shootQuestions(const platform::Screenshots& shots, generator_ui::GeneratorWindows& windows,
    const QTemporaryDir& folder)
{
    bool ok = true;
    const auto shootModal = [&](const QString& name) {
        QTimer::singleShot(200, [&shots, &ok, name] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                ok = false;
                return;
            }
            ok = shots.save(*modal, name) && ok;
            modal->close();
        });
    };
    const QString list = folder.filePath(QStringLiteral("shopping list.txt"));
    if (!writeFile(list, "Shopping list\nMilk\nBread\n"))
        return false;
    shootModal(QStringLiteral("load-question"));
    windows.mainForm.openFile(list);
    shootModal(QStringLiteral("close-question"));
    windows.mainForm.close();
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    platform::Screenshots::useOffscreenUnlessAsked();
    QApplication application(argc, argv);
    // The windows in the locale's language, as the program shows them.
    platform::Translations translations(QStringLiteral("quorvin"));
    translations.install();
    const std::optional<platform::Screenshots> shots = platform::Screenshots::fromCommandLine(
        QApplication::arguments(), QStringLiteral("quorvin"), translations.language());
    if (!shots)
        return 2;
    platform::QtDesktop desktop(QStringLiteral("Quorvin"));
    generator_ui::GeneratorWindows windows(desktop);
    windows.showMainWindow();

    bool ok = true;
    const QStringList pages
        = {QStringLiteral("single-item"), QStringLiteral("subscription"), QStringLiteral("cart")};
    for (int index = 0; index < pages.size(); ++index) {
        windows.mainForm.PageControl1->setCurrentIndex(index);
        QApplication::processEvents();
        ok = shots->save(windows.mainForm, QStringLiteral("main-") + pages.at(index)) && ok;
    }
    windows.mainForm.PageControl1->setCurrentIndex(0);

    // A filled-in button's code in the result window, shown without blocking for the picture.
    windows.mainForm.TabSheet1->Email->setText(QStringLiteral("sales@example.com"));
    windows.mainForm.TabSheet1->Name->setText(QStringLiteral("Garden Gnome"));
    windows.mainForm.TabSheet1->Number->setText(QStringLiteral("GN-12"));
    windows.mainForm.TabSheet1->Price->setText(QStringLiteral("19.95"));
    windows.resultForm.setCodeText(QString::fromStdString(
        buttons::BuildSingleItemMarkup(windows.mainForm.TabSheet1->readPage())));
    windows.resultForm.show();
    QApplication::processEvents();
    ok = shots->save(windows.resultForm, QStringLiteral("result")) && ok;
    windows.resultForm.hide();

    windows.helpForm.show();
    QApplication::processEvents();
    ok = shots->save(windows.helpForm, QStringLiteral("help")) && ok;
    windows.helpForm.hide();

    windows.form2.show();
    QApplication::processEvents();
    ok = shots->save(windows.form2, QStringLiteral("resale-rights")) && ok;
    windows.form2.hide();

    // The table window over a small table with one fault and one note, the fault chosen.
    QTemporaryDir tables;
    const QString table = tables.filePath(QStringLiteral("items.csv"));
    if (!writeFile(table,
            "Kind,Name,Price,Email,Image,Encrypt\n"
            "single,Desk lamp,19.90,shop@example.com,3,no\n"
            "cart,Lamp shade,\"4,50\",shop@example.com,2,yes\n"
            "single,Table lamp,24.00,shop@example.com,1,maybe\n"
            "subscription,Lamp club,,shop@example.com,2,no\n"))
        return 1;
    QEventLoop reading;
    QObject::connect(
        &windows.tableWindow, &batch::TableWindow::tableShown, &reading, &QEventLoop::quit);
    windows.tableWindow.openTable(table);
    if (windows.tableWindow.reading())
        reading.exec();
    windows.tableWindow.setFolder(tables.filePath(QStringLiteral("buttons")));
    windows.tableWindow.show();
    windows.tableWindow.FaultList->setCurrentRow(0);
    QApplication::processEvents();
    ok = shots->save(windows.tableWindow, QStringLiteral("table")) && ok;
    windows.tableWindow.hide();

    ok = shootPayments(*shots, windows, tables) && ok;
    ok = shootQuestions(*shots, windows, tables) && ok;
    return ok ? 0 : 1;
}
