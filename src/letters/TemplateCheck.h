#pragma once

#include <QByteArray>
#include <QString>

class RtfDocument;

// Whether a template's bytes can make letters. RTF and plain text (UTF-8 or Windows-1250) can;
// anything else (a Word .docx, which is a zip archive, a PDF, a picture) would be read as
// text and fill pages with garbage, and a template without text fills blank pages.
namespace TemplateCheck {

// Throws KError naming the template when its bytes are neither RTF nor text.
void RequireRtfOrText(const QByteArray& bytes, const QString& reference);

// The bytes of a template file named by its path; throws KError when it cannot be read or is
// neither RTF nor text.
QByteArray ReadFile(const QString& path);

// A warning that the letters of the template will be blank; empty when it has text.
QString EmptyWarning(const RtfDocument& document, const QString& reference);
// The same for a template's text as some other reader gives it.
QString EmptyTextWarning(const QString& text, const QString& reference);
// The warning itself, for a reader that found no text.
QString NoTextWarning(const QString& reference);

} // namespace TemplateCheck
