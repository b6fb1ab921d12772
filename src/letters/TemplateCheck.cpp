/*
 * Checks a template's bytes before letters are made from it, and words the messages the user sees
 * about it. RequireRtfOrText asks TemplateBytes for the first byte it counts as foreign, and
 * throws one of two KError messages depending on whether the bytes are recognised as RTF. ReadFile
 * reads the file, checks it and uses its path as the name in the message. The three warning
 * functions feed one another: a document's plain text goes to EmptyTextWarning, which words an
 * empty result through NoTextWarning.
 */
#include "letters/TemplateCheck.h"

#include "rtf/RtfDocument.h"
#include "services/FileIO.h"
#include "services/KError.h"
#include "services/TemplateBytes.h"

namespace TemplateCheck {

void RequireRtfOrText(const QByteArray& bytes, const QString& reference) {
    const qsizetype at = TemplateBytes::FirstForeignByte(bytes);
    // A negative position means no foreign byte was found, so the bytes pass and nothing is
    // thrown.
    if (at < 0)
        return;
    // Bytes recognised as RTF are reported as damaged RTF rather than as a wrong format, naming
    // the byte and its position so the user knows to save it again.
    if (TemplateBytes::IsRtf(bytes))
        throw KError(QStringLiteral("Wzór pisma „%1” jest uszkodzonym plikiem RTF (bajt "
                                    "sterujący %2 na pozycji %3 w tekście). Zapisz go ponownie "
                                    "w edytorze tekstu.")
                         .arg(reference, TemplateBytes::ByteText(bytes, at), QString::number(at)));
    // One arg() call, so that a reference holding "%3" is not filled in itself.
    throw KError(QStringLiteral("Wzór pisma „%1” nie jest plikiem RTF ani tekstowym "
                                "(bajt %2 na pozycji %3).%4 Zapisz wzór w formacie RTF.")
                     .arg(reference, TemplateBytes::ByteText(bytes, at), QString::number(at),
                          TemplateBytes::KindHint(bytes)));
}

QByteArray ReadFile(const QString& path) {
    QByteArray bytes = FileIO::ReadAll(path);
    // The path serves as the template's name in any message thrown here.
    RequireRtfOrText(bytes, path);
    return bytes;
}

QString EmptyWarning(const RtfDocument& document, const QString& reference) {
    return EmptyTextWarning(document.PlainText(), reference);
}

QString EmptyTextWarning(const QString& text, const QString& reference) {
    // Text made only of blanks and line breaks counts as empty after trimmed(), so such a template
    // also gets the warning.
    if (!text.trimmed().isEmpty())
        return {};
    return NoTextWarning(reference);
}

QString NoTextWarning(const QString& reference) {
    return QStringLiteral("Uwaga: wzór pisma „%1” nie zawiera tekstu, więc pisma z niego będą "
                          "pustymi stronami.")
        .arg(reference);
}

} // namespace TemplateCheck
