/*
 * Sends a platform::Error through platform::connectClick and a std::runtime_error through
 * platform::runGuarded, with a FakeDesktop recording each error shown so that its text and parent
 * can be checked.
 */
#include "platform/HandlerGuard.h"
#include "tests/fakes/FakeDesktop.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct Window : QWidget
{
    std::vector<int> steps;
    void twoSteps()
    {
        steps.push_back(1);
        throw platform::Error("Cannot create file /x/y.cvn", "No such file or directory");
        steps.push_back(2);
    }
};

} // namespace

TEST(HandlerGuard, AnErrorEndsTheHandlerAndIsShownWithItsMessageOnly)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QApplication app(argc, argv);

    FakeDesktop desktop;
    Window window;
    // Declared after its parent, so it is destroyed first and the window never deletes a stack
    // object.
    QPushButton button(&window);
    platform::connectClick(&button, desktop, &window, &Window::twoSteps);

    button.click();
    button.click(); // the program goes on: the button still works
    // The throw leaves twoSteps before 2 is pushed, so two clicks give {1, 1}.
    EXPECT_EQ(window.steps, (std::vector<int>{1, 1}));
    const auto errors = desktop.callsOf("showError");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].args, QStringList{"Cannot create file /x/y.cvn"});
    EXPECT_EQ(errors[0].parent, &window);

    platform::runGuarded(desktop, &window, [] { throw std::runtime_error("plain"); });
    EXPECT_EQ(desktop.calls.back().args, QStringList{"plain"});
}
