#pragma once

// The table window of either program, with the keyboard alone and as a screen reader hears it.

#include "batch/TableWindow.h"
#include "tests/support/KeyboardAudit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// With a table open and a folder chosen (so that "Make …" can start), Tab walks round the
// window through every control a seller works (and the program's own, `ownStops`), each with a
// name of its own; the progress bar is named too; Escape closes the window while no batch runs.
inline void expectTableWindowByKeyboard(
    batch::TableWindow& window, const std::vector<QWidget*>& ownStops)
{
    const std::string title = window.windowTitle().toStdString();
    // The window itself must have the keyboard, not only share its owner's activation.
    window.show();
    window.windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.windowHandle())) << title;
    ASSERT_TRUE(window.StartButton->isEnabled()) << title << ": not ready to start";
    const std::vector<QWidget*> chain = focusChain(window.TableEdit);
    std::string walked;
    for (QWidget* stop : chain)
        walked += (stop ? stop->objectName().toStdString() : std::string("(none)")) + " ";
    ASSERT_TRUE(chain.back()) << "Tab does not come round in " << title << ": " << walked;
    expectNamedAndUnique(title, chain);
    std::vector<QWidget*> mustReach
        = {window.TableEdit, window.TableButton, window.RowsView, window.FaultList,
            window.FolderEdit, window.FolderButton, window.StartButton, window.CloseButton};
    mustReach.insert(mustReach.end(), ownStops.begin(), ownStops.end());
    for (QWidget* control : mustReach)
        EXPECT_NE(std::find(chain.begin(), chain.end(), control), chain.end())
            << title << ": Tab never reaches " << control->objectName().toStdString();
    // The program's own controls stand above the table's row, and Tab comes to them before it,
    // right after the window's last button.
    if (!ownStops.empty()) {
        const auto close = std::find(chain.begin(), chain.end(), window.CloseButton);
        ASSERT_NE(close, chain.end());
        const std::vector<QWidget*> next(close + 1, chain.end());
        EXPECT_TRUE(std::equal(ownStops.begin(), ownStops.end(), next.begin(), next.end()))
            << title << ": " << walked;
    }
    EXPECT_FALSE(spokenName(window.Progress).isEmpty());

    QTest::keyClick(window.FolderEdit, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << title << ": Escape does not close it";
}
