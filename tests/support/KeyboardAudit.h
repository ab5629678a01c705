#pragma once

// Helpers for driving a window with the keyboard alone and hearing it as a screen reader does:
// the focus chain as Tab walks it, and each control's accessible name and role.

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QRadioButton>
#include <QSet>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The name a screen reader says for the widget: its accessible name, or what Qt derives from
// its caption or its buddy label.
inline QString spokenName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

inline QAccessible::Role spokenRole(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

// Activates the window and waits until it has the keyboard.
inline bool activate(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Presses Tab from `start` until the focus comes back to it, and returns every widget that had
// the focus on the way, `start` first. Stops early (and returns what it saw, with a null entry
// at the end) when Tab leaves the focus where it was or the walk does not come back.
inline std::vector<QWidget*> focusChain(QWidget* start, int limit = 200)
{
    start->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> chain{QApplication::focusWidget()};
    for (int i = 0; i < limit; ++i) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        QWidget* after = QApplication::focusWidget();
        if (after == chain.front())
            return chain;
        if (!after || after == before)
            break;
        chain.push_back(after);
    }
    chain.push_back(nullptr);
    return chain;
}

// Presses Tab (from wherever the focus is in the window) until `target` has the focus, as a
// keyboard user reaches a control. False when a whole round of Tab never reaches it.
inline bool tabTo(QWidget* target, int limit = 200)
{
    for (int i = 0; i < limit; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == target || (focus && focus->focusProxy() == target)
            || (target->focusProxy() && focus == target->focusProxy()))
            return true;
        if (!focus)
            return false;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return false;
}

// Tab stops once in a group of radio buttons, on the chosen one; the arrow keys move among the
// group's buttons (and choose them). Returns every widget the four arrow keys reach from
// `start`, again and again, `start` first.
inline std::vector<QWidget*> arrowReach(QWidget* start)
{
    std::vector<QWidget*> reached{start};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            reached[i]->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(reached[i], key);
            QWidget* focus = QApplication::focusWidget();
            if (focus && std::find(reached.begin(), reached.end(), focus) == reached.end())
                reached.push_back(focus);
        }
    }
    return reached;
}

// The focus chain from `start` with, at each radio button, the rest of its group as the arrow
// keys reach it.
inline std::vector<QWidget*> keyboardReach(QWidget* start)
{
    std::vector<QWidget*> chain = focusChain(start);
    if (!chain.back())
        return chain;
    std::vector<QWidget*> all = chain;
    for (QWidget* stop : chain) {
        if (!qobject_cast<QRadioButton*>(stop))
            continue;
        for (QWidget* other : arrowReach(stop))
            if (std::find(all.begin(), all.end(), other) == all.end())
                all.push_back(other);
    }
    return all;
}

// Checks the focus stops of one window: each has a name, and no two share one.
inline void expectNamedAndUnique(const std::string& window, const std::vector<QWidget*>& stops)
{
    QMap<QString, QString> owners; // name -> object name
    QSet<QWidget*> seen;
    for (QWidget* stop : stops) {
        if (seen.contains(stop))
            continue; // a stop reached from two pages
        seen.insert(stop);
        const QString name = spokenName(stop);
        const std::string who = window + ": " + stop->metaObject()->className() + " "
            + stop->objectName().toStdString();
        EXPECT_FALSE(name.trimmed().isEmpty()) << who << " has no name";
        EXPECT_FALSE(owners.contains(name)) << who << " and " << owners.value(name).toStdString()
                                            << " are both called \"" << name.toStdString() << "\"";
        owners.insert(name, stop->objectName());
    }
}

// Brings the page to the front as a keyboard user does: Tab to the page tabs, then the arrow
// keys.
inline void showPageByKeys(QTabWidget* pages, int page)
{
    ASSERT_TRUE(tabTo(pages->tabBar()));
    for (int i = 0; i < pages->count() && pages->currentIndex() != page; ++i)
        QTest::keyClick(
            pages->tabBar(), pages->currentIndex() < page ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(pages->currentIndex(), page);
}
