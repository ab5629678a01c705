/*
 * Reads and drives the running program's widgets by object name, as plain text and simple actions.
 * The functions walk QApplication's top-level windows afresh on each call and keep no state
 * between calls. describeVisibleWindows() takes each control's text from valueOf() and flattens it
 * with oneLine(); the other two act on the first match and return whether they found one.
 */
#include "platform/WindowDescription.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include <optional>

namespace platform {

namespace {

// One line of text: line breaks shown as "\n", so that each control stays on its own line.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// An empty text is still a value and gives the line "name: "; nullopt, for kinds of widget not
// tried here, gives no line.
std::optional<QString> valueOf(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
        return tabs->tabText(tabs->currentIndex());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return text->toPlainText();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return text->toPlainText();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // A checkable push button counts here too: it reports its state, not its caption.
        if (button->isCheckable())
            return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return std::nullopt;
}

} // namespace

QString describeVisibleWindows()
{
    QString description;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        description += QStringLiteral("window: %1\n").arg(window->windowTitle());
        if (const auto* box = qobject_cast<const QMessageBox*>(window))
            description += QStringLiteral("message: %1\n").arg(oneLine(box->text()));
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || !widget->isVisible())
                continue;
            // One arg() call fills both places, so a "%2" inside the object name is not itself
            // replaced by the value.
            if (const std::optional<QString> value = valueOf(widget))
                description
                    += QStringLiteral("%1: %2\n").arg(widget->objectName(), oneLine(*value));
        }
    }
    return description;
}

bool pressVisibleButton(const QString& objectName)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>(objectName)) {
            // Several buttons may share the name: hidden or disabled ones are passed over.
            if (button->isVisible() && button->isEnabled()) {
                // The button's handlers run before click() returns and may delete widgets, so the
                // lists are not touched again afterwards.
                button->click();
                return true;
            }
        }
    }
    return false;
}

bool setField(const QString& objectName, const QString& text)
{
    // Hidden windows are searched too, and setText() also fills a read-only field.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* field = window->findChild<QLineEdit*>(objectName)) {
            field->setText(text);
            return true;
        }
    }
    return false;
}

} // namespace platform
