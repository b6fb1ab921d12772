/*
 * Converts between QString and named 8-bit code pages using Qt's QStringDecoder and
 * QStringEncoder. Two tables turn Windows code page numbers and RTF \fcharset values into names
 * these classes accept, and callers get nullptr for any value not listed. TryEncode accepts a
 * result only when it decodes back to the same text. ToSystem8Bit picks the log encoding by
 * platform.
 */
#include "services/CodePage.h"

#include "services/KError.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace CodePage {

QString Decode(const QByteArray& bytes, const char* codePage) {
    // The decoder is invalid only when Qt does not know the name; bytes that are invalid in the
    // page are replaced during decoding rather than causing a throw.
    QStringDecoder decoder(codePage);
    if (!decoder.isValid())
        throw KError(QStringLiteral("Nieznana strona kodowa: %1").arg(QLatin1String(codePage)));
    return decoder.decode(bytes);
}

// On any false return, out keeps its previous content.
bool TryEncode(const QString& text, const char* codePage, QByteArray& out) {
    QStringEncoder encoder(codePage);
    if (!encoder.isValid())
        return false;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return false;
    // The encoder writes a substitute byte for a missing character without an error, so
    // only a round trip proves that every character has its byte.
    QStringDecoder decoder(codePage);
    // For example, a character with no byte comes back as the substitute character, so the decoded
    // text differs and the call returns false.
    if (decoder.decode(bytes) != text)
        return false;
    out = std::move(bytes);
    return true;
}

const char* NameOfWindowsCodePage(int number) {
    switch (number) {
    case 874:
        return "windows-874";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 1250:
        return "windows-1250";
    case 1251:
        return "windows-1251";
    case 1252:
        return "windows-1252";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 852:
        return "IBM852";
    case 10000:
        return "macintosh";
    case 28591:
        return "ISO-8859-1";
    case 28592:
        return "ISO-8859-2";
    case 65001:
        return "UTF-8";
    default:
        return nullptr;
    }
}

const char* NameOfCharset(int fcharset) {
    switch (fcharset) {
    case 0:
        return "windows-1252";
    case 77:
        return "macintosh";
    case 128:
        return "Shift_JIS";
    case 129:
        return "windows-949";
    case 134:
        return "GBK";
    case 136:
        return "Big5";
    case 161:
        return "windows-1253";
    case 162:
        return "windows-1254";
    case 163:
        return "windows-1258";
    case 177:
        return "windows-1255";
    case 178:
        return "windows-1256";
    case 186:
        return "windows-1257";
    case 204:
        return "windows-1251";
    case 222:
        return "windows-874";
    case 238:
        return "windows-1250";
    case 255:
        return "IBM437";
    default:
        return nullptr;
    }
}

bool IsValidUtf8(const QByteArray& bytes) {
    // The Stateless flag makes a multibyte sequence cut off at the end count as an error, instead
    // of being kept for a later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() only converts when its result is taken: without that no error is ever seen.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QByteArray ToSystem8Bit(const QString& text) {
#ifdef Q_OS_WIN
    QByteArray bytes;
    // The exact encoding is tried first; the fallback writes substitute bytes for characters with
    // no byte, so the log still gets a line.
    if (TryEncode(text, kWindows1250, bytes))
        return bytes;
    return QStringEncoder(kWindows1250).encode(text);
#else
    return text.toUtf8();
#endif
}

} // namespace CodePage
