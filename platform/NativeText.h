#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <string>
#include <string_view>

// Text of the system's own: file names and the command line's arguments, which are bytes, as
// UTF-8 mostly but not always (a name made on another system, a copied disk), and how such text
// is shown on a terminal.
namespace platform {

// The bytes as text, UTF-8 decoded; a byte that is not part of valid UTF-8 stands for itself, as
// a lone surrogate (U+DC80 to U+DCFF) that nativeBytes turns back into that byte. So a name read
// from the system goes back to it unchanged, where decoding would make two names one.
QString fromNativeBytes(QByteArrayView bytes);

// The text as the system's bytes: UTF-8, with the bytes that fromNativeBytes kept given back.
// For a name typed in a field, exactly what QFile::encodeName gives.
QByteArray nativeBytes(const QString& text);

// The bytes as a terminal should show them in a message: control characters (C0, DEL, C1), which
// could move the cursor, change the title or hide text, and bytes that are not UTF-8 are written
// as escapes ("\x1B", "\u009B", "\xFD"); everything else stays.
std::string shownText(std::string_view bytes);
std::string shownText(const QString& text);

} // namespace platform
