#pragma once

#include <QByteArray>
#include <QString>

// What kind of file a template's bytes are. A template is RTF or plain text (UTF-8 or
// Windows-1250); anything else (a Word .docx, which is a zip archive, a PDF, a picture) would be
// read as text and show or print as garbage. The letter run and the template editor ask the
// same questions.
namespace TemplateBytes {

// Whether the bytes are RTF: they begin with the RTF group, as every writer of RTF makes them.
bool IsRtf(const QByteArray& bytes);

// The position of the first byte that no text template holds (a control character other than
// tab, line feed, form feed and carriage return, or the end-of-file mark of old DOS editors
// anywhere but last); in RTF the same outside \bin data and before the closing brace. -1 when
// the bytes are sound RTF or text.
qsizetype FirstForeignByte(const QByteArray& bytes);

// The byte at the position as the error messages show it: "0x1F".
QString ByteText(const QByteArray& bytes, qsizetype at);

// What the bytes are when they are a document of a known other kind, as a sentence that begins
// with a space; empty otherwise.
QString KindHint(const QByteArray& bytes);

} // namespace TemplateBytes
