// Renders tessaly's windows into PNG files, as the program itself draws them under the offscreen
// platform: tessaly_screenshots <folder>. Both pages are filled in as a seller would fill them,
// and the Source Code window shows the page that "Build Page" made of a small template, with what
// the page check found in it: the template misspells one placeholder, the seller's e-mail address
// is contact details, one picture link is over plain http and the image has no alt text. The
// misspelling is chosen in the list, so the source view shows its line. "Pages from a Table…" is
// shown after a run over a small table, with the page check's findings as notes of their rows.

#include "platform/Screenshots.h"
#include "platform/QtDesktop.h"
#include "platform/Translations.h"
#include "tessaly/ColorSwatch.h"
#include "tessaly/DesignerWindows.h"
#include "tessaly/PageTableWindow.h"
#include "tessaly/SkyButton.h"
#include "tessaly/SourceCodeForm.h"
#include "tessaly/StarterTemplates.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

const char* const Template = R"(<html>
<head><title>%name%</title></head>
%body%
<h1>%name%</h1>
%image%
<p>%descripton%</p>
<table>
<tr><td>Shipping</td><td>%shipping%</td></tr>
<tr><td>Condition</td><td>%condition%</td></tr>
<tr><td>Questions</td><td><a href="mailto:%email%">%email%</a></td></tr>
</table>
<p><img src="%picture%" alt="The back"> <img src="%picture%" alt="The dial"></p>
<p><a href="%auction%">See my other auctions</a></p>
</body>
</html>
)";

// Picks the colour in the colour dialog that the swatch opens, and presses OK.
void pickColor(adpage::ColorSwatch& swatch, const QColor& color)
{
    QTimer::singleShot(0, [color] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            dialog->setCurrentColor(color);
            dialog->accept();
        }
    });
    swatch.click();
}

} // namespace

int main(int argc, char* argv[])
{
    platform::Screenshots::useOffscreenUnlessAsked();
    QApplication application(argc, argv);
    // The windows in the locale's language, as the program shows them.
    platform::Translations translations(QStringLiteral("tessaly"));
    translations.install();
    const std::optional<platform::Screenshots> shots = platform::Screenshots::fromCommandLine(
        QApplication::arguments(), QStringLiteral("tessaly"), translations.language());
    if (!shots)
        return 2;
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString templatePath = work.filePath(QStringLiteral("listing.htm"));
    {
        QFile file(templatePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(Template) < 0)
            return 1;
    }

    // As for an installed program: the page goes into a documents folder, and the Source Code
    // window says so.
    const QString documents = work.filePath(QStringLiteral("Documents"));
    if (!QDir().mkpath(documents))
        return 1;

    platform::QtDesktop desktop(QStringLiteral("Velmora"));
    adpage::DesignerWindows windows(desktop, documents);
    adpage::TForm1& form = windows.form1;
    windows.showMainWindow();

    form.Edit1->setText(QStringLiteral("Brass ship's clock, 1930s"));
    form.Memo2->setPlainText(QStringLiteral(
        "Wind-up clock in a brass case, keeps good time.\nSome wear on the dial, see pictures."));
    form.Edit2->setText(QStringLiteral("$9.50 within the US"));
    form.Edit3->setText(QStringLiteral("Used, working"));
    form.Edit4->setText(QStringLiteral("seller@example.com"));
    bool ok = shots->save(form, QStringLiteral("settings"));

    form.PageControl1->setCurrentWidget(form.TabSheet2);
    form.CheckBox2->setChecked(true);
    form.Edit9->setText(QStringLiteral("https://pics.example.com/clock-front.jpg"));
    for (const char* link :
        {"https://pics.example.com/clock-back.jpg", "http://pics.example.com/clock-dial.jpg"}) {
        form.Edit7->setText(QString::fromLatin1(link));
        form.SpeedButton3Click();
    }
    form.Edit8->setText(QStringLiteral("https://auctions.example.com/seller"));
    pickColor(*form.Shape1, QColor(255, 255, 224));
    pickColor(*form.Shape2, QColor(0, 0, 128));
    pickColor(*form.Shape3, QColor(128, 0, 0));
    form.Edit5->setText(templatePath);
    ok = shots->save(form, QStringLiteral("settings-2")) && ok;

    form.CHButton1Click();
    adpage::TForm2& source = windows.form2;
    source.Memo1->moveCursor(QTextCursor::Start);
    for (int row = 0; row < source.FindingsList->count(); ++row) {
        if (source.FindingsList->item(row)->text().contains(QLatin1String("%descripton%"))) {
            source.FindingsList->setCurrentRow(row);
            emit source.FindingsList->itemClicked(source.FindingsList->item(row));
        }
    }
    ok = shots->save(source, QStringLiteral("source-code")) && ok;
    source.hide();

    const QString table = work.filePath(QStringLiteral("clocks.csv"));
    {
        QFile file(table);
        if (!file.open(QIODevice::WriteOnly)
            || file.write("Name,Description,Shipping,Condition,Email,Picture\n"
                          "Brass ship's clock,Keeps good time.,$9.50,\"Used, working\",,"
                          "https://pics.example.com/clock-front.jpg\n"
                          "Carriage clock,Call 555-123-4567 for more.,$12.00,Used,,"
                          "https://pics.example.com/carriage.jpg\n"
                          "Mantel clock,Oak case.,$15.00,New,,"
                          "http://pics.example.com/mantel.jpg\n")
                < 0)
            return 1;
    }
    form.TableButtonClick();
    adpage::PageTableWindow* tables = &windows.tableWindow;
    QEventLoop reading;
    QObject::connect(tables, &batch::TableWindow::tableShown, &reading, &QEventLoop::quit);
    tables->openTable(table);
    if (tables->reading())
        reading.exec();
    tables->setFolder(work.filePath(QStringLiteral("pages")));
    QEventLoop run;
    QObject::connect(tables, &batch::TableWindow::batchEnded, &run, &QEventLoop::quit);
    tables->StartButton->click();
    if (tables->running())
        run.exec();
    ok = shots->save(*tables, QStringLiteral("table")) && ok;
    tables->hide();

    // A seller's first minutes: "Build Page" without a template says where one is chosen, and a
    // build on the starter template a first start is set to has no word of the %email% it
    // leaves out by design.
    form.Edit5->clear();
    QTimer::singleShot(200, [&shots, &ok] {
        QWidget* box = QApplication::activeModalWidget();
        ok = box && shots->save(*box, QStringLiteral("no-template")) && ok;
        if (box)
            box->close();
    });
    form.CHButton1Click();
    ok = shots->save(form, QStringLiteral("no-template-window")) && ok;
    form.Edit5->setText(adpage::starterTemplatesFolder() + QStringLiteral("/classic.html"));
    form.CHButton1Click();
    ok = shots->save(source, QStringLiteral("source-code-starter")) && ok;
    return ok ? 0 : 1;
}
