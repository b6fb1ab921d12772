#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QTextDocument;

// RTF -> QTextDocument for the template editor and the output preview, on the RTF engine's
// tokens (RtfDocument): what Qt shows is turned into Qt formats, what it cannot show is kept
// (RichTextProperty) and written back in place by RichTextExport.
//
// Threads: Read makes a QTextDocument without a parent in the calling thread and touches no
// GUI state (no layout, no fonts resolved), so the preview of a large output reads it in a
// worker thread and hands it over:
//
//     // worker thread
//     std::unique_ptr<QTextDocument> document = RichTextImport::Read(bytes);
//     document->moveToThread(guiThread);
//     // ... pass document.release() to the GUI thread (a queued signal), which then calls
//     // editor->setDocument(document) and owns it.
//
// Building the document in pieces into a document the GUI thread already shows is not
// supported: the document is handed over whole.
struct RichTextImportOptions {
    // Bounds the work on hostile input: deeper groups are kept unread.
    int maxGroupDepth = 4096;
};

class RichTextImport {
public:
    using Options = RichTextImportOptions;

    // Any bytes: a text that does not start with "{\rtf" is read as plain text (as templates
    // are). Never throws for bad RTF; faults of the file go to problems when given.
    static std::unique_ptr<QTextDocument> Read(const QByteArray& rtf,
                                               QList<QString>* problems = nullptr);
    static std::unique_ptr<QTextDocument> Read(const QByteArray& rtf, const Options& options,
                                               QList<QString>* problems);
    // Reads into an existing, empty document (the editor's own).
    static void ReadInto(QTextDocument& document, const QByteArray& rtf,
                         const Options& options = Options(), QList<QString>* problems = nullptr);
};
