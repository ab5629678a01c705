/*
 * Carries bytes that may not be valid UTF-8 through QString and back, and makes text fit to
 * display. fromNativeBytes() keeps each invalid byte as a lone low surrogate, which valid UTF-8
 * never yields, so nativeBytes() can restore the same byte. shownText() works on bytes and escapes
 * control characters and invalid bytes; its QString overload converts with nativeBytes() first.
 */
#include "platform/NativeText.h"

#include <cstdio>

namespace platform {
namespace {

constexpr char16_t EscapedBytes = 0xDC00; // U+DC80 stands for the byte 0x80, and so on

// The length of the valid UTF-8 sequence at the start of `bytes`; 0 when it starts with none.
qsizetype sequenceLength(QByteArrayView bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The lead byte only proposes a length; 0x80 to 0xC1 and 0xF5 upwards start no sequence.
    // isValidUtf8() then rejects bad continuations and overlong forms such as E0 80 80.
    const qsizetype length = lead < 0x80 ? 1
        : lead >= 0xC2 && lead <= 0xDF   ? 2
        : lead >= 0xE0 && lead <= 0xEF   ? 3
        : lead >= 0xF0 && lead <= 0xF4   ? 4
                                         : 0;
    if (length == 0 || length > bytes.size() || !bytes.first(length).isValidUtf8())
        return 0;
    return length;
}

std::string escape(const char* format, unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

QString fromNativeBytes(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        const qsizetype length = sequenceLength(bytes);
        // Only one byte is consumed, so decoding resumes at the next: 61 FF 62 becomes "a",
        // U+DCFF, "b".
        if (length == 0) {
            text += QChar(char16_t(EscapedBytes + static_cast<unsigned char>(bytes.front())));
            bytes = bytes.sliced(1);
        } else {
            text += QString::fromUtf8(bytes.first(length));
            bytes = bytes.sliced(length);
        }
    }
    return text;
}

QByteArray nativeBytes(const QString& text)
{
    QByteArray bytes;
    qsizetype plainFrom = 0; // the start of the text not yet converted
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A low surrogate after a high one is half of a real character and must stay: U+1F480 is
        // the pair D83D DC80, not an escaped 0x80.
        const bool escapedByte = c >= EscapedBytes + 0x80 && c <= EscapedBytes + 0xFF
            && (i == 0 || !text.at(i - 1).isHighSurrogate());
        if (!escapedByte)
            continue;
        bytes += QStringView(text).sliced(plainFrom, i - plainFrom).toUtf8();
        bytes += char(c - EscapedBytes);
        plainFrom = i + 1;
    }
    // Still 0 only when no escaped byte was found, as each one moves it to at least 1.
    if (plainFrom == 0)
        return text.toUtf8();
    return bytes + QStringView(text).sliced(plainFrom).toUtf8();
}

std::string shownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    QByteArrayView bytes(text.data(), qsizetype(text.size()));
    while (!bytes.isEmpty()) {
        const qsizetype length = sequenceLength(bytes);
        const auto lead = static_cast<unsigned char>(bytes.front());
        const auto second = length == 2 ? static_cast<unsigned char>(bytes[1]) : 0;
        // Line breaks and tabs are escaped as well, 0x0A as \x0A. A backslash stays as it is, so
        // the result is for reading, not for converting back.
        if (length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F))) {
            shown += escape("\\x%02X", lead);
            bytes = bytes.sliced(1);
            continue;
        }
        if (lead == 0xC2 && second < 0xA0) { // U+0080 to U+009F
            shown += escape("\\u%04X", second);
        } else {
            shown.append(bytes.data(), std::size_t(length));
        }
        bytes = bytes.sliced(length);
    }
    return shown;
}

std::string shownText(const QString& text)
{
    const QByteArray bytes = nativeBytes(text);
    return shownText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace platform
