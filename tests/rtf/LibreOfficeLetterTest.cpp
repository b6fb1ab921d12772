// Letters made by the engine, judged by LibreOffice Writer: templates written the way Word,
// WordPad and LibreOffice write them (tests/data/rtf-lo) and two letters of the shared corpus
// are filled and appended; the PDF that LibreOffice prints must show every letter from the top
// of its own page, with the values in place, Polish letters intact and no marker left.
#include "rtf/RtfDocument.h"
#include "rtf/RtfOutputBuilder.h"
#include "support/LibreOffice.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

const QStringList kFieldNames = {
    QStringLiteral("MIEJSCOWOSC"), QStringLiteral("DNIA"),      QStringLiteral("NAZWA"),
    QStringLiteral("ADRES1"),      QStringLiteral("ADRES2"),    QStringLiteral("OBREB"),
    QStringLiteral("DZIALKI.W"),   QStringLiteral("DZIALKI.D"), QStringLiteral("DZIALKI.S"),
    QStringLiteral("NRUMERKW"),    QStringLiteral("IDROBOTY"),  QStringLiteral("DATA"),
    QStringLiteral("GODZ")};

// The values of letter number `letter`; the addressee's name tells the letters apart. The work
// identifier holds the characters RTF must escape.
QStringList FieldValues(int letter) {
    return {QStringLiteral("Łódź"),
            QStringLiteral("05.03.2024"),
            QStringLiteral("Józef Żółkiewski-Łęcki (%1)").arg(letter),
            QStringLiteral("ul. Świętokrzyska 7/3"),
            QStringLiteral("00-950 Gdańsk"),
            QStringLiteral("Śródmieście-Północ"),
            QStringLiteral("12/3, 45"),
            QStringLiteral("12/3"),
            QStringLiteral("45, 46/1"),
            QStringLiteral("LD1M/00012345/6"),
            QStringLiteral("GN.6640.12/2024 {a}\\b"),
            QStringLiteral("12.03.2024"),
            QStringLiteral("08:30")};
}

QString NameOfLetter(int letter) {
    return FieldValues(letter)[2];
}

struct TemplateCase {
    const char* name = "";
    QString path{};
    bool inCorpus = false;
    QString header{};                  // the page header's text; empty when none
    QString firstLine{};               // how the first line of the letter's body begins, filled
    int pagesPerLetter = 0;            // 0: as many as the letter alone prints on
    QString ownText{};                 // a phrase of the template's own text with Polish letters
    QStringList leftAlone{};           // markers that name no field and stay
    QStringList fields{};              // the fields the template has; empty: all
    const char* engineFault = nullptr; // a fault of the engine not mended yet
    const char* appendFault = nullptr; // one that shows only when letters are appended
};

