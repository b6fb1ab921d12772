/*
 * Converts bytes to text and back so that every byte survives. Valid UTF-8 sequences become their
 * characters, and every other byte becomes one unit of U+DC00 plus that byte. Encode turns each
 * such unit back into its byte and sends the runs between them through ordinary UTF-8.
 */
#include "services/Utf8Escaped.h"

namespace Utf8Escaped {

namespace {
// Length of the valid UTF-8 sequence at position, or 0 when the byte there starts none.
int SequenceLength(QByteArrayView bytes, qsizetype position, char32_t& codePoint) {
    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byteAt(position);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        // A stray continuation byte (0x80..0xBF) or a lead byte of 0xF8 or above starts no
        // sequence.
        return 0;
    }
    if (position + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byteAt(position + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Overlong forms are refused: C0 80 gives code point 0, which is below the minimum of 0x80, so
    // each of the two bytes is escaped on its own.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate)
        return 0;
    return length;
}
} // namespace

QString Decode(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        const int length = SequenceLength(bytes, i, codePoint);
        if (length == 0) {
            // Only bytes 0x80..0xFF reach this point, because every byte below 0x80 is a sequence
            // of one. Escapes therefore fall in U+DC80..U+DCFF; for example, a lone 0xE9 followed
            // by 'a' becomes U+DCE9.
            text.append(QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i]))));
            ++i;
            continue;
        }
        text.append(QStringView(QChar::fromUcs4(codePoint))); // a U+FEFF inside stays
        i += length;
    }
    return text;
}

QByteArray Encode(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) {
        if (end > runStart)
            bytes += QStringView(text).mid(runStart, end - runStart).toUtf8();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // A unit in that range that directly follows a high surrogate is the low half of a real
        // pair, so it stays in the UTF-8 run.
        const bool escapedByte = unit >= 0xDC80 && unit <= 0xDCFF &&
                                 (i == 0 || !QChar::isHighSurrogate(text.at(i - 1).unicode()));
        if (!escapedByte)
            continue;
        flushRun(i);
        bytes += char(unit - 0xDC00);
        runStart = i + 1;
    }
    flushRun(text.size());
    return bytes;
}

} // namespace Utf8Escaped
