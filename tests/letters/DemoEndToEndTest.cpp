// The demo project's letters as a user gets them: kartolist-cli generate on examples/demo,
// printed by LibreOffice Writer, read back page by page, and compared with what the GML reader
// says about the template's parcels.
#include "core/ParcelList.h"
#include "core/ProjectFile.h"
#include "core/ProjectWorkspace.h"
#include "gml/Unit_FunGML.h"
#include "services/IniFile.h"
#include "services/TSParser.h"
#include "support/LibreOffice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"
#include "support/core/ProjectFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The text an empty field prints as in the letters; here it stands for a missing address line and
// for every field of the blank letter that closes the output.
const QString kDots = QStringLiteral("..................");

// Callers append file names straight to the result, as in DemoFolder() + "dane.gml", so the
// returned path has to end with a separator.
QString DemoFolder() {
    return ProjectFixture::DemoFolder();
}

// One addressee as the letters must show it.
struct ExpectedLetter {
    QString block;     // name and both address lines, blanks simplified
    QString parcels;   // «DZIALKI.W»
    QString delivered; // the attached document's "doręczono:" line
};

// Trims and turns every run of blanks into one space, so a name or address with doubled spaces
// still matches the printed text, which is compared without blanks anyway.
QString Simplified(const QString& text) {
    return text.simplified();
}

// Keeps the parcels' list order and joins the numbers of those `take` accepts with ", ". No match
// gives an empty string, which the letter expectations would then look for as such.
QString JoinNumbers(const TDzialki& parcels, const std::function<bool(const TDzialka&)>& take) {
    QStringList numbers;
    for (const TDzialka& parcel : parcels)
        if (take(parcel))
            numbers.append(parcel.Numer);
    return numbers.join(QStringLiteral(", "));
}

class DemoEndToEnd : public ::testing::Test {
protected:
    // A missing LibreOffice or command-line binary skips the test. Missing demo data fails it,
    // since the demo folder is part of the source tree.
    void SetUp() override {
        KL_REQUIRE_LIBREOFFICE();
        m_cli = qEnvironmentVariable("KARTOLIST_CLI");
        if (m_cli.isEmpty() || !QFileInfo(m_cli).isExecutable())
            GTEST_SKIP() << "kartolist-cli not built (KARTOLIST_CLI not set)";
        ASSERT_TRUE(QFileInfo::exists(DemoFolder() + "dane.gml"));
    }

    // The fixture's settings home: the command-line run gets it as KARTOLIST_HOME, and the
    // expectations read the template library under it.
    QString Home() const { return m_project.Home(); }

    // The demo settings folder, as scripts/run.sh makes it.
    void MakeSettingsFolder() const { ASSERT_TRUE(m_project.CopyDemoSettings()); }

    // EXPECT rather than ASSERT because gtest's fatal assertions only work in functions returning
    // void. An empty path lets the test go on, and Generate's nonzero exit code then stops it.
    QString MakeProject() const {
        const QString path = m_project.WriteDemoProject();
        EXPECT_FALSE(path.isEmpty());
        return path;
    }

    // The date is fixed with --dnia, so the letters' "dnia 13.12.2026" line can be checked.
    // Nothing may go to standard output. The run may take up to 120 s before it counts as hung.
    int Generate(const QString& project, const QString& output) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KARTOLIST_HOME", Home());
        process.setProcessEnvironment(environment);
        process.start(m_cli, {"generate", project, "-o", output, "--dnia", "13.12.2026"});
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.readAllStandardOutput(), QByteArray());
        return process.exitCode();
    }

    ProjectFixture m_project;
    // Holds the generated RTF and the PDF that LibreOffice makes from it.
    QTemporaryDir m_work;
    QString m_cli;
};

