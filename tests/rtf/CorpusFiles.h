#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class RtfDocument;

// The shared RTF corpus (real files from Word, WordPad, LibreOffice and other writers), read in
// place, and what LibreOffice makes of it.
namespace CorpusFiles {

// The folder, ending with "/"; empty when the shared samples are missing.
QString Folder();
// Every *.rtf of the corpus, by name.
QStringList Paths();
QByteArray Bytes(const QString& path);

// LibreOffice's own plain text of every corpus file, by path; converted once per test process
// (one soffice call). A file LibreOffice could not convert is missing; its error is in
// LibreOfficeErrors().
const QHash<QString, QString>& LibreOfficeTexts();
const QHash<QString, QString>& LibreOfficeErrors();

// The engine's decoded text of a document as LibreOffice's text export shows it: page
// headers, footers and footnotes left out (the export has no place for them), every break
// (paragraph, line, page, cell) a line end, a tab a blank. recomputed flags the characters
// of the stored result of a field that LibreOffice computes afresh (page numbers, dates,
// document properties, references, symbols), and the character after it.
struct EngineText {
    QString text;
    std::vector<bool> recomputed;
};
EngineText EngineTextLikeLibreOffice(const RtfDocument& document);

} // namespace CorpusFiles
