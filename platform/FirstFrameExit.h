#pragma once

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
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
            return QObject::eventFilter(watched, event);
        }
    };
    window.installEventFilter(new FirstPaint(&window));
}

} // namespace platform
