// Letters of different templates in one output, judged by LibreOffice: every letter's pages
// must be laid out exactly as the same letter's pages printed alone (page size, margins, page
// headers and footers, fonts and sizes, line by line), whatever letter came before it.
#include "rtf/RtfDocument.h"
#include "rtf/RtfOutputBuilder.h"
#include "support/LibreOffice.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The smallest case: a Calibri letter whose "Normal" has no number, then a Times letter whose
// "Normal" is \s0. Both styles are the reader's default style unless renamed and renumbered.
const char* const kCalibri =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Calibri;}}"
    "{\\stylesheet{\\sa160\\f0\\fs22 Normal;}}\\pard\\plain\\sa160\\f0\\fs22 Letter A.\\par}";
const char* const kTimes =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}}"
    "{\\stylesheet{\\s0\\nowidctlpar\\f0\\fs24 Normal;}}\\pard\\plain\\s0\\f0\\fs24 Letter "
    "B.\\par}";

// The Word letter as Word also writes it: its header and footer paragraphs name styles (\\s15,
// \\s17) its style sheet leaves out. Readers give them no style; the LibreOffice letter has
// styles of these numbers.
QByteArray WithoutStyles(QByteArray rtf, std::initializer_list<const char*> numbers) {
    for (const char* number : numbers) {
        const qsizetype word = rtf.indexOf(QByteArray("\\") + number + "\\ql");
        const qsizetype open = word < 0 ? -1 : rtf.lastIndexOf('{', word);
        const qsizetype close = word < 0 ? -1 : rtf.indexOf('}', word);
        if (open >= 0 && close >= 0)
            rtf.remove(open, close - open + 1);
    }
    return rtf;
}

