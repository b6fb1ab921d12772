#include "services/TemplateBytes.h"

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

qsizetype FirstForeignByte(const QByteArray& bytes) {
    if (IsRtf(bytes))
        return -1; // RTF may carry binary data of its own (\bin)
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
