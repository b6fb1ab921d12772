/*
 * Finds the shared RTF corpus, has LibreOffice convert every file to plain text once per process,
 * and builds the engine's own text of a document in the same shape so the two can be compared.
 * ConvertCorpus makes a single batch conversion, and Converted keeps its result in a
 * function-local static, so the first call to LibreOfficeTexts or LibreOfficeErrors pays for it.
 * EngineTextLikeLibreOffice asks FindRanges for the byte ranges of headers, footers and footnotes,
 * and for the stored results of recomputed fields. It then drops the characters from the first
 * kind, maps breaks and tabs, and flags the characters from the second kind.
 */
#include "CorpusFiles.h"

#include "rtf/RtfDocument.h"
#include "support/LibreOffice.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>
#include <vector>

namespace CorpusFiles {

namespace {

// Both are keyed by input path: a file that converted has its text, and a file that failed has its
// error.
struct ConvertedTexts {
    QHash<QString, QString> texts;
    QHash<QString, QString> errors;
};

// Stays empty when the corpus or LibreOffice is missing, so every file then counts as neither
// converted nor failed.
ConvertedTexts ConvertCorpus() {
    ConvertedTexts converted;
    const QStringList paths = Paths();
    if (paths.isEmpty() || !LibreOffice::Available())
        return converted;
    // The outputs are read inside the loop, because QTemporaryDir removes the folder when the
    // function returns.
    QTemporaryDir outDir;
    for (const LibreOffice::Result& result : LibreOffice::ConvertToText(paths, outDir.path())) {
        if (result.Ok())
            converted.texts.insert(result.input, LibreOffice::ReadText(result.output));
        else
            converted.errors.insert(result.input, result.error);
    }
    return converted;
}

const ConvertedTexts& Converted() {
    // Initialised once, on first use, even when several threads ask at once.
    static const ConvertedTexts converted = ConvertCorpus();
    return converted;
}

// Compares whole names exactly, so case matters.
bool IsOneOf(QByteArrayView name, std::initializer_list<QByteArrayView> names) {
    for (QByteArrayView listed : names)
        if (name == listed)
            return true;
    return false;
}

// Text LibreOffice's export has no place for.
bool IsLeftOutDestination(QByteArrayView name) {
    return IsOneOf(name, {"header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
                          "footerf", "footnote"});
}

// Fields whose result LibreOffice computes afresh when it loads a file, instead of showing the
// result the writing program stored: page numbers, dates, document properties, file names,
// references and symbols.
bool IsRecomputedField(const QByteArray& instruction) {
    // Takes the first word of the instruction, blanks collapsed and upper-cased: " page \*
    // MERGEFORMAT" gives "PAGE". An empty instruction gives an empty kind, which matches nothing.
    const QByteArray kind = instruction.simplified().split(' ').value(0).toUpper();
    return IsOneOf(kind,
                   {"AUTHOR",   "COMMENTS",  "CREATEDATE",  "DATE",     "DOCPROPERTY",  "FILENAME",
                    "FILESIZE", "KEYWORDS",  "LASTSAVEDBY", "NUMCHARS", "NUMPAGES",     "NUMWORDS",
                    "PAGE",     "PRINTDATE", "REF",         "SAVEDATE", "SECTIONPAGES", "SUBJECT",
                    "SYMBOL",   "TEMPLATE",  "TIME",        "TITLE"});
}

// The destination a group opened at tokens[index] starts with, \* skipped; empty when none.
QByteArrayView DestinationOf(const RtfTokenList& tokens, std::size_t index) {
    // For "{\*\footnote ..." the optional-destination mark is stepped over and "footnote" is
    // returned.
    std::size_t next = index + 1;
    if (next < tokens.size() && tokens[next].kind == RtfTokenKind::ControlSymbol &&
        tokens[next].param == '*')
        ++next;
    if (next < tokens.size() && tokens[next].kind == RtfTokenKind::ControlWord)
        return tokens.Name(tokens[next]);
    return {};
}

using Ranges = std::vector<std::pair<qsizetype, qsizetype>>;

// instruction gathers the text of the field's fldinst groups. results holds the byte range of each
// fldrslt group.
struct Field {
    QByteArray instruction;
    Ranges results;
};

// One frame for each open group. start is the offset of its opening brace, and field and
// inInstruction are inherited from the enclosing group.
struct Frame {
    QByteArrayView destination;
    qsizetype start = 0;
    int field = -1; // the enclosing \field group, an index in fields
    bool inInstruction = false;
};

// Byte ranges [begin, end) of the written document: headers, footers and footnotes (left
// out), and the results of recomputed fields.
struct SourceRanges {
    Ranges leftOut;
    Ranges recomputed;
};

SourceRanges FindRanges(const RtfTokenList& tokens) {
    SourceRanges ranges;
    std::vector<Field> fields;
    std::vector<Frame> frames;
    // Index in frames of the outermost open left-out group, or -1. Nested left-out groups are not
    // recorded separately, since the outer range already covers them.
    int leftOutDepth = -1;
    // The byte offset of the current token, taken as the sum of the lengths of the tokens before
    // it.
    qsizetype position = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            Frame frame{DestinationOf(tokens, i), position};
            if (!frames.empty()) {
                frame.field = frames.back().field;
                frame.inInstruction = frames.back().inInstruction;
            }
            if (frame.destination == "field") {
                // A nested \field overrides the inherited index, so text and results go to the
                // innermost field.
                frame.field = int(fields.size());
                fields.push_back({});
            }
            frame.inInstruction = frame.inInstruction || frame.destination == "fldinst";
            if (leftOutDepth < 0 && IsLeftOutDestination(frame.destination))
                leftOutDepth = int(frames.size());
            frames.push_back(frame);
        } else if (token.kind == RtfTokenKind::GroupClose && !frames.empty()) {
            const Frame& frame = frames.back();
            // The range includes the closing brace itself.
            const qsizetype end = position + token.length;
            if (int(frames.size()) - 1 == leftOutDepth) {
                ranges.leftOut.emplace_back(frame.start, end);
                leftOutDepth = -1;
            }
            if (frame.destination == "fldrslt" && frame.field >= 0)
                fields[std::size_t(frame.field)].results.emplace_back(frame.start, end);
            frames.pop_back();
        } else if (token.kind == RtfTokenKind::Text && !frames.empty() &&
                   frames.back().inInstruction && frames.back().field >= 0) {
            // Text in groups nested inside fldinst counts as well, as in {\fldinst {PAGE}}.
            fields[std::size_t(frames.back().field)].instruction += tokens.Bytes(token);
        }
        position += token.length;
    }
    // A left-out group never closed runs to the end of the document.
    if (leftOutDepth >= 0)
        ranges.leftOut.emplace_back(frames[std::size_t(leftOutDepth)].start, position);
    for (const Field& field : fields)
        if (IsRecomputedField(field.instruction))
            ranges.recomputed.insert(ranges.recomputed.end(), field.results.begin(),
                                     field.results.end());
    return ranges;
}

