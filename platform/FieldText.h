#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

class QLineEdit;

namespace platform {

// What a field of page text shows is what will be used: the programs keep 8-bit Windows-1252
// text, so a character that code page cannot hold is replaced by "?" as soon as it is typed,
// pasted or set, not silently later in the markup or the file. A one-line field holds one line:
// each line break in what is pasted into it (CR LF, CR, LF, or a Unicode line or paragraph
// separator) becomes one blank.

// The text as a one-line field of page text holds it.
QString windows1252Line(const QString& text);
// The text as a one-line field of a file path holds it: one line, every character kept (a path is
// a file name, not page text).
QString singleLine(const QString& text);
// The text as a multi-line field of page text holds it: line breaks stay.
QString windows1252Text(const QString& text);

// Makes the field hold what windows1252Line or singleLine give, for every edit.
void keepWindows1252Line(QLineEdit& field);
void keepSingleLine(QLineEdit& field);

// The characters that a field kept by keepWindows1252Line replaced by "?", each once, in the
// order they came; none once the field holds no "?" any more. So that the window can say which
// character was lost instead of leaving a silent "?".
QStringList replacedCharacters(const QLineEdit& field);

// A multi-line field of page text: what is typed, pasted or dropped into it is changed by
// windows1252Text before it goes in, so one undo takes back the whole insertion.
class Windows1252TextEdit : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace platform
