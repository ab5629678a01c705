/*
 * Converts a page between its bytes and the text shown, by the kind of its PageEncoding. UTF-8,
 * UTF-16 and labelled encodings are decoded by Qt, the rest as Windows-1252. On the way back only
 * UTF-16 is encoded here; all other kinds go through inEncoding.
 */
#include "tessaly/PageText.h"

#include "platform/Text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace adpage {

QString pageText(std::string_view bytes, const PageEncoding& encoding)
{
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    switch (encoding.kind) {
    case PageEncoding::Kind::Utf8: {
        // Skips the byte-order mark; an invalid byte shows as U+FFFD.
        QStringDecoder decoder(QStringDecoder::Utf8);
        return decoder.decode(view);
    }
    case PageEncoding::Kind::OtherAscii: {
        QStringDecoder decoder(encoding.label.c_str());
        // A decoder made from a label Qt does not know is invalid; the break then leads to the
        // Windows-1252 reading below.
        if (decoder.isValid())
            return decoder.decode(view);
        break;
    }
    case PageEncoding::Kind::Utf16LE:
    case PageEncoding::Kind::Utf16BE: {
        // Skips the byte-order mark.
        QStringDecoder decoder(encoding.kind == PageEncoding::Kind::Utf16LE
                ? QStringDecoder::Utf16LE
                : QStringDecoder::Utf16BE);
        return decoder.decode(view);
    }
    case PageEncoding::Kind::Windows1252:
    case PageEncoding::Kind::Replacement: // shown as written, for the seller to mend
        break;
    }
    return platform::fromWindows1252(bytes);
}

std::string pageBytes(const QString& text, const PageEncoding& encoding)
{
    if (encoding.kind == PageEncoding::Kind::Utf16LE
        || encoding.kind == PageEncoding::Kind::Utf16BE) {
        QStringEncoder encoder(encoding.kind == PageEncoding::Kind::Utf16LE
                ? QStringEncoder::Utf16LE
                : QStringEncoder::Utf16BE,
            QStringEncoder::Flag::WriteBom);
        const QByteArray bytes = encoder.encode(text);
        // The size is passed because UTF-16 bytes contain zeros: "A" in little-endian is FF FE 41
        // 00 with its mark, and a copy by pointer alone would stop before the 00.
        return std::string(bytes.constData(), std::size_t(bytes.size()));
    }
    const QByteArray utf8 = text.toUtf8();
    return inEncoding(std::string_view(utf8.constData(), std::size_t(utf8.size())), encoding);
}

} // namespace adpage
