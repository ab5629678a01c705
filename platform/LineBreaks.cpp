#include "platform/LineBreaks.h"

#include <QTextDocument>

namespace platform {

QString typedTextWithCrLf(const QTextDocument& document)
{
    // toPlainText() would turn no-break spaces into blanks; the raw text keeps them.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

QString selectionWithCrLf(QString selectedText)
{
    selectedText.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return selectedText;
}

} // namespace platform