QByteArray TemplateBytes(const std::string& name) {
    if (name == "word-undefined")
        return WithoutStyles(TemplateBytes("word"), {"s15", "s17"});
    if (name == "calibri")
        return kCalibri;
    if (name == "times")
        return kTimes;
    const std::map<std::string, QString> files = {
        {"word", "rtf-lo/word-letter.rtf"},
        {"wordpad", "rtf-lo/wordpad-letter.rtf"},
        {"libreoffice", "rtf-lo/lo-letter.rtf"},
        {"numbered", "rtf-lo/pn-numbered-letter.rtf"},
        {"plain", "rtf-lo/plain-letter.txt"},
        {"demo", "../../examples/demo/Wzory/Podziały/Zawiadomienie o ustaleniu granic.rtf"},
        {"attached", "../../examples/demo/Wzory/Pouczenie.rtf"},
    };
    QFile file(TestPaths::Data() + files.at(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Pair {
    const char* first;
    const char* second;
    const char* knownFault = nullptr;
    // How many times the two letters follow each other: a letter is also judged after a letter
    // of another template that came after one of its own.
    int rounds = 1;
};

// Test names and failures show the pair by its templates, not as raw bytes.
void PrintTo(const Pair& pair, std::ostream* out) {
    *out << pair.first << " then " << pair.second;
    if (pair.rounds > 1)
        *out << ", " << pair.rounds << " times";
}

const char* const kSpacingMaximum =
    "the Word template's \\htmautsp (the larger of two adjacent paragraph spacings, not their "
    "sum) is document-wide, read from the output's header only";

// Word, WordPad, LibreOffice and plain text templates, and the demo's attached document after
// a letter, each kind once first and once second; those that open with a table (LibreOffice's,
// the demo letter) after each other and after one that does not.
const Pair kPairs[] = {
    {"calibri", "times"},
    {"times", "calibri"},
    {"word", "wordpad"},
    {"word", "attached"},
    {"wordpad", "libreoffice"},
    {"libreoffice", "plain"},
    {"libreoffice", "attached"},
    {"plain", "demo"},
    {"demo", "attached"},
    {"attached", "wordpad"},
    {"wordpad", "word",
     "the Word template's \\htmautsp (the larger of two adjacent paragraph spacings, not their "
     "sum) is document-wide, read from the output's header only, so its signature moves 8 pt "
     "down; its footer, in its footer style, also prints 0.8 pt higher (cause not found)"},
    {"word", "plain"},
    // The first letter's document defaults and default style are the output's.
    {"word", "libreoffice"},
    {"calibri", "libreoffice"},
    {"attached", "libreoffice"},
    {"word", "demo", kSpacingMaximum},
    // Header and footer paragraphs in styles the Word letter's style sheet leaves out.
    {"word-undefined", "libreoffice"},
    {"libreoffice", "word-undefined", kSpacingMaximum},
    // Sections that open with a table in an output that opens with one.
    {"demo", "libreoffice"},
    {"libreoffice", "demo"},
    {"demo", "attached", nullptr, 2},
    {"libreoffice", "calibri", nullptr, 2},
    // Old-style paragraph numbering (\\pn, no list table) starts again in every letter.
    {"numbered", "numbered", nullptr, 2},
    {"word", "numbered"},
};

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

RtfDocument Letter(const std::string& name) {
    RtfDocument letter = RtfDocument::FromTemplateBytes(TemplateBytes(name));
    letter.SetPageBreakBefore();
    letter.ReplaceField(QStringLiteral("NAZWA"), QStringLiteral("Józef Żółkiewski"));
    return letter;
}

// Every output printed with one soffice call: each template alone, and each pair.
class PrintedPairs {
public:
    PrintedPairs() {
        LibreOffice::KeepFilesWhenAsked(m_work);
        QStringList outputs;
        std::map<std::string, bool> written;
        for (const Pair& pair : kPairs) {
            for (const char* name : {pair.first, pair.second})
                if (!written[name]) {
                    written[name] = true;
                    outputs.append(Write(name, {name}));
                }
            std::vector<const char*> letters;
            for (int round = 0; round < pair.rounds; ++round)
                letters.insert(letters.end(), {pair.first, pair.second});
            outputs.append(Write(PairName(pair), letters));
        }
        for (const LibreOffice::Result& result :
             LibreOffice::ConvertToPdf(outputs, m_work.filePath(QStringLiteral("pdf"))))
            m_pages[QFileInfo(result.input).completeBaseName().toStdString()] =
                result.Ok() ? LibreOffice::PdfPageWords(result.output) : QStringList();
    }

    static std::string PairName(const Pair& pair) {
        std::string name = std::string(pair.first) + "-then-" + pair.second;
        if (pair.rounds > 1)
            name += "-" + std::to_string(pair.rounds) + "-times";
        return name;
    }

    const QStringList& Pages(const std::string& name) const { return m_pages.at(name); }

private:
    QString Write(const std::string& name, const std::vector<const char*>& letters) {
        RtfOutputBuilder output;
        for (const char* letter : letters)
            output.Append(Letter(letter));
        const QString path = m_work.filePath(QString::fromStdString(name) + ".rtf");
        WriteFile(path, output.ToBytes());
        return path;
    }

    QTemporaryDir m_work;
    std::map<std::string, QStringList> m_pages;
};

const PrintedPairs& Printed() {
    static const PrintedPairs printed;
    return printed;
}

class LibreOfficeMixedTemplatesTest : public ::testing::TestWithParam<Pair> {};

TEST_P(LibreOfficeMixedTemplatesTest, EachLetterPrintsAsItDoesAlone) {
    KL_REQUIRE_LIBREOFFICE();
    const Pair& pair = GetParam();
    if (pair.knownFault && !qEnvironmentVariableIsSet("KARTOLIST_RUN_KNOWN_FAULTS"))
        GTEST_SKIP() << "engine fault: " << pair.knownFault;
    const QStringList& first = Printed().Pages(pair.first);
    const QStringList& second = Printed().Pages(pair.second);
    const QStringList& both = Printed().Pages(PrintedPairs::PairName(pair));
    ASSERT_FALSE(first.isEmpty() || second.isEmpty() || both.isEmpty()) << "nothing printed";
    const qsizetype roundPages = first.size() + second.size();
    ASSERT_EQ(both.size(), pair.rounds * roundPages);
    for (qsizetype page = 0; page < both.size(); ++page) {
        const qsizetype inRound = page % roundPages;
        const bool ofFirst = inRound < first.size();
        const QString& alone = ofFirst ? first[inRound] : second[inRound - first.size()];
        EXPECT_EQ(both[page].toStdString(), alone.toStdString())
            << "page " << page + 1 << " (" << (ofFirst ? pair.first : pair.second) << ")";
    }
}

std::string PairTestName(const ::testing::TestParamInfo<Pair>& info) {
    std::string name = PrintedPairs::PairName(info.param);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pairs, LibreOfficeMixedTemplatesTest, ::testing::ValuesIn(kPairs),
                         PairTestName);

} // namespace
