#pragma once

#include "platform/Desktop.h"
#include "platform/Error.h"

#include <QAbstractButton>
#include <QObject>

#include <exception>
#include <utility>

namespace platform {

// Runs one event handler. An error it raises ends it there and is shown in the application's
// error box; steps already done stay done and the program goes on. No exception ever reaches
// Qt's event loop.
template<class Handler>
void runGuarded(Desktop& desktop, QWidget* window, Handler&& handler) noexcept
{
    try {
        try {
            std::forward<Handler>(handler)();
        } catch (const Error& error) {
            desktop.showError(window, error.message());
        } catch (const std::exception& error) {
            desktop.showError(window, QString::fromLocal8Bit(error.what()));
        } catch (...) {
            desktop.showError(window, QStringLiteral("Unexpected error"));
        }
    } catch (...) {
        // Showing the error failed as well; there is nothing left to tell the user with.
    }
}

// Binds a button's click to a window's handler, run guarded.
template<class Window>
void connectClick(
    QAbstractButton* button, Desktop& desktop, Window* window, void (Window::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, window, [&desktop, window, handler] {
        runGuarded(desktop, window, [window, handler] { (window->*handler)(); });
    });
}

} // namespace platform