// Ranges are half-open, and the list is searched linearly.
bool IsIn(qsizetype offset, const Ranges& ranges) {
    for (const auto& [begin, end] : ranges)
        if (offset >= begin && offset < end)
            return true;
    return false;
}

QChar AsLibreOfficeWrites(QChar c) {
    switch (c.unicode()) {
    case RtfTextView::kParagraphEnd:
    case RtfTextView::kLineBreak:
    case RtfTextView::kCellEnd:
    case RtfTextView::kPageBreak:
        return u'\n';
    case u'\t':
        return u' ';
    default:
        return c;
    }
}

} // namespace

QString Folder() {
    const QString shared = TestPaths::Shared();
    // The shared path is joined directly with the folder name; without an rtf-corpus directory
    // there is no corpus.
    if (shared.isEmpty() || !QFileInfo(shared + QStringLiteral("rtf-corpus")).isDir())
        return {};
    return shared + QStringLiteral("rtf-corpus/");
}

QStringList Paths() {
    const QString folder = Folder();
    if (folder.isEmpty())
        return {};
    QStringList paths;
    // Plain files only, sorted by name, so the order is stable between runs.
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        paths.append(folder + name);
    return paths;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QHash<QString, QString>& LibreOfficeTexts() {
    return Converted().texts;
}

const QHash<QString, QString>& LibreOfficeErrors() {
    return Converted().errors;
}

EngineText EngineTextLikeLibreOffice(const RtfDocument& document) {
    const RtfTextView& view = document.TextView();
    const SourceRanges ranges = FindRanges(document.Tokens());
    EngineText engineText;
    std::vector<qsizetype> offsets;
    // sourceOffsets runs parallel to text. The lower_bound calls below need the kept offsets to
    // rise with i.
    for (qsizetype i = 0; i < view.text.size(); ++i) {
        const qsizetype offset = view.sourceOffsets[std::size_t(i)];
        if (IsIn(offset, ranges.leftOut))
            continue;
        engineText.text.append(AsLibreOfficeWrites(view.text[i]));
        offsets.push_back(offset);
    }
    // A field's result flags its characters and the one after it, so that an empty result
    // still marks the word it stands in.
    engineText.recomputed.assign(offsets.size(), false);
    for (const auto& [begin, end] : ranges.recomputed) {
        const auto first = std::lower_bound(offsets.begin(), offsets.end(), begin);
        const auto after = std::lower_bound(offsets.begin(), offsets.end(), end);
        // Example: with a result of bytes [100,120) and kept offsets 98, 105, 110 and 125, first
        // is index 1 and after is index 3, so 105, 110 and 125 are flagged. With a result that has
        // no characters, only 125 is flagged. The clamp stops at the last character when the range
        // reaches the end.
        const std::size_t last = std::min(std::size_t(after - offsets.begin()), offsets.size() - 1);
        for (std::size_t i = std::size_t(first - offsets.begin()); i <= last && !offsets.empty();
             ++i)
            engineText.recomputed[i] = true;
    }
    return engineText;
}

} // namespace CorpusFiles
