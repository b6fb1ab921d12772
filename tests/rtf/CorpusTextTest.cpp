// Every file of the shared corpus of real RTF files decodes to the text LibreOffice reads in
// it (RtfCorpusTest holds them to reading and writing back).
#include "CorpusFiles.h"
#include "CorpusWordDiff.h"

#include "rtf/RtfDocument.h"
#include "support/LibreOffice.h"
#include "support/TestPaths.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>

namespace {

using CorpusWordDiff::Hunk;
using CorpusWordDiff::Word;

// Differences between the engine's text and LibreOffice's that are explained, per file: the
// words only the engine has and the words only LibreOffice has at one place (blank-joined).
struct AllowedDifference {
    const char* file;
    const char* engineOnly;
    const char* libreOfficeOnly;
    const char* reason;
};
const AllowedDifference kAllowedDifferences[] = {
    {"pandoc_unicode.rtf", "“hi”‘hi’\uF0B7αä𝐻\uFFFDunpaired", "“hi”‘hi’\uF0B7αä𝐻?npaired",
     "a high surrogate without its pair (\\u-10187 ?unpaired with \\uc1): the engine reads "
     "U+FFFD and skips the one fallback byte \"?\"; LibreOffice keeps \"?\" and skips the "
     "\"u\" of the next word"},
    {"rtfpipe_Test01.rtf", "\"[Γ]\"", "\"[G][Γ]\"",
     "{\\upr{[G]}{\\*\\ud{[\\u915]}}}: the engine reads only the Unicode part, as a reader "
     "that knows \\ud must; LibreOffice prints the ANSI part too"},
    {"rtfpipe_Issue34.rtf", "", "Б.І. Гулько М.Є.Червинська В.А.Черненко",
     "the writer put the text of nested table cells inside {\\*\\nesttableprops}, a group for "
     "row properties; the engine skips it as the ignorable group it is, LibreOffice reads text "
     "in it"},
    {"striprtf_encoding.rtf", "*Aspose.Words for .NET 13.9.0.0;TOMOGRAFIA", "*TOMOGRAFIA",
     "in the second document glued after the end of the first, the writer spelled "
     "{*\\generator ...} (a text star instead of \\*): the control word is not at the start "
     "of its group, so the engine shows the group's text; LibreOffice still takes \\generator "
     "as a destination"},
};

QString Joined(const QList<Word>& words) {
    QStringList texts;
    for (const Word& word : words)
        texts.append(word.text);
    return texts.join(u' ');
}

// LibreOffice writes a list paragraph's number or bullet ("•", "2.", "(iv)", "IV.") at the
// start of its indented line; the engine's text leaves numbering out (it is not text of the
// letter).
constexpr qsizetype kLongestListLabel = 6;
bool OnlyListLabels(const Hunk& hunk) {
    if (!hunk.onlyFirst.isEmpty() || hunk.onlySecond.isEmpty())
        return false;
    for (const Word& word : hunk.onlySecond)
        if (!word.startsIndentedLine || word.text.size() > kLongestListLabel)
            return false;
    return true;
}

// LibreOffice computes some fields afresh when it loads a file (document properties, file
// name, references, symbols, page numbers ...); the engine reads the result the writing
// program stored, which is what the file holds and what a letter keeps.
bool OnlyRecomputedFields(const Hunk& hunk) {
    if (hunk.onlyFirst.isEmpty())
        return false;
    for (const Word& word : hunk.onlyFirst)
        if (!word.inRecomputedField)
            return false;
    return true;
}

bool IsAllowed(const QString& path, const Hunk& hunk) {
    if (OnlyListLabels(hunk) || OnlyRecomputedFields(hunk))
        return true;
    const QString name = QFileInfo(path).fileName();
    for (const AllowedDifference& allowed : kAllowedDifferences)
        if (name == QLatin1String(allowed.file) &&
            Joined(hunk.onlyFirst) == QString::fromUtf8(allowed.engineOnly) &&
            Joined(hunk.onlySecond) == QString::fromUtf8(allowed.libreOfficeOnly))
            return true;
    return false;
}

std::string Name(const QString& path) {
    return QFileInfo(path).fileName().toStdString();
}

TEST(CorpusTextTest, DecodedTextAgreesWithLibreOffice) {
    KL_REQUIRE_SHARED("rtf-corpus");
    KL_REQUIRE_LIBREOFFICE();
    const QStringList paths = CorpusFiles::Paths();
    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        const auto libreOfficeText = CorpusFiles::LibreOfficeTexts().constFind(path);
        if (libreOfficeText == CorpusFiles::LibreOfficeTexts().constEnd()) {
            ADD_FAILURE() << Name(path) << ": LibreOffice gave no text: "
                          << CorpusFiles::LibreOfficeErrors().value(path).toStdString();
            continue;
        }
        const RtfDocument document = RtfDocument::Parse(CorpusFiles::Bytes(path));
        const CorpusFiles::EngineText engineText = CorpusFiles::EngineTextLikeLibreOffice(document);
        const QList<Word> engineWords =
            CorpusWordDiff::SplitWords(engineText.text, engineText.recomputed);
        const QList<Word> libreOfficeWords = CorpusWordDiff::SplitWords(*libreOfficeText);
        for (const Hunk& hunk : CorpusWordDiff::Diff(engineWords, libreOfficeWords))
            if (!IsAllowed(path, hunk))
                ADD_FAILURE() << Name(path) << ": " << CorpusWordDiff::Describe(hunk).toStdString();
    }
}

// The comparison itself must see differences, or the test above proves nothing.
TEST(CorpusWordDiffTest, FindsEveryDifferenceAndOnlyThose) {
    struct Case {
        const char* first;
        const char* second;
        const char* expected; // hunks as "engine|libreoffice;..."
    };
    const Case cases[] = {
        {"a b c", "a  b\nc", ""},
        {"a b c", "a c", "b|"},
        {"a c", "a b c", "|b"},
        {"a x c d", "a y c", "x|y;d|"},
        {"Zażółć gęślą", "Zazolc gęślą", "Zażółć|Zazolc"},
        {"", "a", "|a"},
    };
    for (const Case& c : cases) {
        QStringList found;
        for (const Hunk& hunk :
             CorpusWordDiff::Diff(CorpusWordDiff::SplitWords(QString::fromUtf8(c.first)),
                                  CorpusWordDiff::SplitWords(QString::fromUtf8(c.second))))
            found.append(Joined(hunk.onlyFirst) + u'|' + Joined(hunk.onlySecond));
        EXPECT_EQ(found.join(u';').toStdString(), c.expected) << c.first << " / " << c.second;
    }
    const QList<Word> indented = CorpusWordDiff::SplitWords(QStringLiteral("x\n    1. y\n  z"));
    ASSERT_EQ(indented.size(), 4);
    EXPECT_FALSE(indented[0].startsIndentedLine);
    EXPECT_TRUE(indented[1].startsIndentedLine);
    EXPECT_FALSE(indented[2].startsIndentedLine);
    EXPECT_FALSE(indented[3].startsIndentedLine);
}

} // namespace
