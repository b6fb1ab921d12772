#pragma once

#include <QObject>
#include <QString>
#include <QTextDocument>

// The template open in the template editor, without any widget: the QTextDocument that the
// editor's text area shows (with its undo stack), the file it came from and whether it has
// changes that are not saved. The window binds its view to TextDocument() once and asks this
// object to open, save and close; formatting commands work on TextDocument() through a
// QTextCursor, each in one edit block, so that each is one undo step.
//
// The modified flag is set by the first change of text or formatting after an open or a save
// and cleared only by open, save and close: undoing back to the saved state keeps it set (the
// QTextDocument's own mark goes back, the question about unsaved changes still comes), so the
// flag never claims that the file holds what the editor shows when that was not checked.
class TemplateDocument : public QObject {
    Q_OBJECT

public:
    explicit TemplateDocument(QObject* parent = nullptr);

    // The same object for the whole life of this one, also across open and close.
    QTextDocument& TextDocument() { return m_text; }
    const QTextDocument& TextDocument() const { return m_text; }

    bool IsOpen() const { return !m_path.isEmpty(); }
    // The full path of the open template; empty when none is open.
    const QString& Path() const { return m_path; }
    bool IsModified() const { return m_modified; }

    // Loads an RTF or plain-text template (an empty file is an empty template) and makes it the
    // open one, unmodified and with nothing to undo. Throws KError naming the file when it
    // cannot be read or is neither RTF nor text; the document, its path and its flag then stay
    // as they were.
    void Open(const QString& path);
    // Writes the document as RTF over the open template, atomically, and clears the modified
    // flag. Throws KError naming the file when nothing is open or the file cannot be written;
    // the file stays as it was and the flag stays set.
    void Save();
    // Empties the document; no template is open afterwards.
    void Close();
    // The open template was renamed on disk: it stays open, unchanged, under the new path.
    void SetPath(const QString& path);

    // The open template's path relative to the templates folder, folders joined by "\" as
    // template references are; empty when none is open.
    QString RelativePath(const QString& templatesFolder) const;
    // The editor window's caption: "*" while modified, then the title and the relative path in
    // brackets (empty brackets when nothing is open).
    QString Caption(const QString& templatesFolder) const;

Q_SIGNALS:
    void ModifiedChanged(bool modified);
    // After every successful open, also of the template that was already open.
    void Opened(const QString& path);
    void Closed();

private:
    void TextModificationChanged(bool textModified);
    void SetModified(bool modified);

    QTextDocument m_text;
    QString m_path;
    bool m_modified = false;
    bool m_reading = false;
};
