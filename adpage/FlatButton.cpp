/*
 * Gives a tool button keyboard focus and lets Return or Enter click it.
 */
#include "adpage/FlatButton.h"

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
    // A held key clicks once; its repeats go to QToolButton.
    if (!event->isAutoRepeat()
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

} // namespace adpage
