// What the editor does to a file, judged by LibreOffice: every document of the fidelity set,
// resaved as the editor saves it, prints with the same words (headers and footers included),
// the same number of pages and the same number of pictures as the original. One LibreOffice
// run prints all of them.
#include "CorpusWordDiff.h"
#include "RichTextFidelityFiles.h"

#include "richtext/RichTextExport.h"
#include "richtext/RichTextImport.h"
#include "support/LibreOffice.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <map>
#include <string>

namespace {

struct Printed {
    QString error;
    int pages = -1;
    int pictures = -1;
    QString text;
};

// Documents that print differently after a resave, and why.
struct Known {
    const char* name;
    const char* reason;
    bool wordsOnly = false; // pages and pictures are still compared
    // The words, in order, that only the resave's print has; every other word is compared.
    const char* resaveOnly = nullptr;
};
const Known kKnownDifferences[] = {
    {"lo_column-break", "a column break becomes a page break (no columns in the editor)"},
    {"rtfpipe_Test01",
     "a lone {\\*\\ud ...} group (an \\upr pair's Unicode half without its pair): LibreOffice "
     "prints the text before it twice, the engine once; the resave writes the text once",
     true},
    {"rtfpipe_phprtflite_lists",
     "every paragraph's legacy bullet has its own text (a., b., c.1. ...): LibreOffice prints "
     "the first bullet for all of them, Word and WordPad each paragraph's own; the resave "
     "keeps each paragraph's own, which LibreOffice then prints",
     true},
    {"rtfpipe_Issue34",
     "the writer put text inside \\*\\nesttableprops (a group of table properties): "
     "LibreOffice prints it, the engine and Word skip it; the resave drops the group",
     true},
    {"rtfpipe_Issue46",
     "bullet glyphs: LibreOffice's PDF gives the original's Symbol bullets no "
     "text, the resave's bullets (the same character) print as \u00b7",
     true},
    {"rtfpipe_RtfParserTest_8",
     "bullet glyphs: LibreOffice draws the original's Symbol bullet as a missing glyph, the "
     "resave's as a bullet",
     true},
    {"rtfpipe_ListWord", "bullet glyphs: the original's Symbol bullets print without text", true},
    {"striprtf_encoding",
     "a group spelt {*\\generator ...} (no backslash before the star): LibreOffice skips it, "
     "the engine and the editor read its text, which the resave then writes as text",
     true},
    {"striprtf_calcium_score",
     "the original's outer row has three \\cell for its two \\cellx: LibreOffice makes a "
     "third cell, narrows the one holding the nested table and cuts off the nested table's "
     "second column; the resave writes the row's two cells, and LibreOffice prints the column",
     false, "Calcium-Score 0 0 0 0 0"},
};

const Known* KnownDifference(const QString& name) {
    for (const Known& known : kKnownDifferences)
        if (name == QLatin1String(known.name))
            return &known;
    return nullptr;
}

// QSaveFile writes to a temporary file and replaces the target only on commit(), so this is true
// only if the open, the complete write and the commit all succeed.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

class RichTextLibreOfficeTest : public ::testing::TestWithParam<std::string> {
protected:
    // Runs once for all parameters. With no fidelity files or no LibreOffice it returns before
    // creating s_work, so each test's PrintedOf finds nothing. Otherwise every document is written
    // twice under the same file name, once as read and once after import and export, and both
    // lists go to a single ConvertToPdf call.
    static void SetUpTestSuite() {
        if (RichTextFidelityFiles::All().isEmpty() || !LibreOffice::Available())
            return;
        s_work = new QTemporaryDir;
        LibreOffice::KeepFilesWhenAsked(*s_work);
        QDir(s_work->path()).mkpath(QStringLiteral("original"));
        QDir(s_work->path()).mkpath(QStringLiteral("resaved"));
        QStringList inputs;
        for (const RichTextFidelityFiles::File& file : RichTextFidelityFiles::All()) {
            // The same file name on both sides, so that a FILENAME field prints alike.
            const QString original = s_work->filePath("original/" + file.name + ".rtf");
            const QString resaved = s_work->filePath("resaved/" + file.name + ".rtf");
            WriteFile(original, file.bytes);
            // The resave takes the editor's path: the bytes are parsed by RichTextImport and the
            // resulting document is written back by RichTextExport.
            WriteFile(resaved, RichTextExport::Write(*RichTextImport::Read(file.bytes)));
            inputs << original << resaved;
        }
        // Each result is keyed by its input path, which PrintedOf rebuilds from the side and name
        // to find it again.
        for (const LibreOffice::Result& result :
             LibreOffice::ConvertToPdf(inputs, s_work->filePath(QStringLiteral("pdf")))) {
            Printed printed;
            printed.error = result.error;
            // A failed conversion keeps pages and pictures at -1 and the text empty, and its error
            // is what the test checks first.
            if (result.Ok()) {
                printed.pages = LibreOffice::PdfPageCount(result.output);
                // The text of all pages is joined with newlines, so the word comparison runs
                // across page boundaries.
                printed.text = LibreOffice::PdfPageTexts(result.output).join(u'\n');
                printed.pictures = LibreOffice::PdfPictureCount(result.output);
            }
            s_printed[result.input] = printed;
        }
    }

