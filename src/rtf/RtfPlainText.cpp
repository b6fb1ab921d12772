/*
 * Turns plain text into a small Windows-1250 RTF document, and reads text files as UTF-8 when they
 * are valid UTF-8 and as Windows-1250 otherwise.
 */
#include "rtf/RtfPlainText.h"

#include "rtf/RtfCodePageTable.h"
#include "rtf/RtfValueEncoder.h"
#include "services/CodePage.h"

#include <QStringList>

QByteArray RtfPlainText::ToRtf(const QString& text) {
    QString normalized = text;
    // CRLF is replaced before lone CR so that each Windows line end yields one newline, not two.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    // A final line end is dropped so that split() yields no empty last paragraph.
    if (normalized.endsWith(u'\n'))
        normalized.chop(1);
    const RtfCodePageTable& codePage = RtfCodePageTable::Of(CodePage::kWindows1250);
    QByteArray out = Header() + "\\pard\\plain\\f0\\fs24 ";
    const QStringList lines = normalized.split(u'\n');
    for (const QString& line : lines) {
        // Encoded against the Windows-1250 table that Header() declares with \ansicpg1250.
        out += RtfValueEncoder::Encode(line, 1, &codePage);
        out += "\\par\r\n";
    }
    out += '}';
    return out;
}

QByteArray RtfPlainText::Header() {
    return QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1"
                             "{\\fonttbl{\\f0\\fswiss\\fcharset238 Calibri;}}\r\n");
}

QString RtfPlainText::DecodeFile(const QByteArray& bytes) {
    QByteArray content = bytes;
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    // Validity is tested first because any bytes decode as Windows-1250.
    if (CodePage::IsValidUtf8(content))
        return QString::fromUtf8(content);
    return CodePage::Decode(content, CodePage::kWindows1250);
}