QList<TemplateCase> TemplateCases() {
    const QString data = TestPaths::Data() + QStringLiteral("rtf-lo/");
    const QString corpus = TestPaths::Shared() + QStringLiteral("rtf-corpus/");
    const QStringList corpusLetterFields = {"MIEJSCOWOSC", "NAZWA", "ADRES1", "ADRES2",
                                            "DZIALKI.W",   "DATA",  "GODZ"};
    return {
        {.name = "word",
         .path = data + "word-letter.rtf",
         .header = "Pracownia Geodezyjna „Miernik” s.c.",
         .firstLine = "Łódź, dnia 05.03.2024",
         .pagesPerLetter = 1,
         .ownText = "Zakład pracy: Żuk Śląski."},
        {.name = "wordpad",
         .path = data + "wordpad-letter.rtf",
         .firstLine = "Łódź, 05.03.2024",
         .pagesPerLetter = 1,
         .ownText = "Chrząszcz brzmi w trzcinie."},
        {.name = "libreoffice",
         .path = data + "lo-letter.rtf",
         .header = "Pismo z Pracowni Geodezyjnej w Białymstoku",
         .firstLine = "PRACOWNIA GEODEZYJNA",
         .pagesPerLetter = 1,
         .ownText = "Gęsią pógoń „wąskim” groźnie."},
        {.name = "sections",
         .path = data + "two-section-letter.rtf",
         .firstLine = "Łódź, 05.03.2024",
         .pagesPerLetter = 2,
         .ownText = "Załącznik: oświadczenie"},
        {.name = "plain",
         .path = data + "plain-letter.txt",
         .firstLine = "Zawiadomienie w sprawie GN.6640.12/2024 {a}\\b",
         .pagesPerLetter = 1,
         .ownText = "Źdźbło trawy na łące.",
         .leftAlone = {"«Miejscowość»"}},
        {.name = "corpus-handmade",
         .path = corpus + "gen-handmade_polish_letter_cp1250.rtf",
         .inCorpus = true,
         .header = "Zawiadomienie – strona nagłówkowa",
         .firstLine = "Łódź, dnia 12.03.2024",
         .ownText = "Zażółć gęślą jaźń „cytat”.",
         .leftAlone = {"«DATA_CZ»"},
         .fields = corpusLetterFields},
        {.name = "corpus-libreoffice",
         .path = corpus + "gen-lo74_polish_letter.rtf",
         .inCorpus = true,
         .header = "Zawiadomienie – strona nagłówkowa",
         .firstLine = "Łódź, dnia 12.03.2024",
         .ownText = "Zażółć gęślą jaźń „cytat”.",
         .leftAlone = {"«DATA_CZ»"},
         .fields = corpusLetterFields},
    };
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

RtfDocument FillLetter(const RtfDocument& templateDocument, int letter) {
    RtfDocument filled = templateDocument;
    filled.SetPageBreakBefore();
    const QStringList values = FieldValues(letter);
    for (qsizetype field = 0; field < kFieldNames.size(); ++field)
        filled.ReplaceField(kFieldNames[field], values[field]);
    return filled;
}

QStringList NonEmptyLines(const QString& pageText) {
    QStringList lines;
    for (const QString& line : pageText.split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line.simplified());
    return lines;
}

// The first line of a page below its header.
QString FirstBodyLine(const QString& pageText, const QStringList& headers) {
    for (const QString& line : NonEmptyLines(pageText))
        if (!headers.contains(line))
            return line;
    return {};
}

QStringList MarkersLeft(const QString& text) {
    QStringList left;
    const QString squeezed = LibreOffice::WithoutBlanks(text);
    for (const QString& name : kFieldNames) {
        const QString marker = u'«' + name + u'»';
        if (squeezed.contains(marker, Qt::CaseInsensitive))
            left.append(marker);
    }
    return left;
}

// The PDF as LibreOffice printed it: the text of each page, as laid out and in reading order.
struct Printed {
    QString error;
    QStringList layoutPages;
    QStringList pages;
};

// One letter of an output, as the test expects to find it in print.
struct LetterInOutput {
    const TemplateCase* templateCase;
    int letter;
};

// Known engine faults are skipped unless KARTOLIST_RUN_KNOWN_FAULTS is set (to see whether
// a mend works).
bool SkipsKnownFaults() {
    return !qEnvironmentVariableIsSet("KARTOLIST_RUN_KNOWN_FAULTS");
}

// Every output the tests look at, made and printed with one soffice call: for each template
// one letter ("one-NAME") and three letters ("three-NAME"), and two rounds of letters from all
// templates without a known fault, one after another ("mixed").
class PrintedLetters {
public:
    PrintedLetters() {
        LibreOffice::KeepFilesWhenAsked(m_work);
        m_cases = TemplateCases();
        QStringList outputs;
        for (const TemplateCase& templateCase : m_cases) {
            if (!Usable(templateCase))
                continue;
            outputs.append(Write("one-", templateCase, {1}));
            outputs.append(Write("three-", templateCase, {1, 2, 3}));
        }
        for (int letter = 1; letter <= 2; ++letter)
            for (const TemplateCase& templateCase : m_cases)
                if (Usable(templateCase) &&
                    ((!templateCase.engineFault && !templateCase.appendFault) ||
                     !SkipsKnownFaults()))
                    m_mixed.append({&templateCase, letter});
        outputs.append(WriteOutput(QStringLiteral("mixed"), m_mixed));
        for (const LibreOffice::Result& result :
             LibreOffice::ConvertToPdf(outputs, m_work.filePath(QStringLiteral("pdf")))) {
            Printed& printed = m_printed[QFileInfo(result.input).completeBaseName()];
            printed.error = result.error;
            if (result.Ok()) {
                printed.layoutPages =
                    LibreOffice::PdfPageTexts(result.output, LibreOffice::TextMode::Layout);
                printed.pages = LibreOffice::PdfPageTexts(result.output);
            }
        }
    }

    static bool Usable(const TemplateCase& templateCase) {
        return !templateCase.inCorpus || QFileInfo::exists(templateCase.path);
    }

    const TemplateCase* Case(const std::string& name) const {
        for (const TemplateCase& templateCase : m_cases)
            if (name == templateCase.name)
                return &templateCase;
        return nullptr;
    }

    const QList<LetterInOutput>& Mixed() const { return m_mixed; }

    // Checks the letters of one output page by page: each begins a page below the header,
    // with its values, its own text and no marker of a field.
    void ExpectLettersInPrint(const QString& outputName,
                              const QList<LetterInOutput>& letters) const {
        const Printed* printed = PrintedOutput(outputName);
        if (!printed)
            return;
        int expectedPages = 0;
        for (const LetterInOutput& entry : letters)
            expectedPages += PagesPerLetter(*entry.templateCase);
        ASSERT_EQ(printed->pages.size(), expectedPages) << outputName.toStdString();
        int firstPage = 0;
        for (const LetterInOutput& entry : letters) {
            const int pages = PagesPerLetter(*entry.templateCase);
            const std::string where =
                outputName.toStdString() + ", letter " + std::to_string(entry.letter) + " (" +
                entry.templateCase->name + "), page " + std::to_string(firstPage + 1);
            const QString firstLine = FirstBodyLine(printed->layoutPages[firstPage], Headers());
            EXPECT_TRUE(firstLine.startsWith(entry.templateCase->firstLine))
                << where << " begins with \"" << firstLine.toStdString() << "\"";
            const QString letterText = printed->pages.mid(firstPage, pages).join(u'\n');
            ExpectLetterText(letterText, *entry.templateCase, entry.letter, where);
            firstPage += pages;
        }
    }

    // The printed output; fails the test when LibreOffice printed nothing.
    const Printed* PrintedOutput(const QString& name) const {
        const auto found = m_printed.find(name);
        if (found == m_printed.end()) {
            ADD_FAILURE() << name.toStdString() << ": not converted";
            return nullptr;
        }
        if (!found->second.error.isEmpty() || found->second.pages.isEmpty()) {
            ADD_FAILURE() << name.toStdString()
                          << ": LibreOffice printed nothing: " << found->second.error.toStdString();
            return nullptr;
        }
        return &found->second;
    }

private:
    QString Write(const char* prefix, const TemplateCase& templateCase,
                  const QList<int>& letterNumbers) {
        QList<LetterInOutput> letters;
        for (int letter : letterNumbers)
            letters.append({&templateCase, letter});
        return WriteOutput(QString::fromLatin1(prefix) + templateCase.name, letters);
    }

    QString WriteOutput(const QString& name, const QList<LetterInOutput>& letters) {
        RtfOutputBuilder output;
        for (const LetterInOutput& entry : letters) {
            const RtfDocument templateDocument =
                RtfDocument::FromTemplateBytes(ReadFile(entry.templateCase->path));
            output.Append(FillLetter(templateDocument, entry.letter));
        }
        const QString path = m_work.filePath(name + QStringLiteral(".rtf"));
        WriteFile(path, output.ToBytes());
        return path;
    }

    int PagesPerLetter(const TemplateCase& templateCase) const {
        if (templateCase.pagesPerLetter > 0)
            return templateCase.pagesPerLetter;
        const Printed* one = PrintedOutput(QStringLiteral("one-") + templateCase.name);
        return one ? int(one->pages.size()) : 0;
    }

    QStringList Headers() const {
        QStringList headers;
        for (const TemplateCase& templateCase : m_cases)
            if (!templateCase.header.isEmpty())
                headers.append(templateCase.header);
        return headers;
    }

    static void ExpectLetterText(const QString& letterText, const TemplateCase& templateCase,
                                 int letter, const std::string& where) {
        const QString squeezed = LibreOffice::WithoutBlanks(letterText);
        const QStringList values = FieldValues(letter);
        for (qsizetype field = 0; field < kFieldNames.size(); ++field) {
            if (!templateCase.fields.isEmpty() && !templateCase.fields.contains(kFieldNames[field]))
                continue;
            EXPECT_TRUE(squeezed.contains(LibreOffice::WithoutBlanks(values[field])))
                << where << ": " << kFieldNames[field].toStdString() << " \""
                << values[field].toStdString() << "\" not printed";
        }
        EXPECT_TRUE(squeezed.contains(LibreOffice::WithoutBlanks(templateCase.ownText)))
            << where << ": the template's own text \"" << templateCase.ownText.toStdString()
            << "\" not printed";
        for (const QString& marker : templateCase.leftAlone)
            EXPECT_TRUE(squeezed.contains(marker)) << where << ": " << marker.toStdString();
        EXPECT_EQ(MarkersLeft(letterText).join(u' ').toStdString(), "") << where;
        for (int other = 1; other <= 3; ++other) {
            if (other != letter) {
                EXPECT_FALSE(squeezed.contains(LibreOffice::WithoutBlanks(NameOfLetter(other))))
                    << where << ": holds the name of letter " << other;
            }
        }
    }

    QTemporaryDir m_work;
    QList<TemplateCase> m_cases;
    QList<LetterInOutput> m_mixed;
    std::map<QString, Printed> m_printed;
};

// Made on first use, so that a run without LibreOffice starts no soffice.
const PrintedLetters& Letters() {
    static const PrintedLetters letters;
    return letters;
}

std::vector<std::string> TemplateNames() {
    std::vector<std::string> names;
    for (const TemplateCase& templateCase : TemplateCases())
        names.push_back(templateCase.name);
    return names;
}

class LibreOfficeLetterTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        KL_REQUIRE_LIBREOFFICE();
        m_case = Letters().Case(GetParam());
        ASSERT_NE(m_case, nullptr);
        if (m_case->inCorpus)
            KL_REQUIRE_SHARED("rtf-corpus");
        if (m_case->engineFault && SkipsKnownFaults())
            GTEST_SKIP() << "engine fault: " << m_case->engineFault;
    }

    const TemplateCase* m_case = nullptr;
};

