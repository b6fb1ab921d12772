#include "editor/TemplateDocument.h"

#include "richtext/RichTextExport.h"
#include "richtext/RichTextImport.h"
#include "services/FileIO.h"
#include "services/KError.h"
#include "services/TemplateBytes.h"

#include <QDir>
#include <QScopedValueRollback>

namespace {

const QString kCaptionTitle = QStringLiteral("Edytor Wzorów Pism  -  [");

void RequireRtfOrText(const QByteArray& bytes, const QString& path) {
    const qsizetype at = TemplateBytes::FirstForeignByte(bytes);
    if (at < 0)
        return;
    if (TemplateBytes::IsRtf(bytes))
        throw KError(QStringLiteral("Nie można otworzyć wzoru pisma:\r\n%1\r\nTo uszkodzony "
                                    "plik RTF (bajt sterujący %2 na pozycji %3 w tekście).")
                         .arg(QDir::toNativeSeparators(path), TemplateBytes::ByteText(bytes, at),
                              QString::number(at)));
    throw KError(QStringLiteral("Nie można otworzyć wzoru pisma:\r\n%1\r\nTo nie jest plik "
                                "RTF ani tekstowy (bajt %2 na pozycji %3).%4")
                     .arg(QDir::toNativeSeparators(path), TemplateBytes::ByteText(bytes, at),
                          QString::number(at), TemplateBytes::KindHint(bytes)));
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
