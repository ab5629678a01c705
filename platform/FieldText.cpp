/*
 * Rewrites text on its way into edit fields. One-line fields get a FieldRule validator, which
 * applies a rule function to each change and notes the characters lost; replacedCharacters reads
 * those notes back through the field's validator. The multi-line editor instead converts typed,
 * composed and pasted text in its event handlers and passes a changed copy to QPlainTextEdit.
 */
#include "platform/FieldText.h"

#include "platform/Text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

namespace platform {
namespace {

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString withLineBreaksAsBlanks(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // "a\r\nb" gives "a b", while "a\n\rb" holds two breaks and gives two blanks.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // CR LF is one line break: its LF becomes the blank
        line += isLineBreak(c) ? QChar(u' ') : c;
    }
    return line;
}

// Applies a field's rule to every change; the cursor keeps its place in the changed text.
class FieldRule : public QValidator
{
public:
    FieldRule(QString (*rule)(const QString&), QObject* parent)
        : QValidator(parent)
        , rule_(rule)
    { }

    State validate(QString& input, int& pos) const override
    {
        const QString held = rule_(input);
        if (held != input) {
            noteReplaced(input);
            // The cursor goes to the converted length of what stood before it: at 3 in "a\r\nb",
            // "a\r\n" becomes "a " and the cursor moves to 2. This needs the old input, which is
            // therefore overwritten last.
            pos = int(rule_(input.left(pos)).size());
            input = held;
        }
        return Acceptable;
    }

    const QStringList& replaced() const { return replaced_; }

private:
    // Each character of the input that the rule turns into "?".
    void noteReplaced(const QString& input) const
    {
        for (qsizetype i = 0; i < input.size(); ++i) {
            // A surrogate pair is tested and listed as one character, not as two halves.
            const qsizetype length = input.at(i).isHighSurrogate() && i + 1 < input.size() ? 2 : 1;
            const QString character = input.mid(i, length);
            i += length - 1;
            if (character != QStringLiteral("?") && rule_(character) == QStringLiteral("?")
                && !replaced_.contains(character))
                replaced_ << character;
        }
    }

    QString (*rule_)(const QString&);
    mutable QStringList replaced_; // validate() is const: what it replaced is noted on the side
};

} // namespace

QString windows1252Line(const QString& text)
{
    // Breaks become blanks first: U+2028 is not in the code page and would otherwise end up as
    // "?".
    return fromWindows1252(toWindows1252(withLineBreaksAsBlanks(text)));
}

QString singleLine(const QString& text)
{
    return withLineBreaksAsBlanks(text);
}

QString windows1252Text(const QString& text)
{
    // The plain text field keeps its line breaks as paragraph separators; they are not page
    // text to be replaced, only the characters between them are.
    QString held;
    held.reserve(text.size());
    qsizetype start = 0;
    // Runs one step past the end, so that the text after the last break is converted too: "a\nb"
    // converts "a" at 1 and "b" at 3.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineBreak(text.at(i))) {
            held += fromWindows1252(toWindows1252(text.mid(start, i - start)));
            if (i < text.size())
                held += text.at(i);
            start = i + 1;
        }
    }
    return held;
}

void keepWindows1252Line(QLineEdit& field)
{
    // setValidator does not take ownership; the field, as parent, deletes the rule.
    field.setValidator(new FieldRule(&windows1252Line, &field));
    field.setText(windows1252Line(field.text()));
}

QStringList replacedCharacters(const QLineEdit& field)
{
    const auto* rule = dynamic_cast<const FieldRule*>(field.validator());
    // The list keeps its entries when text is deleted, so a field without "?" is answered here.
    if (!rule || !field.text().contains(QLatin1Char('?')))
        return {};
    return rule->replaced();
}

void keepSingleLine(QLineEdit& field)
{
    field.setValidator(new FieldRule(&singleLine, &field));
    field.setText(singleLine(field.text()));
}

void Windows1252TextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString held = windows1252Text(event->text());
    if (held == event->text())
        return QPlainTextEdit::keyPressEvent(event);
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), held, event->isAutoRepeat(),
        ushort(event->count()));
    QPlainTextEdit::keyPressEvent(&changed);
    // The base class marks the copy; without this, a key it ignored would look handled and not
    // reach the parent widget.
    event->setAccepted(changed.isAccepted());
}

void Windows1252TextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString held = windows1252Text(event->commitString());
    if (held == event->commitString())
        return QPlainTextEdit::inputMethodEvent(event);
    // Text still being composed passes unchanged; only the committed text is converted.
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(held, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

void Windows1252TextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    QMimeData held;
    // Only plain text is handed on; other formats in the source, such as HTML, are left out.
    held.setText(windows1252Text(source->text()));
    QPlainTextEdit::insertFromMimeData(&held);
}

} // namespace platform
