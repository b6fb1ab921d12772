// Every file of the shared corpus used as a letter template, judged by LibreOffice: a word of
// its text becomes a field marker, the marker is filled, and two letters appended one after the
// other must print the lines the letter alone prints, each letter from the top of its own page.
#include "CorpusFiles.h"
#include "CorpusWordDiff.h"

#include "rtf/RtfDocument.h"
#include "rtf/RtfOutputBuilder.h"
#include "support/LibreOffice.h"
#include "support/TestPaths.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// A field no corpus file has, so that only the marked word is filled.
const QString kField = QStringLiteral("POLE.TESTOWE");

// Short and without a hyphen, so that it stays whole in a narrow table cell.
QString ValueOfLetter(int letter) {
    return QStringLiteral("Żółć%1").arg(letter);
}

// Files that do not make two letters the test can compare, and why.
struct SkippedFile {
    const char* name;
    const char* reason;
};
const SkippedFile kNotComparable[] = {
    {"rtfpipe_Issue49.rtf",
     "the writer left the font table open, so the text stands inside it: LibreOffice prints "
     "it, the engine keeps it as part of the font table, which appending merges into the "
     "output's header"},
};

// Faults of the engine that these tests found and that are not mended yet.
const SkippedFile kEngineFaults[] = {
    {"rtfpipe_phprtflite_document_sections.rtf",
     "the second letter's pages differ from the first's: odd and even page headers and the "
     "page numbers follow the whole output, not the letter"},
};

const char* ReasonToSkip(const QString& name, const SkippedFile* begin, const SkippedFile* end) {
    for (const SkippedFile* file = begin; file != end; ++file)
        if (name == QLatin1String(file->name))
            return file->reason;
    return nullptr;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool IsPlainWord(const QString& word) {
    if (word.size() < 5)
        return false;
    for (QChar c : word)
        if (!c.isLetter())
            return false;
    return true;
}

// A word that the engine's text and LibreOffice's both hold exactly once, also inside other
// words (the search has no whole-word condition): it becomes the field marker. Empty when there
// is none.
QString WordToMark(const QString& path, const RtfDocument& document) {
    const auto libreOfficeText = CorpusFiles::LibreOfficeTexts().constFind(path);
    if (libreOfficeText == CorpusFiles::LibreOfficeTexts().constEnd())
        return {};
    const QString engineText = document.PlainText();
    for (const CorpusWordDiff::Word& word : CorpusWordDiff::SplitWords(*libreOfficeText))
        if (IsPlainWord(word.text) && libreOfficeText->count(word.text, Qt::CaseInsensitive) == 1 &&
            engineText.count(word.text, Qt::CaseInsensitive) == 1)
            return word.text;
    return {};
}

struct CorpusLetter {
    QString path;
    QString markedWord; // empty when no word could be marked
    bool hasParagraph = false;
    int replaced[2] = {}; // replacements made in letters 1 and 2
    QString singleName;   // output base names
    QString doubleName;
};

struct Printed {
    QString error;
    QStringList pages;
};

std::string Name(const QString& path) {
    return QFileInfo(path).fileName().toStdString();
}

std::vector<std::string> CorpusFileNames() {
    std::vector<std::string> names;
    for (const QString& path : CorpusFiles::Paths())
        names.push_back(Name(path));
    return names;
}

class CorpusLetterTest : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        if (CorpusFiles::Paths().isEmpty() || !LibreOffice::Available())
            return;
        s_work = new QTemporaryDir;
        LibreOffice::KeepFilesWhenAsked(*s_work);
        QStringList outputs;
        int number = 0;
        for (const QString& path : CorpusFiles::Paths()) {
            const CorpusLetter corpusLetter = MakeLetters(path, ++number);
            outputs.append(s_work->filePath(corpusLetter.singleName + ".rtf"));
            outputs.append(s_work->filePath(corpusLetter.doubleName + ".rtf"));
            s_letters[QFileInfo(path).fileName()] = corpusLetter;
        }
        for (const LibreOffice::Result& result :
             LibreOffice::ConvertToPdf(outputs, s_work->filePath(QStringLiteral("pdf")))) {
            Printed printed{result.error, {}};
            if (result.Ok())
                printed.pages = LibreOffice::PdfPageTexts(result.output);
            s_printed[QFileInfo(result.input).completeBaseName()] = printed;
        }
    }

    static void TearDownTestSuite() {
        delete s_work;
        s_work = nullptr;
        s_letters.clear();
        s_printed.clear();
    }

    void SetUp() override {
        KL_REQUIRE_SHARED("rtf-corpus");
        KL_REQUIRE_LIBREOFFICE();
    }

    static RtfDocument Letter(const RtfDocument& templateDocument, CorpusLetter& corpusLetter,
                              int letter) {
        RtfDocument filled = templateDocument;
        corpusLetter.hasParagraph = filled.SetPageBreakBefore();
        if (!corpusLetter.markedWord.isEmpty()) {
            filled.ReplaceText(corpusLetter.markedWord, u'«' + kField + u'»');
            corpusLetter.replaced[letter - 1] = filled.ReplaceField(kField, ValueOfLetter(letter));
        }
        return filled;
    }

    static CorpusLetter MakeLetters(const QString& path, int number) {
        CorpusLetter corpusLetter;
        corpusLetter.path = path;
        const RtfDocument templateDocument = RtfDocument::Parse(CorpusFiles::Bytes(path));
        corpusLetter.markedWord = WordToMark(path, templateDocument);
        const RtfDocument first = Letter(templateDocument, corpusLetter, 1);
        const RtfDocument second = Letter(templateDocument, corpusLetter, 2);
        RtfOutputBuilder single;
        single.Append(first);
        RtfOutputBuilder both;
        both.Append(first);
        both.Append(second);
        corpusLetter.singleName = QStringLiteral("single-%1").arg(number);
        corpusLetter.doubleName = QStringLiteral("double-%1").arg(number);
        WriteFile(s_work->filePath(corpusLetter.singleName + ".rtf"), single.ToBytes());
        WriteFile(s_work->filePath(corpusLetter.doubleName + ".rtf"), both.ToBytes());
        return corpusLetter;
    }

    // The printed lines of one letter's pages, made comparable with those of the letter
    // alone: letter 2's value and the output's own file name (a FILENAME field) as in the
    // single one. Lines, not pages: where a page breaks may depend on what came before it (a
    // paragraph without widow control that just overruns a page).
    static QStringList Comparable(const QStringList& pages, const CorpusLetter& corpusLetter,
                                  int letter) {
        QStringList lines;
        for (QString page : pages) {
            page.replace(ValueOfLetter(letter), ValueOfLetter(1));
            page.replace(corpusLetter.doubleName, corpusLetter.singleName);
            for (const QString& line : page.split(u'\n'))
                if (!line.trimmed().isEmpty())
                    lines.append(line.simplified());
        }
        return lines;
    }

    static QTemporaryDir* s_work;
    static std::map<QString, CorpusLetter> s_letters;
    static std::map<QString, Printed> s_printed;
};

