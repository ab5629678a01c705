/*
 * Polls from a timer on the application until a modal window comes up, then hands it to a step
 * that answers whether it was the wanted one. A refused window leaves the polling running and uses
 * up a poll like any other, and after 500 of them the test fails.
 */
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int PollMilliseconds = 20;
constexpr int GiveUpAfterPolls = 500; // ten seconds

void closeEveryModalWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->reject();
    }
    for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i)
        QApplication::activeModalWidget()->close();
}

} // namespace

void whenModalOfKind(std::function<bool(QWidget*)> step)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, step = std::move(step), polls = 0]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the step runs, since a step that spins the event loop would otherwise
            // be offered the same window again.
            timer->stop();
            if (step(modal)) {
                timer->deleteLater();
                return;
            }
            timer->start();
        }
        if (++polls < GiveUpAfterPolls)
            return;
        timer->stop();
        timer->deleteLater();
        ADD_FAILURE() << "the modal window waited for did not come up";
        closeEveryModalWindow();
    });
    timer->start(PollMilliseconds);
}

void whenModal(std::function<void(QWidget*)> step)
{
    whenModalOfKind([step = std::move(step)](QWidget* modal) {
        step(modal);
        return true;
    });
}