    // Deleting the QTemporaryDir removes the working directory along with its PDFs.
    static void TearDownTestSuite() {
        delete s_work;
        s_work = nullptr;
        s_printed.clear();
    }

    // Returns null if setup returned early or if LibreOffice gave no result for that input.
    static const Printed* PrintedOf(const QString& side, const QString& name) {
        if (!s_work)
            return nullptr;
        const auto found = s_printed.find(s_work->filePath(side + "/" + name + ".rtf"));
        return found == s_printed.end() ? nullptr : &found->second;
    }

    // Static members are shared by all parameterised instances, so the single LibreOffice run
    // serves every document.
    static inline QTemporaryDir* s_work = nullptr;
    static inline std::map<QString, Printed> s_printed;
};

TEST_P(RichTextLibreOfficeTest, ResavedFilePrintsLikeTheOriginal) {
    KL_REQUIRE_LIBREOFFICE();
    const QString name = QString::fromStdString(GetParam());
    if (!RichTextFidelityFiles::Find(name))
        GTEST_SKIP() << "no documents found (shared samples missing)";
    const Printed* original = PrintedOf(QStringLiteral("original"), name);
    const Printed* resaved = PrintedOf(QStringLiteral("resaved"), name);
    ASSERT_TRUE(original && resaved);
    // An original that LibreOffice cannot print is skipped, but a resave that fails to print is a
    // failure.
    if (!original->error.isEmpty())
        GTEST_SKIP() << "LibreOffice does not print the original: "
                     << original->error.toStdString();
    ASSERT_TRUE(resaved->error.isEmpty()) << resaved->error.toStdString();
    const Known* known = KnownDifference(name);
    // An entry with neither wordsOnly nor resaveOnly skips the document entirely, as with
    // lo_column-break.
    if (known && !known->wordsOnly && !known->resaveOnly)
        GTEST_SKIP() << "known difference: " << known->reason;
    // Every remaining document, including the wordsOnly ones, must match in page and picture
    // count.
    EXPECT_EQ(resaved->pages, original->pages);
    EXPECT_EQ(resaved->pictures, original->pictures);
    if (known && !known->resaveOnly) {
        std::cout << "words not compared, known difference: " << known->reason << "\n";
        return;
    }
    // The original is the first sequence, so onlyFirst holds words the resave lost and onlySecond
    // holds words the resave added.
    const auto hunks = CorpusWordDiff::Diff(CorpusWordDiff::SplitWords(original->text),
                                            CorpusWordDiff::SplitWords(resaved->text));
    // Reached only for entries with resaveOnly: the resave may add words but never drop any.
    if (known) {
        // Only the words the original's print leaves out, and nothing else, differ.
        QStringList resaveOnly;
        for (const CorpusWordDiff::Hunk& hunk : hunks) {
            EXPECT_TRUE(hunk.onlyFirst.isEmpty()) << CorpusWordDiff::Describe(hunk).toStdString();
            for (const CorpusWordDiff::Word& word : hunk.onlySecond)
                resaveOnly.append(word.text);
        }
        // The added words are joined with single spaces, so both their order and their count must
        // match. For striprtf_calcium_score that is "Calcium-Score 0 0 0 0 0".
        EXPECT_EQ(resaveOnly.join(u' ').toStdString(), std::string(known->resaveOnly))
            << known->reason;
        return;
    }
    // A document with no known difference fails on each hunk, so every differing run of words is
    // reported.
    for (const CorpusWordDiff::Hunk& hunk : hunks)
        ADD_FAILURE() << CorpusWordDiff::Describe(hunk).toStdString();
}

// With no documents the placeholder "none" keeps the suite from being empty, and the test then
// skips because that name is not found.
std::vector<std::string> TestNames() {
    std::vector<std::string> names;
    for (const QString& name : RichTextFidelityFiles::Names())
        names.push_back(name.toStdString());
    if (names.empty())
        names.push_back("none");
    return names;
}

INSTANTIATE_TEST_SUITE_P(Documents, RichTextLibreOfficeTest, ::testing::ValuesIn(TestNames()),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so for
                             // example "lo_column-break" becomes "lo_column_break".
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
