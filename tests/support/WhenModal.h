#pragma once

#include <QWidget>

#include <functional>

// The core of both: `step` is offered each modal window that comes up and answers whether it
// was the one it waited for.
void whenModalOfKind(std::function<bool(QWidget*)> step);

// Runs `step` on the next modal window of the kind asked for once it is up, from the event loop
// that the modal showing runs. Should none come up within ten seconds, the test fails and every
// modal window is closed, so that a test cannot hang.
void whenModal(std::function<void(QWidget*)> step);

template<class Dialog> void whenModal(std::function<void(Dialog*)> step)
{
    whenModalOfKind([step = std::move(step)](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog)
            step(dialog);
        return dialog != nullptr;
    });
}
