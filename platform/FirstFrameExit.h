#pragma once

#include "platform/WindowDescription.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace platform {

// The start-up benchmark runs a program as a whole process until its main window has painted
// its first frame. With QUORVIN_EXIT_AFTER_FIRST_FRAME set in the environment, the process ends
// right after that first paint (once the event loop has flushed it), with exit code 0 and
// without tearing anything down. Without the variable this does nothing.
//
// The install checks drive an installed program the same way, without a screen. After the
// first paint, QUORVIN_SET_AFTER_FIRST_FRAME=<object name>=<text> fills that one-line field, then
// QUORVIN_PRESS_AFTER_FIRST_FRAME=<object name> clicks that button; with
// QUORVIN_EXIT_AFTER_FIRST_FRAME=describe what the windows then show is written to standard
// output (describeVisibleWindows()) before the exit. A field or button that is not there ends
// the process with status 3.
inline void exitAfterFirstFrameIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIsEmpty("QUORVIN_EXIT_AFTER_FIRST_FRAME"))
        return;

    class FirstPaint : public QObject
    {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, [] {
                    // Queued before the click, so that it also runs inside a modal dialog's
                    // loop that the click may open.
                    QTimer::singleShot(0, [] {
                        if (qgetenv("QUORVIN_EXIT_AFTER_FIRST_FRAME") == "describe")
                            std::fputs(describeVisibleWindows().toLocal8Bit().constData(), stdout);
                        std::fflush(stdout);
                        std::_Exit(0);
                    });
                    const QString set = qEnvironmentVariable("QUORVIN_SET_AFTER_FIRST_FRAME");
                    const qsizetype equals = set.indexOf(QLatin1Char('='));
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
    window.installEventFilter(new FirstPaint(&window));
}

} // namespace platform
