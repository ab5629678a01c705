// A batch run from the table window, as a seller runs it, in a process that ends with the batch:
// the window's path in the batch benchmark. The window reads the table into its view, then
// "Make …" runs the batch on its worker thread, as when clicked.
//
//   table_window_run quorvin TABLE DIR
//   table_window_run tessaly TEMPLATE TABLE DIR
//
// Exit status: the batch's; 1 also for a table with faults (nothing runs), 3 when the batch has
// not ended after an hour. Shown offscreen unless QT_QPA_PLATFORM says otherwise.

#include "adpage/PageTableWindow.h"
#include "generator_ui/ButtonTableWindow.h"
#include "platform/QtDesktop.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    const bool tessaly = argc == 5 && std::strcmp(argv[1], "tessaly") == 0;
    if (!tessaly && !(argc == 4 && std::strcmp(argv[1], "quorvin") == 0)) {
        std::fprintf(
            stderr, "usage: table_window_run quorvin TABLE DIR | tessaly TEMPLATE TABLE DIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Settings in a file of the run's own, so that no seller's settings are touched.
    platform::QtDesktop desktop(QStringLiteral("Batch benchmark"));

    std::unique_ptr<batch::TableWindow> window;
    if (tessaly) {
        auto pages = std::make_unique<adpage::PageTableWindow>(desktop);
        pages->setTemplate(QString::fromLocal8Bit(argv[2]));
        window = std::move(pages);
    } else {
        window = std::make_unique<generator_ui::ButtonTableWindow>(desktop);
    }
    window->show();
    window->openTable(QString::fromLocal8Bit(argv[argc - 2]));
    if (window->model().rows().faults > 0)
        return 1;
    window->setFolder(QString::fromLocal8Bit(argv[argc - 1]));
    QObject::connect(window.get(), &batch::TableWindow::batchEnded, &app,
        [&app](int status) { app.exit(status); });
    QTimer::singleShot(3600 * 1000, &app, [&app] { app.exit(3); });
    QTimer::singleShot(0, window->StartButton, &QPushButton::click);
    return app.exec();
}