TEST_F(DemoEndToEnd, EveryAddresseeGetsALetterAndTheInstructionOnPagesOfTheirOwn) {
    ScriptedDialogsScope scope;
    MakeSettingsFolder();
    const QString project = MakeProject();
    const QString letters = m_work.filePath("Pisma.rtf");
    ASSERT_EQ(Generate(project, letters), 0);
    // ConvertToPdf gives one result per input file, so the single letters file is always at
    // first().
    const QList<LibreOffice::Result> pdf = LibreOffice::ConvertToPdf({letters}, m_work.path());
    ASSERT_TRUE(pdf.first().Ok()) << pdf.first().error.toStdString();

    // What the letters must say, from the project's own parcel list and the GML reader.
    ProjectWorkspace workspace(Home() + "Wzory/");
    // The reader must have the GML open before WczytajWlascicieli is asked about any parcel.
    TFunGML& reader = workspace.Reader();
    reader.OtworzDokumentGML(DemoFolder() + "dane.gml", true);
    ParcelList& list = workspace.Document().Parcels();
    const IniFile projectFile(project);
    // The project's parcels go into the workspace's list, and then only those of the template
    // named under [Dane] Wzor are kept, as the command-line run does.
    ProjectFile::ReadParcels(projectFile, list);
    TDzialki parcels;
    list.ParcelsOfTemplate(projectFile.ReadString("Dane", "Wzor", {}), parcels);
    ASSERT_EQ(parcels.size(), 7);
    TWlascList addressees;
    // The addressees of all seven parcels are gathered into one list; its order is the order the
    // letters come in.
    for (const TDzialka& parcel : parcels)
        reader.WczytajWlascicieli(addressees, parcel.Id);
    ASSERT_EQ(addressees.size(), 8) << "the demo's addressees changed";
    QList<ExpectedLetter> expected;
    for (const TWlasc& addressee : addressees) {
        // An address is split on "¦" into two lines. A line that is missing prints as dots, so the
        // expectation uses kDots for it.
        const TSParser address(addressee.Adres, QStringLiteral("¦"));
        const QString line1 = address.Item(0, {}).isEmpty() ? kDots : address.Item(0, {});
        const QString line2 = address.Item(1, {}).isEmpty() ? kDots : address.Item(1, {});
        // The addressee's parcels, in the parcel list's order. Each parcel's owners are loaded
        // into a fresh list and matched by Id.
        const QString owned = JoinNumbers(parcels, [&](const TDzialka& parcel) {
            TWlascList owners;
            reader.WczytajWlascicieli(owners, parcel.Id);
            return std::any_of(owners.begin(), owners.end(),
                               [&](const TWlasc& owner) { return owner.Id == addressee.Id; });
        });
        // The letter's header block joins name and lines with spaces. The instruction's
        // "doręczono:" line joins them with ", " and ends with a period.
        expected.append({Simplified(addressee.Nazwa + ' ' + line1 + ' ' + line2), owned,
                         Simplified(addressee.Nazwa + ", " + line1 + ", " + line2 + '.')});
    }
    // The blank letter comes last: three dotted lines in the header, dots for the parcels and a
    // dotted delivery line.
    expected.append(
        {kDots + ' ' + kDots + ' ' + kDots, kDots, kDots + ", " + kDots + ", " + kDots + '.'});
    // Checks the demo data itself: if the first addressee no longer owns four parcels, the
    // per-letter parcel check below proves less.
    EXPECT_EQ(expected.first().parcels, "3/1, 3/3, 3/4, 14") << "the owner of four parcels";

    // The divided parcels ("D") and the neighbouring ones ("S") are the same in every letter; only
    // «DZIALKI.W» depends on the addressee.
    const QString divided = JoinNumbers(parcels, [](const TDzialka& p) { return p.Typ == "D"; });
    const QString neighbours = JoinNumbers(parcels, [](const TDzialka& p) { return p.Typ == "S"; });
    const QStringList pages = LibreOffice::PdfPageTexts(pdf.first().output);
    // 8 addressees plus the blank letter give 9 letters, so 18 pages: letter i is page 2i and its
    // instruction page 2i + 1.
    ASSERT_EQ(LibreOffice::PdfPageCount(pdf.first().output), 2 * expected.size())
        << "one page for each letter and one for the instruction after it";
    ASSERT_EQ(pages.size(), 2 * expected.size());
    // Printed text is compared without blanks and line ends, since the fonts decide where the
    // lines break; a hyphen at a line's end stays and is a hyphen of the text.
    const auto has = [](const QString& page, const QString& text) {
        return page.contains(LibreOffice::WithoutBlanks(text));
    };
    // SCOPED_TRACE names the addressee, so a failure shows whose letter it was.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].block.toStdString());
        // Both page and expected text lose their blanks before `has` compares them, so line breaks
        // chosen by the fonts do not matter.
        const QString letter = LibreOffice::WithoutBlanks(pages[2 * i]);
        const QString instruction = LibreOffice::WithoutBlanks(pages[2 * i + 1]);
        EXPECT_TRUE(letter.startsWith("GEOMIAR")) << "the letterhead opens the page";
        EXPECT_TRUE(has(letter, "Zgierz, dnia 13.12.2026 r."));
        EXPECT_TRUE(
            has(letter, "Nr roboty: GK.6640.15.2026 " + expected[i].block + " ZAWIADOMIENIE"))
            << "one addressee: " << pages[2 * i].toStdString();
        EXPECT_TRUE(has(letter, "w dniu 12.01.2027 r. o godz. 10:00"));
        EXPECT_TRUE(
            has(letter, "działek ewidencyjnych nr " + divided + ", położonych w obrębie Źrebięta"));
        EXPECT_TRUE(has(letter, "(księga wieczysta nr LD1K/14237124/4,)"))
            << "the divided parcel without a land register number leaves an empty item";
        EXPECT_TRUE(has(letter, "działkami sąsiednimi nr " + neighbours + "."));
        EXPECT_TRUE(has(letter, "lub władającego działki nr " + expected[i].parcels + "."))
            << pages[2 * i].toStdString();
        // The template opens with a table, as the output does: LibreOffice 7.4 would give a
        // later letter the attached document's (empty) footer but for the hidden paragraph
        // that opens it.
        EXPECT_TRUE(has(letter, "Zgierz • tel. 42 716 00 00 • biuro@geomiar.example"))
            << "the footer: " << pages[2 * i].toStdString();
        EXPECT_TRUE(instruction.startsWith("POUCZENIE"));
        // The footer address would show here if the letter's footer ran on onto the instruction
        // page.
        EXPECT_FALSE(instruction.contains("biuro@geomiar.example"))
            << "the attached document has no footer of its own";
        EXPECT_TRUE(has(instruction, "Zawiadomienie nr roboty GK.6640.15.2026 doręczono: " +
                                         expected[i].delivered))
            << pages[2 * i + 1].toStdString();
    }
    // All pages are joined with form feeds, so one check finds a « or » left on any page.
    const QString all = pages.join(u'\f');
    EXPECT_FALSE(all.contains(u'«') || all.contains(u'»')) << "a field marker left";
}

} // namespace
