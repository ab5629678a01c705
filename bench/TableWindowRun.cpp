// A batch run from the table window, as a seller runs it, in a process that ends with the batch:
// the window's path in the batch benchmark. The window reads the table into its view, then
// "Make …" runs the batch on its worker thread, as when clicked.
//
//   table_window_run quorvin TABLE DIR
//   table_window_run tessaly TEMPLATE TABLE DIR
//
// At the end it says on standard output how long the table took to be shown, how long the batch
// took from the press of "Make …" to its end (what a seller waits for once the table is open),
// and the longest the window's event loop went without turning from the table's opening to the
// batch's end (a tick is due every 10 ms): how long a seller would wait for a click to answer.
//
// Exit status: the batch's; 1 also for a table with faults (nothing runs), 3 when the batch has
// not ended after an hour. Shown offscreen unless QT_QPA_PLATFORM says otherwise.

#include "platform/QtDesktop.h"
#include "quorvin/ButtonTableWindow.h"
#include "tessaly/PageTableWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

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
    QElapsedTimer clock;
    clock.start();
    // The event loop turns every 10 ms unless something holds it up, from the table's opening
    // to the batch's end.
    QTimer tick;
    tick.setInterval(10);
    qint64 lastTick = 0;
    qint64 longestPause = 0;
    QObject::connect(&tick, &QTimer::timeout, &app, [&] {
        const qint64 now = clock.elapsed();
        longestPause = std::max(longestPause, now - lastTick);
        lastTick = now;
    });
    qint64 opening = 0;
    qint64 batchStart = 0;
    qint64 batchEnd = 0;
    QObject::connect(window.get(), &batch::TableWindow::tableShown, &app, [&] {
        opening = clock.elapsed();
        if (window->model().rows().faults > 0) {
            app.exit(1);
            return;
        }
        window->setFolder(QString::fromLocal8Bit(argv[argc - 1]));
        batchStart = clock.elapsed();
        window->StartButton->click();
    });
    QObject::connect(window.get(), &batch::TableWindow::batchEnded, &app, [&](int status) {
        batchEnd = clock.elapsed();
        app.exit(status);
    });
    QTimer::singleShot(3600 * 1000, &app, [&app] { app.exit(3); });
    QTimer::singleShot(0, &app, [&] {
        lastTick = clock.elapsed();
        tick.start();
        window->openTable(QString::fromLocal8Bit(argv[argc - 2]));
    });
    const int status = app.exec();
    std::printf("table shown after %lld ms; batch from \"Make\" to its end %lld ms; longest pause "
                "of the window from the opening of the table to the end of the batch: %lld ms\n",
        static_cast<long long>(opening), static_cast<long long>(batchEnd - batchStart),
        static_cast<long long>(longestPause));
    return status;
}
