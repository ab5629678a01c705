#pragma once

#include "platform/Desktop.h"
#include "platform/Error.h"

#include <QAbstractButton>
#include <QCoreApplication>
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
            desktop.showError(window, QCoreApplication::translate("platform", "Unexpected error"));
        }
    } catch (...) {
        // Showing the error failed as well; there is nothing left to tell the user with.
    }
}

// Binds a button's click to a handler of a window or of a page inside one, run guarded. The
// error box belongs to the top-level window.
template<class Owner>
void connectClick(QAbstractButton* button, Desktop& desktop, Owner* owner, void (Owner::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, owner, [&desktop, owner, handler] {
        runGuarded(desktop, owner->window(), [owner, handler] { (owner->*handler)(); });
    });
}

} // namespace platform
