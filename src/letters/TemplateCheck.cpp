#include "letters/TemplateCheck.h"

#include "rtf/RtfDocument.h"
#include "services/FileIO.h"
#include "services/KError.h"

namespace TemplateCheck {

namespace {
// Control characters a text file may hold: tab, line feed, form feed, carriage return, and
// the end-of-file mark of old DOS editors as the last byte.
bool AllowedInText(const QByteArray& bytes, qsizetype at) {
    const auto byte = static_cast<unsigned char>(bytes.at(at));
    if (byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\f' || byte == '\r')
        return true;
    return byte == 0x1A && at == bytes.size() - 1;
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
} // namespace

void RequireRtfOrText(const QByteArray& bytes, const QString& reference) {
    if (RtfDocument::LooksLikeRtf(bytes))
        return; // RTF may carry binary data of its own (\bin), which the engine keeps
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (AllowedInText(bytes, at))
            continue;
        throw KError(
            QStringLiteral("Wzór pisma „%1” nie jest plikiem RTF ani tekstowym "
                           "(bajt 0x%2 na pozycji %3).%4 Zapisz wzór w formacie RTF.")
                .arg(reference, QString::number(static_cast<unsigned char>(bytes.at(at)), 16)
                                    .toUpper()
                                    .rightJustified(2, u'0'))
                .arg(at)
                .arg(KindHint(bytes)));
    }
}

QByteArray ReadFile(const QString& path) {
    QByteArray bytes = FileIO::ReadAll(path);
    RequireRtfOrText(bytes, path);
    return bytes;
}

QString EmptyWarning(const RtfDocument& document, const QString& reference) {
    if (!document.PlainText().trimmed().isEmpty())
        return {};
    return QStringLiteral("Uwaga: wzór pisma „%1” nie zawiera tekstu, więc pisma z niego będą "
                          "pustymi stronami.")
        .arg(reference);
}

} // namespace TemplateCheck
