// Renders quorvin's windows into PNG files, as the program itself draws them under the offscreen
// platform: quorvin_screenshots <folder>. The result window shows the code of a filled-in
// single-item button.

#include "platform/Screenshots.h"
#include "buttons/SingleItemMarkup.h"
#include "platform/QtDesktop.h"
#include "platform/Translations.h"
#include "quorvin/ApplicationTitle.h"
#include "quorvin/GeneratorWindows.h"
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
    QFile file(table);
    if (!file.open(QIODevice::WriteOnly)
        || file.write("Kind,Name,Price,Email,Image,Encrypt\n"
                      "single,Desk lamp,19.90,shop@example.com,3,no\n"
                      "cart,Lamp shade,\"4,50\",shop@example.com,2,yes\n"
                      "single,Table lamp,24.00,shop@example.com,1,maybe\n"
                      "subscription,Lamp club,,shop@example.com,2,no\n")
            < 0)
        return 1;
    file.close();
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
    return ok ? 0 : 1;
}
