#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The documents the fidelity tests resave: every file of the shared RTF corpus, the demo
// project's templates, the Word, WordPad and LibreOffice templates of tests/data/rtf-lo, and
// letter outputs made from the templates (three letters each, fields filled, one after another
// as the letter run joins them).
namespace RichTextFidelityFiles {

struct File {
    QString name; // unique, usable as a test and file name
    QByteArray bytes;
    bool fromCorpus = false;
};

// Read once per process. The corpus part is empty when the shared samples are missing.
const QList<File>& All();
const File* Find(const QString& name);
QList<QString> Names();

} // namespace RichTextFidelityFiles
