#include "platform/Placement.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace platform {
namespace {

QMargins frameOf(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
        outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// Waits for the first report of a non-empty frame, then moves the window by what the frame
// changes in the centring, once.
class FrameCorrection : public QObject
{
public:
    FrameCorrection(QWidget* window, QSize screen, QPoint placed)
        : QObject(window)
        , window_(window)
        , screen_(screen)
        , placed_(placed)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_
            && (event->type() == QEvent::Show || event->type() == QEvent::Move
                || event->type() == QEvent::Resize)) {
            const QMargins frame = frameOf(window_);
            if (!frame.isNull()) {
                window_->removeEventFilter(this);
                // A window the user has already moved keeps its place.
                if (window_->pos() == placed_)
                    window_->move(centredWindowTopLeft(screen_, window_->size(), frame));
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    QSize screen_;
    QPoint placed_;
};

} // namespace

QPoint centredWindowTopLeft(QSize screen, QSize client, QMargins frame)
{
    return centredTopLeft(screen, client.grownBy(frame));
}

void placeCentredOnce(QWidget* window, QSize screen)
{
    const QMargins frame = frameOf(window);
    const QPoint topLeft = centredWindowTopLeft(screen, window->size(), frame);
    window->move(topLeft); // a window's position is that of its frame's top-left corner
    if (frame.isNull())
        new FrameCorrection(window, screen, topLeft);
}

} // namespace platform
