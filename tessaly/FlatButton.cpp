/*
 * Sets up a flat tool button that Tab or a click can focus, leaving keys that clickOnEnter
 * declines to QToolButton.
 */
#include "tessaly/FlatButton.h"

#include "tessaly/EnterClicks.h"

#include <QKeyEvent>

namespace adpage {

FlatButton::FlatButton(const QString& caption, QWidget* parent)
    : QToolButton(parent)
{
    setText(caption);
    setAutoRaise(true);
    setFocusPolicy(Qt::StrongFocus);
}

void FlatButton::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(*this, event))
        QToolButton::keyPressEvent(event);
}

} // namespace adpage
