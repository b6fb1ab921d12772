#include "services/TemplateBytes.h"

#include <QByteArrayView>

#include <algorithm>

namespace TemplateBytes {

namespace {
bool AllowedInText(const QByteArray& bytes, qsizetype at) {
    const auto byte = static_cast<unsigned char>(bytes.at(at));
    if (byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\f' || byte == '\r')
        return true;
    return byte == 0x1A && at == bytes.size() - 1;
}
} // namespace

bool IsRtf(const QByteArray& bytes) {
    return bytes.startsWith("{\\rtf");
}

namespace {
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The position after the control word at "\" + letters, with its parameter and delimiting
// space; after the data too when it is \bin, which carries bytes of any value.
qsizetype AfterControlWord(const QByteArray& bytes, qsizetype at) {
    const qsizetype size = bytes.size();
    qsizetype end = at + 1;
    while (end < size && IsLetter(bytes[end]))
        ++end;
    const bool isBin = QByteArrayView(bytes).sliced(at + 1, end - at - 1) == "bin";
    const bool negative = end < size && bytes[end] == '-';
    if (negative)
        ++end;
    qint64 parameter = 0;
    bool hasParameter = false;
    while (end < size && IsDigit(bytes[end])) {
        parameter = std::min<qint64>(parameter * 10 + (bytes[end] - '0'), size);
        hasParameter = true;
        ++end;
    }
    if (end < size && bytes[end] == ' ')
        ++end;
    if (isBin && hasParameter && !negative)
        end = qsizetype(std::min<qint64>(end + parameter, size));
    return end;
}

// RTF text holds no control characters but line ends and tabs, except in \bin data; what
// follows the document's closing brace is not read (writers in C often end it with a NUL).
qsizetype FirstForeignRtfByte(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    qsizetype depth = 0;
    qsizetype at = 0;
    while (at < size) {
        const char c = bytes[at];
        if (c == '\\') {
            at = at + 1 < size && IsLetter(bytes[at + 1]) ? AfterControlWord(bytes, at) : at + 2;
            continue;
        }
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth <= 0)
                return -1;
        } else if (!AllowedInText(bytes, at)) {
            return at;
        }
        ++at;
    }
    return -1;
}
} // namespace

qsizetype FirstForeignByte(const QByteArray& bytes) {
    if (IsRtf(bytes))
        return FirstForeignRtfByte(bytes);
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (!AllowedInText(bytes, at))
            return at;
    }
    return -1;
}

QString ByteText(const QByteArray& bytes, qsizetype at) {
    return QStringLiteral("0x") + QString::number(static_cast<unsigned char>(bytes.at(at)), 16)
                                      .toUpper()
                                      .rightJustified(2, u'0');
}

QString KindHint(const QByteArray& bytes) {
    if (bytes.startsWith("PK\x03\x04"))
        return QStringLiteral(" To archiwum ZIP, na przykład dokument DOCX lub ODT.");
    if (bytes.startsWith("%PDF"))
        return QStringLiteral(" To dokument PDF.");
    if (bytes.startsWith("\xD0\xCF\x11\xE0"))
        return QStringLiteral(" To dokument Word w starym formacie DOC.");
    return {};
}

} // namespace TemplateBytes
