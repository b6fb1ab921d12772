#pragma once

#include <QByteArray>

class QTextDocument;

// QTextDocument -> RTF that Word, WordPad and LibreOffice show alike: \ansicpg1250, fonts
// with \fcharset238 (symbol fonts keep their own), every non-ASCII character as \uN with its
// Windows-1250 byte (or "?") as fallback, indents, spacing and tabs in twips, lists both as
// \listtable/\ls and as \pn with \pntext (for readers that know only those), tables with
// their widths, borders, shading and merged cells, pictures as their original bytes, and the
// pieces the import kept (headers, footers, page setup, fields, objects, bookmarks ...) in
// their places.
//
// Reads the document only; may run in any thread that may read the document.
class RichTextExport {
public:
    static QByteArray Write(const QTextDocument& document);
};
