/*
 * Turns Enter into a click through event filters, which see a key press before the widget they
 * watch does. When the press is a plain Enter and the button to click is visible and enabled, the
 * filter clicks it and swallows the key; otherwise the key goes on to the widget as usual.
 */
#include "quorvin/DefaultButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace generator_ui {

namespace {

bool isPlainEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // The keypad's Enter carries KeypadModifier; only Shift, Ctrl and Alt (and Meta) disqualify.
    const Qt::KeyboardModifiers held = key->modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::NoModifier;
}

// Clicks `target` on a plain Enter in any widget it watches; a null target clicks the watched
// button itself.
class EnterClicks : public QObject
{
public:
    EnterClicks(QObject* owner, QAbstractButton* target)
        : QObject(owner)
        , target_(target)
    { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isPlainEnter(event))
            return QObject::eventFilter(watched, event);
        auto* button = target_ ? target_ : qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isVisible() || !button->isEnabled())
            return QObject::eventFilter(watched, event);
        button->click();
        // True ends the delivery, so neither the widget nor its parents handle this Enter a second
        // time.
        return true;
    }

private:
    QAbstractButton* target_;
};

} // namespace

void makeDefaultButton(QWidget* page, QAbstractButton* button)
{
    auto* toDefault = new EnterClicks(page, button);
    auto* toItself = new EnterClicks(page, nullptr);
    // The search covers children at every depth that exist now. Widgets of other kinds, such as a
    // multi-line text, get no filter and keep Enter for themselves.
    for (QWidget* child : page->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(child))
            child->installEventFilter(toItself);
        else if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)
            || qobject_cast<QCheckBox*>(child) || qobject_cast<QRadioButton*>(child))
            child->installEventFilter(toDefault);
    }
}

void pressOnEnter(QAbstractButton* button)
{
    // The button owns its filter, so both are deleted together.
    button->installEventFilter(new EnterClicks(button, nullptr));
}

} // namespace generator_ui