QTemporaryDir* CorpusLetterTest::s_work = nullptr;
std::map<QString, CorpusLetter> CorpusLetterTest::s_letters;
std::map<QString, Printed> CorpusLetterTest::s_printed;

TEST_P(CorpusLetterTest, TwoLettersPrintLineForLineAsOneLetterDoes) {
    const QString name = QString::fromStdString(GetParam());
    if (const char* reason =
            ReasonToSkip(name, std::begin(kNotComparable), std::end(kNotComparable)))
        GTEST_SKIP() << reason;
    // KARTOLIST_RUN_KNOWN_FAULTS runs them anyway, to see whether a mend works.
    if (const char* fault = ReasonToSkip(name, std::begin(kEngineFaults), std::end(kEngineFaults));
        fault && !qEnvironmentVariableIsSet("KARTOLIST_RUN_KNOWN_FAULTS"))
        GTEST_SKIP() << "engine fault: " << fault;
    const auto found = s_letters.find(name);
    ASSERT_NE(found, s_letters.end());
    const CorpusLetter& corpusLetter = found->second;
    if (!corpusLetter.hasParagraph)
        GTEST_SKIP() << "no paragraph: a letter from it is empty";
    const Printed& single = s_printed[corpusLetter.singleName];
    const Printed& both = s_printed[corpusLetter.doubleName];
    ASSERT_TRUE(single.error.isEmpty() && both.error.isEmpty())
        << "LibreOffice did not print the letters: " << single.error.toStdString() << " "
        << both.error.toStdString();
    const qsizetype pages = single.pages.size();
    ASSERT_EQ(both.pages.size(), 2 * pages);
    const QStringList alone = Comparable(single.pages, corpusLetter, 1);
    for (int letter = 1; letter <= 2; ++letter) {
        const QStringList own = both.pages.mid((letter - 1) * pages, pages);
        const QStringList lines = Comparable(own, corpusLetter, letter);
        EXPECT_EQ(lines.join(u'\n').toStdString(), alone.join(u'\n').toStdString())
            << "letter " << letter;
        // Each letter starts a page of its own.
        EXPECT_EQ(Comparable(own.mid(0, 1), corpusLetter, letter).value(0).toStdString(),
                  alone.value(0).toStdString())
            << "first line of letter " << letter;
    }
    if (corpusLetter.markedWord.isEmpty())
        return;
    // The marked word is filled in both letters, each in its own pages.
    EXPECT_EQ(corpusLetter.replaced[0], 1) << corpusLetter.markedWord.toStdString();
    EXPECT_EQ(corpusLetter.replaced[1], 1) << corpusLetter.markedWord.toStdString();
    for (int letter = 1; letter <= 2; ++letter) {
        const QString letterText = both.pages.mid((letter - 1) * pages, pages).join(u'\n');
        EXPECT_TRUE(LibreOffice::WithoutBlanks(letterText).contains(ValueOfLetter(letter)))
            << "\"" << corpusLetter.markedWord.toStdString() << "\" filled with "
            << ValueOfLetter(letter).toStdString() << " not printed in letter " << letter;
        EXPECT_FALSE(letterText.contains(u'«' + kField + u'»'));
    }
}

std::string TestNameOf(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param.substr(0, info.param.rfind('.')))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusLetterTest, ::testing::ValuesIn(CorpusFileNames()),
                         TestNameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusLetterTest);

// Says plainly when the corpus is missing, since then no letter test above exists.
TEST(CorpusLetterFilesTest, CorpusIsThere) {
    KL_REQUIRE_SHARED("rtf-corpus");
    EXPECT_FALSE(CorpusFiles::Paths().isEmpty());
}

} // namespace
