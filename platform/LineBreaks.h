#pragma once

#include <QString>

class QTextDocument;

namespace platform {

// A text box hands out its line breaks as Unicode separators; the programs' texts break their
// lines with CR LF. Which separators are breaks depends on where the text came from.

// What a person typed into a multi-line box: every break they made, Enter (a paragraph
// separator) or Shift+Enter (a line separator), becomes CR LF. No-break spaces stay as typed.
QString typedTextWithCrLf(const QTextDocument& document);

// A selection copied out of a box that shows a page's source: the box's own line breaks
// (paragraph separators) become CR LF, as the page has them; a line separator is a character of
// the page's text and stays.
QString selectionWithCrLf(QString selectedText);

} // namespace platform
