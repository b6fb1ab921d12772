/*
 * Turns RTF bytes into a QTextDocument. Both Read overloads end in ReadInto, which parses the
 * bytes once into an RtfDocument, copies its problems out when a list is given, and lets the
 * Reader fill the emptied document.
 */
#include "richtext/RichTextImport.h"

#include "richtext/RichTextImportReader.h"
#include "rtf/RtfDocument.h"

#include <QTextDocument>

std::unique_ptr<QTextDocument> RichTextImport::Read(const QByteArray& rtf,
                                                    QList<QString>* problems) {
    return Read(rtf, Options(), problems);
}

std::unique_ptr<QTextDocument> RichTextImport::Read(const QByteArray& rtf, const Options& options,
                                                    QList<QString>* problems) {
    auto document = std::make_unique<QTextDocument>();
    ReadInto(*document, rtf, options, problems);
    return document;
}

void RichTextImport::ReadInto(QTextDocument& document, const QByteArray& rtf,
                              const Options& options, QList<QString>* problems) {
    const RtfDocument parsed = RtfDocument::FromTemplateBytes(rtf);
    if (problems)
        for (const RtfProblem& problem : parsed.Problems())
            problems->append(problem.message);
    // The document is emptied only after parsing, so text left by an earlier read cannot stay
    // ahead of the new content.
    document.clear();
    RichTextImportInternal::Reader(document, parsed, options).Run();
}
