#include "editor/TemplateDocument.h"

#include "richtext/RichTextExport.h"
#include "richtext/RichTextImport.h"
#include "services/FileIO.h"
#include "services/KError.h"

#include <QDir>
#include <QScopedValueRollback>

namespace {

const QString kCaptionTitle = QStringLiteral("Edytor Wzorów Pism  -  [");

// Control characters a text template may hold: tab, line feed, form feed, carriage return,
// and the end-of-file mark of old DOS editors as the last byte. The letter run accepts the
// same (letters/TemplateCheck).
bool AllowedInText(const QByteArray& bytes, qsizetype at) {
    const auto byte = static_cast<unsigned char>(bytes.at(at));
    if (byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\f' || byte == '\r')
        return true;
    return byte == 0x1A && at == bytes.size() - 1;
}

// Anything but RTF or text (a DOCX or PDF given the name of a template) would be shown as
// garbage and, once saved, would replace the user's file with that garbage.
void RequireRtfOrText(const QByteArray& bytes, const QString& path) {
    if (bytes.startsWith("{\\rtf"))
        return; // RTF may carry binary data of its own (\bin)
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (AllowedInText(bytes, at))
            continue;
        throw KError(QStringLiteral("Nie można otworzyć wzoru pisma:\r\n%1\r\nTo nie jest plik "
                                    "RTF ani tekstowy (bajt 0x%2 na pozycji %3).")
                         .arg(QDir::toNativeSeparators(path),
                              QString::number(static_cast<unsigned char>(bytes.at(at)), 16)
                                  .toUpper()
                                  .rightJustified(2, u'0'))
                         .arg(at));
    }
}

} // namespace

TemplateDocument::TemplateDocument(QObject* parent) : QObject(parent) {
    connect(&m_text, &QTextDocument::modificationChanged, this,
            &TemplateDocument::TextModificationChanged);
}

void TemplateDocument::Open(const QString& path) {
    const QByteArray bytes = FileIO::ReadAll(path);
    RequireRtfOrText(bytes, path);
    {
        // The import empties the document, reads without recording undo steps and clears the
        // document's own mark; what it inserts is no change of the user's.
        const QScopedValueRollback reading(m_reading, true);
        RichTextImport::ReadInto(m_text, bytes);
    }
    m_text.setModified(false);
    m_path = path;
    SetModified(false);
    Q_EMIT Opened(path);
}

// What is written is what the export makes of the document, also when nothing was edited, as
// `kartolist-cli resave` shows it: the text with the formatting the editor shows, and, unseen
// but in place, headers and footers, page setup, fields, pictures' own bytes, bookmarks and the
// original font and colour tables. Paragraph and character style references, nested tables,
// column breaks and properties the editor does not edit (language, kerning, revision marks)
// are lost; docs/rtf-fidelity.md lists it all.
void TemplateDocument::Save() {
    if (!IsOpen())
        throw KError(QStringLiteral("Nie otwarto żadnego wzoru pisma, więc nie ma czego zapisać."));
    FileIO::WriteAtomically(m_path, RichTextExport::Write(m_text));
    m_text.setModified(false);
    SetModified(false);
}

void TemplateDocument::Close() {
    m_path.clear();
    m_text.clear(); // also the undo and redo steps and the document's own mark
    SetModified(false);
    Q_EMIT Closed();
}

void TemplateDocument::SetPath(const QString& path) {
    if (IsOpen())
        m_path = path;
}

QString TemplateDocument::RelativePath(const QString& templatesFolder) const {
    if (!IsOpen())
        return {};
    QString relative = QDir(templatesFolder).relativeFilePath(m_path);
    return relative.replace(u'/', u'\\');
}

QString TemplateDocument::Caption(const QString& templatesFolder) const {
    return (m_modified ? QStringLiteral("*") : QString()) + kCaptionTitle +
           RelativePath(templatesFolder) + u']';
}

void TemplateDocument::TextModificationChanged(bool textModified) {
    // Only a change sets the flag; the mark going back (an undo to the saved state) leaves it.
    if (textModified && !m_reading && IsOpen())
        SetModified(true);
}

void TemplateDocument::SetModified(bool modified) {
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT ModifiedChanged(modified);
}
