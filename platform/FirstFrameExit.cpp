/*
 * Waits for a window's first paint, then fills a field, clicks a button and ends the process, as
 * the environment asks. FirstPaint is an event filter, which runs before the window handles the
 * paint, so it leaves the work to zero-delay timers that fire once control is back in the event
 * loop.
 */
#include "platform/FirstFrameExit.h"

#include "platform/WindowDescription.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#ifndef QUORVIN_TEST_HOOKS
#error "FirstFrameExit.cpp belongs to platform_test_hooks, which defines QUORVIN_TEST_HOOKS"
#endif

namespace platform {

namespace {

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // One paint is enough: a later one would queue the whole sequence again.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                // Queued before the click, so that it also runs inside a modal dialog's loop
                // that the click may open.
                QTimer::singleShot(0, [] {
                    if (qgetenv("QUORVIN_EXIT_AFTER_FIRST_FRAME") == "describe")
                        std::fputs(describeVisibleWindows().toLocal8Bit().constData(), stdout);
                    // _Exit() need not flush the standard streams, so buffered output could be
                    // lost without this.
                    std::fflush(stdout);
                    std::_Exit(0);
                });
                const QString set = qEnvironmentVariable("QUORVIN_SET_AFTER_FIRST_FRAME");
                const qsizetype equals = set.indexOf(QLatin1Char('='));
                // Split at the first "=", so the text may hold more of them; a setting without one
                // ends like a missing field.
                if (!set.isEmpty()
                    && (equals < 0 || !setField(set.left(equals), set.mid(equals + 1)))) {
                    std::fprintf(stderr, "no field %s\n", qPrintable(set));
                    std::_Exit(3);
                }
                const QString press = qEnvironmentVariable("QUORVIN_PRESS_AFTER_FIRST_FRAME");
                if (!press.isEmpty() && !pressVisibleButton(press)) {
                    std::fprintf(stderr, "no visible button %s\n", qPrintable(press));
                    std::_Exit(3);
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void exitAfterFirstFrameIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIsEmpty("QUORVIN_EXIT_AFTER_FIRST_FRAME"))
        return;
    // The window, as parent, deletes the filter.
    window.installEventFilter(new FirstPaint(&window));
}

} // namespace platform
