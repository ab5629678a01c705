#include "platform/Text.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace platform {
namespace {

// Qt's codec gives the Unicode character of each of the 256 bytes; the reverse direction is a
// lookup in the same table, so a character either maps to its byte or to "?".
struct CodePage
{
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;

    CodePage()
    {
        QStringDecoder decoder("windows-1252");
        for (int byte = 0; byte < 256; ++byte) {
            const char raw = static_cast<char>(byte);
            const QString decoded = decoder.isValid() ? decoder.decode(QByteArrayView(&raw, 1))
                                                      : QString(QChar(byte));
            const char16_t unit = decoded.size() == 1 ? decoded.at(0).unicode() : char16_t(byte);
            toUnicode[byte] = unit;
            fromUnicode.insert(unit, raw);
        }
    }
};

const CodePage& codePage()
{
    static const CodePage table;
    return table;
}

} // namespace

std::string toWindows1252(const QString& text)
{
    const CodePage& table = codePage();
    std::string bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes += '?'; // one character outside the basic plane: one "?"
            ++i;
            continue;
        }
        const auto found = table.fromUnicode.constFind(c.unicode());
        bytes += found == table.fromUnicode.cend() ? '?' : found.value();
    }
    return bytes;
}

QString fromWindows1252(std::string_view bytes)
{
    const CodePage& table = codePage();
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(table.toUnicode[static_cast<unsigned char>(byte)]);
    return text;
}

} // namespace platform