TEST_P(LibreOfficeLetterTest, OneLetterPrintsWithItsValuesAndNoMarker) {
    Letters().ExpectLettersInPrint(QStringLiteral("one-") + m_case->name, {{m_case, 1}});
}

TEST_P(LibreOfficeLetterTest, LettersOfOneTemplateEachStartAPage) {
    if (m_case->appendFault && SkipsKnownFaults())
        GTEST_SKIP() << "engine fault: " << m_case->appendFault;
    const QString name = QStringLiteral("three-") + m_case->name;
    Letters().ExpectLettersInPrint(name, {{m_case, 1}, {m_case, 2}, {m_case, 3}});
    // Every page of a letter carries the template's page header.
    if (m_case->header.isEmpty())
        return;
    const Printed* printed = Letters().PrintedOutput(name);
    for (qsizetype page = 0; printed && page < printed->layoutPages.size(); ++page) {
        EXPECT_EQ(NonEmptyLines(printed->layoutPages[page]).value(0).toStdString(),
                  m_case->header.toStdString())
            << name.toStdString() << ", page " << page + 1;
    }
}

std::string TestNameOf(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Templates, LibreOfficeLetterTest, ::testing::ValuesIn(TemplateNames()),
                         TestNameOf);

// Letters of all templates in one output: each keeps its fonts (Polish letters in fonts of
// other code pages come out right only when the fonts are renumbered correctly) and its text.
TEST(LibreOfficeMixedLettersTest, LettersOfDifferentTemplatesKeepTheirText) {
    KL_REQUIRE_LIBREOFFICE();
    Letters().ExpectLettersInPrint(QStringLiteral("mixed"), Letters().Mixed());
}

