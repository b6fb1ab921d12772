#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Compares two texts word by word, for holding the engine's decoded text against LibreOffice's
// own text of the same file: blanks and line ends count only as separators.
namespace CorpusWordDiff {

struct Word {
    QString text;
    // The first word of a line that LibreOffice indented by four blanks or more: where its
    // text export puts the number or bullet of a list paragraph.
    bool startsIndentedLine = false;
    // A character of the word comes from a field result that LibreOffice computes afresh.
    bool inRecomputedField = false;
};

// A place where the texts part: the words only one side has.
struct Hunk {
    qsizetype firstPosition = 0; // index in the first text's words
    QList<Word> onlyFirst;
    QList<Word> onlySecond;
};

// Splits at blanks and line ends; recomputed, when given, flags each character of text.
QList<Word> SplitWords(const QString& text, const std::vector<bool>& recomputed = {});

// The hunks of a shortest edit from first to second. When the texts differ too much to be
// aligned within a bounded effort, the whole differing middle is one hunk.
QList<Hunk> Diff(const QList<Word>& first, const QList<Word>& second);

QString Describe(const Hunk& hunk);

} // namespace CorpusWordDiff
