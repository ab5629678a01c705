#pragma once

#include <QAbstractButton>
#include <QKeyEvent>

namespace adpage {

// A focused button of the window also answers Enter and Return, not only the space bar: clicks
// the button and gives true for those keys (not when held down), false for any other.
inline bool clickOnEnter(QAbstractButton& button, const QKeyEvent* event)
{
    if (event->isAutoRepeat() || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return false;
    button.click();
    return true;
}

} // namespace adpage
