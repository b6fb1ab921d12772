/*
 * Gathers the RTF documents the fidelity tests resave and builds them only once per process.
 * Corpus files come first, each named by its base name. Each demo or sample template that can be
 * read comes next, followed by a document of three filled letters joined as a letter run would
 * join them. Find and Names only walk that cached list. The pointer Find returns points into the
 * static list, so it stays valid for the whole run.
 */
#include "RichTextFidelityFiles.h"

#include "CorpusFiles.h"

#include "rtf/RtfDocument.h"
#include "rtf/RtfOutputBuilder.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QFileInfo>

namespace RichTextFidelityFiles {

namespace {

// A file that cannot be opened yields an empty array. Collect skips empty arrays, so an empty
// template file is skipped as well.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Anything other than a letter, digit, '-' or '_' becomes '_', so "a b.c" turns into "a_b_c".
QString SafeName(QString name) {
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    return name;
}

// Three letters of a template as the letter run makes them.
QByteArray Letters(const QByteArray& templateBytes) {
    // The template is parsed once and copied for each letter, so each letter's replacements start
    // from the untouched fields.
    const RtfDocument parsed = RtfDocument::FromTemplateBytes(templateBytes);
    const char* const values[][2] = {{"MIEJSCOWOSC", "Łódź"},
                                     {"DNIA", "13.12.2026"},
                                     {"NAZWA", "Kowalski Jan"},
                                     {"ADRES1", "ul. Żółta 5"},
                                     {"ADRES2", "90-001 Łódź"},
                                     {"OBREB", "Śródmieście"},
                                     {"DZIALKI.W", "123/4"},
                                     {"DZIALKI.D", "123/4, 12/1"},
                                     {"DZIALKI.S", "12/2"},
                                     {"NRUMERKW", "LD1M/00012345/6"},
                                     {"IDROBOTY", "GN.6640.12/2024"},
                                     {"DATA", "20.12.2026"},
                                     {"GODZ", "10:30"}};
    RtfOutputBuilder output;
    for (int letter = 1; letter <= 3; ++letter) {
        RtfDocument document = parsed;
        // Every letter, the first included, starts on a new page.
        document.SetPageBreakBefore();
        // Letters 2 and 3 have their number appended to each value, for example "Kowalski Jan2".
        // The three letters therefore differ, and text that ends up in the wrong letter shows up
        // in the comparison.
        for (const auto& value : values)
            document.ReplaceField(QString::fromUtf8(value[0]),
                                  QString::fromUtf8(value[1]) +
                                      (letter > 1 ? QString::number(letter) : QString()));
        output.Append(document);
    }
    return output.ToBytes();
}

QList<File> Collect() {
    QList<File> files;
    for (const QString& path : CorpusFiles::Paths())
        files.append(
            {SafeName(QFileInfo(path).completeBaseName()), CorpusFiles::Bytes(path), true});
    const QString data = TestPaths::Data();
    const struct {
        const char* name;
        QString path;
    } templates[] = {
        {"demo_zawiadomienie",
         data + "../../examples/demo/Wzory/Podziały/Zawiadomienie o ustaleniu granic.rtf"},
        {"demo_pouczenie", data + "../../examples/demo/Wzory/Pouczenie.rtf"},
        {"word_letter", data + "rtf-lo/word-letter.rtf"},
        {"wordpad_letter", data + "rtf-lo/wordpad-letter.rtf"},
        {"lo_letter", data + "rtf-lo/lo-letter.rtf"},
        {"two_section_letter", data + "rtf-lo/two-section-letter.rtf"},
    };
    for (const auto& entry : templates) {
        const QByteArray bytes = ReadBytes(entry.path);
        // A template that is missing is left out of the list rather than failing the tests.
        if (bytes.isEmpty())
            continue;
        // Each template adds two entries: the template itself and, under the suffix "_letters",
        // its filled letters.
        files.append({QString::fromLatin1(entry.name), bytes, false});
        files.append(
            {QString::fromLatin1(entry.name) + QStringLiteral("_letters"), Letters(bytes), false});
    }
    return files;
}

} // namespace

const QList<File>& All() {
    // As a function-local static, the list is built by Collect on the first call only, and that
    // initialisation is thread-safe.
    static const QList<File> files = Collect();
    return files;
}

// The search is linear and returns null for an unknown name, such as the "none" placeholder used
// when the list is empty.
const File* Find(const QString& name) {
    for (const File& file : All())
        if (file.name == name)
            return &file;
    return nullptr;
}

QList<QString> Names() {
    QList<QString> names;
    for (const File& file : All())
        names.append(file.name);
    return names;
}

} // namespace RichTextFidelityFiles