// "Strona x z N" of a two-page letter in an output of two such letters: LibreOffice counts no
// section's pages, so it prints the count the template was saved with, never the output's 4.
TEST(LibreOfficePageCountTest, ALettersPageCountIsItsOwn) {
    KL_REQUIRE_LIBREOFFICE();
    const QByteArray page = "Pierwsza strona pisma\\page Druga strona pisma";
    const QByteArray letter =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}{\\footer\\pard\\qc "
        "Strona {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} z "
        "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 2}}\\par}\\pard\\f0\\fs24 " +
        page + "\\par}";
    RtfOutputBuilder output;
    for (int i = 0; i < 2; ++i) {
        RtfDocument filled = RtfDocument::Parse(letter);
        filled.CountPagesPerSection();
        filled.SetPageBreakBefore();
        output.Append(filled);
    }
    QTemporaryDir work;
    LibreOffice::KeepFilesWhenAsked(work);
    const QString path = work.filePath(QStringLiteral("pisma.rtf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(output.ToBytes());
    file.close();
    const QList<LibreOffice::Result> printed = LibreOffice::ConvertToPdf({path}, work.path());
    ASSERT_TRUE(printed.value(0).Ok()) << printed.value(0).error.toStdString();
    const QStringList pages = LibreOffice::PdfPageTexts(printed[0].output);
    ASSERT_EQ(pages.size(), 4);
    for (int at = 0; at < 4; ++at)
        EXPECT_TRUE(LibreOffice::WithoutBlanks(pages[at]).contains(
            QStringLiteral("Strona%1z2").arg(at % 2 + 1)))
            << at << ": " << pages[at].toStdString();
}

} // namespace
