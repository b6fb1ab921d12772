/*
 * Compares two word lists and reports the places where they part. SplitWords cuts a text at
 * whitespace and flags two kinds of word: those that start a line after at least four blanks, and
 * those that hold a character marked as recomputed. Diff strips the common head and tail, then
 * hands the differing middle to AlignMiddle, which fills a longest-common-subsequence table and
 * walks it to collect runs of unmatched words into hunks. Words match by text alone, so the flags
 * travel with a word but never change the alignment.
 */
#include "CorpusWordDiff.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace CorpusWordDiff {

namespace {

// The alignment table grows with the product of the differing middles; beyond this the
// middle is reported as one hunk.
constexpr qsizetype kMaxAlignmentCells = 16'000'000;

bool SameWord(const Word& a, const Word& b) {
    return a.text == b.text;
}

QString Joined(const QList<Word>& words) {
    QStringList texts;
    for (const Word& word : words)
        texts.append(word.text);
    return texts.join(u' ');
}

// Longest common subsequence of first[a0, a1) and second[b0, b1), turned into hunks.
void AlignMiddle(const QList<Word>& first, const QList<Word>& second, qsizetype a0, qsizetype a1,
                 qsizetype b0, qsizetype b1, QList<Hunk>& hunks) {
    const qsizetype rows = a1 - a0;
    const qsizetype columns = b1 - b0;
    // Worked numbers: two middles of 3999 words each need 4000 × 4000 = 16,000,000 cells, which is
    // not over the limit, so they are still aligned.
    if ((rows + 1) * (columns + 1) > kMaxAlignmentCells) {
        hunks.append({a0, first.mid(a0, rows), second.mid(b0, columns)});
        return;
    }
    // lengths[i][j]: LCS length of first[a0 + i ..) and second[b0 + j ..).
    std::vector<std::uint32_t> lengths(std::size_t((rows + 1) * (columns + 1)), 0);
    // The table is stored row by row with a stride of columns + 1. Row `rows` and column `columns`
    // stay zero as the empty-suffix base case.
    auto at = [columns, &lengths](qsizetype i, qsizetype j) -> std::uint32_t& {
        return lengths[std::size_t(i * (columns + 1) + j)];
    };
    // The table is filled from the bottom-right corner, so that at(i + 1, ·) and at(·, j + 1) are
    // ready before at(i, j) needs them.
    for (qsizetype i = rows - 1; i >= 0; --i)
        for (qsizetype j = columns - 1; j >= 0; --j)
            at(i, j) = SameWord(first[a0 + i], second[b0 + j])
                           ? at(i + 1, j + 1) + 1
                           : std::max(at(i + 1, j), at(i, j + 1));
    Hunk open;
    bool isOpen = false;
    auto close = [&] {
        if (isOpen)
            hunks.append(open);
        isOpen = false;
        open = {};
    };
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < rows || j < columns) {
        if (i < rows && j < columns && SameWord(first[a0 + i], second[b0 + j])) {
            close();
            ++i;
            ++j;
            continue;
        }
        if (!isOpen) {
            // This is an index into the whole first list, not into the middle.
            open.firstPosition = a0 + i;
            isOpen = true;
        }
        // A tie takes the word from first. Worked example with middles "x c d" and "y c": at (0,0)
        // both options give 1, so x goes to onlyFirst; next y; then c matches and closes the hunk
        // x|y; d is left over as d|.
        if (j == columns || (i < rows && at(i + 1, j) >= at(i, j + 1)))
            open.onlyFirst.append(first[a0 + i++]);
        else
            open.onlySecond.append(second[b0 + j++]);
    }
    // Closes a hunk that is still open when both ends are reached together.
    close();
}

} // namespace

QList<Word> SplitWords(const QString& text, const std::vector<bool>& recomputed) {
    QList<Word> words;
    qsizetype lineStart = 0;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        const QChar c = text[i];
        if (c == u'\n') {
            // Any other whitespace, such as '\r' or a tab, only separates words and does not start
            // a line.
            lineStart = ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < size && !text[i].isSpace())
            ++i;
        Word word{text.mid(start, i - start), false, false};
        // A word is flagged if any of its characters is flagged. Positions past the end of
        // `recomputed` count as unflagged, so the default empty vector flags nothing.
        for (qsizetype k = start; k < i && std::size_t(k) < recomputed.size(); ++k)
            word.inRecomputedField = word.inRecomputedField || recomputed[std::size_t(k)];
        // Worked example, "x\n    1. y\n  z": "1." starts 4 characters into its line after blanks
        // only, so it is flagged. "y" is not, because its indent holds "1.". "z" is not, because
        // it has only 2 blanks.
        if (start - lineStart >= 4) {
            const QString indent = text.mid(lineStart, start - lineStart);
            word.startsIndentedLine =
                std::all_of(indent.begin(), indent.end(), [](QChar s) { return s == u' '; });
        }
        words.append(word);
    }
    return words;
}

QList<Hunk> Diff(const QList<Word>& first, const QList<Word>& second) {
    qsizetype head = 0;
    while (head < first.size() && head < second.size() && SameWord(first[head], second[head]))
        ++head;
    qsizetype tail = 0;
    // The tail is bounded by what the head left on each side, so the two never count the same word
    // twice. For "a b c" and "a c" this gives head 1, tail 1, and the hunk b|.
    while (tail < first.size() - head && tail < second.size() - head &&
           SameWord(first[first.size() - 1 - tail], second[second.size() - 1 - tail]))
        ++tail;
    QList<Hunk> hunks;
    // Identical lists skip the alignment and return no hunks.
    if (head + tail < first.size() || head + tail < second.size())
        AlignMiddle(first, second, head, first.size() - tail, head, second.size() - tail, hunks);
    return hunks;
}

QString Describe(const Hunk& hunk) {
    return QStringLiteral("at word %1: engine only [%2], LibreOffice only [%3]")
        .arg(hunk.firstPosition)
        .arg(Joined(hunk.onlyFirst), Joined(hunk.onlySecond));
}

} // namespace CorpusWordDiff
