/*
 * Tests read and write project files through ProjectFile against a ProjectDocument fed by a fake
 * parcel source, checking both the document's fields and the raw bytes on disk. Reading fills the
 * header fields from [Dane], loads the named GML file through the source, then rebuilds the parcel
 * list from [Dzialki] and runs the check that fills remarks. A failure stops that sequence where
 * it happened, keeps what was already set and shows one error whose code also goes to the log.
 * Writing rewrites the keys it owns, keeps other sections and keys, clears the modified flag and
 * puts the path first in the recent list.
 */
#include "support/core/FakeParcelSource.h"

#include "core/ProjectDocument.h"
#include "core/ProjectFile.h"
#include "core/RecentFiles.h"
#include "services/IniFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Yields an empty array when the file cannot be opened, so a missing file compares as empty
// instead of aborting the test.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT only leaves this helper on failure; the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString Fixture(const char* name) {
    return TestPaths::Data() + "core/" + name;
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // The precinct name for this id prefix, which the first entry read from windows1250.ktl
        // expects to carry.
        source.precincts.insert("146502_8.0005", "Bałuty");
    }
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    QStringList Ids() const {
        QStringList ids;
        for (const ParcelEntry& entry : document.Parcels().Entries())
            ids.append(entry.Id);
        return ids;
    }

    QTemporaryDir m_folder;
    ScriptedDialogsScope scope;
    FakeParcelSource source;
    ProjectDocument document{source, m_folder.filePath("Wzory")};
    RecentFiles recent;
    ProjectFile file{document, recent};
};

TEST_F(ProjectFileTest, ReadsAWindows1250FileFromTheWindowsWorld) {
    // Set before reading so the later check proves that a successful read clears the flag.
    document.MarkModified();
    const QByteArray before = ReadBytes(Fixture("windows1250.ktl"));
    ASSERT_TRUE(file.Read(Fixture("windows1250.ktl")));
    EXPECT_EQ(ReadBytes(Fixture("windows1250.ktl")), before) << "reading writes nothing";
    EXPECT_EQ(document.PlikGML, "C:\\Geodezja\\Łódź\\obręb_0005.gml");
    EXPECT_EQ(document.IdRoboty, "GKN.6640.123.2024 – podział");
    EXPECT_EQ(document.Data, QDate(2024, 3, 5));
    EXPECT_EQ(document.Godz, QTime(9, 30));
    EXPECT_EQ(document.Wzor, "Podziały\\Zawiadomienie.rtf");
    EXPECT_EQ(source.opened, QStringList{document.PlikGML});
    EXPECT_TRUE(source.lastReportMissing);

    const QList<ParcelEntry>& entries = document.Parcels().Entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(0),
              (ParcelEntry{1, "Bałuty", "123/4", "D", "Podziały\\Zawiadomienie.rtf",
                           "KW LD1M/00012345/6", "Nieznany wzór pisma.", "146502_8.0005.123/4"}));
    EXPECT_EQ(entries.at(1).Typ, "S");
    EXPECT_EQ(entries.at(1).NrKW, "");
    EXPECT_EQ(entries.at(1).Wzor, "Podziały\\Sąsiedzi.rtf");
    EXPECT_EQ(entries.at(2).Id, "146502_8.0005.125/1") << "fields are trimmed";
    EXPECT_EQ(entries.at(2).NrKW, "LD1M/00099999/1");
    // Lp counts from 1 in reading order, so the third entry gets 3.
    EXPECT_EQ(entries.at(2).Lp, 3);

    EXPECT_EQ(document.Parcels().RemarksCount(), 3) << "the check ran";
    EXPECT_FALSE(document.Zmiany());
    EXPECT_EQ(recent.Paths().first(), Fixture("windows1250.ktl"));
    EXPECT_TRUE(scope.Scripted().shown.empty());
}

TEST_F(ProjectFileTest, AnImpossibleDateStopsReadingAndKeepsWhatWasRead) {
    scope.Scripted().AcceptErrors(true);
    // Values set before the read show which fields it replaced before stopping: the project path,
    // PlikGML and IdRoboty change, Data, Godz and Wzor keep these values, and the list ends up
    // empty.
    document.Godz = QTime(7, 45);
    document.Wzor = "Poprzedni.rtf";
    document.Data = QDate(2020, 1, 1);
    document.Parcels().Add("146502_8.0005.99", "D", "", "");
    document.MarkModified();

    EXPECT_FALSE(file.Read(Fixture("bad_date.ktl")));

    EXPECT_EQ(document.PlikProjektu, Fixture("bad_date.ktl"));
    EXPECT_EQ(document.PlikGML, "C:\\gml\\zly.gml");
    EXPECT_EQ(document.IdRoboty, "Robota z błędną datą");
    EXPECT_EQ(document.Data, QDate(2020, 1, 1));
    EXPECT_EQ(document.Godz, QTime(7, 45));
    EXPECT_EQ(document.Wzor, "Poprzedni.rtf");
    EXPECT_TRUE(source.opened.isEmpty()) << "the GML file is not loaded";
    EXPECT_EQ(document.Parcels().EntryCount(), 0);
    EXPECT_TRUE(recent.Paths().first().isEmpty()) << "a failed read is not noted";
    ASSERT_EQ(scope.Scripted().shown.size(), 1u);
    // The instruction carries the error code, and the same code must appear in the log.
    EXPECT_EQ(scope.Scripted().shown[0].request.instruction, "Błąd: U1.OP.380");
    EXPECT_TRUE(scope.LogText().contains("U1.OP.380"));
}

TEST_F(ProjectFileTest, AGmlFileThatIsNoXmlStopsReadingBeforeTheParcels) {
    scope.Scripted().AcceptErrors(true);
    // Matches the GML path inside the fixture, so the source fails on exactly that file after the
    // header has been read.
    source.brokenFile = "C:\\Geodezja\\Łódź\\obręb_0005.gml";
    EXPECT_FALSE(file.Read(Fixture("windows1250.ktl")));
    EXPECT_EQ(document.IdRoboty, "GKN.6640.123.2024 – podział");
    EXPECT_EQ(document.Parcels().EntryCount(), 0);
    ASSERT_EQ(scope.Scripted().shown.size(), 1u);
    EXPECT_EQ(scope.Scripted().shown[0].request.content, "Plik GML nie jest poprawnym XML.");
}

TEST_F(ProjectFileTest, OddFilesReadAsFarAsTheyMakeSense) {
    struct Case {
        const char* fixture;
        QStringList ids;
        QStringList types;
        QTime godz;
    };
    // Both fixtures are read into the same document in turn, so the second read must drop the
    // first one's entries; an empty id and an unknown type X are kept on reading, and Data is
    // expected to be today for both.
    const Case cases[] = {
        // "8:05": characters 1-2 are "8:", no number, so the hour is 0.
        {"odd_lines.ktl", {"146502_8.0005.7", "146502_8.0005.8", ""}, {"D", "S", "X"}, QTime(0, 5)},
        {"no_sections.ktl", {}, {}, QTime(0, 0)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(file.Read(Fixture(c.fixture))) << c.fixture;
        QStringList types;
        for (const ParcelEntry& entry : document.Parcels().Entries())
            types.append(entry.Typ);
        EXPECT_EQ(Ids(), c.ids) << c.fixture;
        EXPECT_EQ(types, c.types) << c.fixture;
        EXPECT_EQ(document.Godz, c.godz) << c.fixture;
        EXPECT_EQ(document.Data, QDate::currentDate()) << c.fixture;
    }
    EXPECT_TRUE(scope.Scripted().shown.empty());
}

TEST_F(ProjectFileTest, WritesKeysByPositionSkipsEntriesWithoutIdAndKeepsTheRestOfTheFile) {
    const QString path = Path("projekt.ktl");
    // The file already holds a section of its own, an extra key in [Dane] and a stale D7 entry:
    // Wzor is replaced in place, Inny and [Wlasne] stay, new keys follow Inny and the whole
    // [Dzialki] section is rewritten, so D7 is gone.
    WriteBytes(path, "[Wlasne]\r\nKlucz=zostaje\r\n\r\n[Dane]\r\nWzor=stary\r\nInny=tez\r\n"
                     "\r\n[Dzialki]\r\nD7=stary\xA6wpis\xA6\r\n");
    document.PlikGML = "C:\\dane\\plik.gml";
    document.IdRoboty = "Robota";
    document.Data = QDate(2024, 7, 9);
    document.Godz = QTime(8, 5);
    document.Wzor = "Wzór.rtf";
    document.Parcels().Add("146502_8.0005.1", "D", "KW/1", "Podziały\\Zawiadomienie.rtf");
    // An entry without id is skipped, but keys use the list position, so the third entry is
    // written as S3, not S2.
    document.Parcels().Add("", "D", "", "x.rtf");
    document.Parcels().Add("146502_8.0005.3", "S", "", "");
    document.MarkModified();

    ASSERT_TRUE(file.Write(path));

    // Date and time are written with leading zeros: 9 July 2024 gives 09.07.2024 and 8:05 gives
    // 08:05.
    const QString expected =
        QStringLiteral("[Wlasne]\r\nKlucz=zostaje\r\n\r\n"
                       "[Dane]\r\nWzor=Wzór.rtf\r\nInny=tez\r\nPlikGML=C:\\dane\\plik.gml\r\n"
                       "IdRoboty=Robota\r\nData=09.07.2024\r\nGodz=08:05\r\n\r\n"
                       "[Dzialki]\r\nD1=146502_8.0005.1¦KW/1¦Podziały\\Zawiadomienie.rtf\r\n"
                       "S3=146502_8.0005.3¦¦\r\n");
    const QByteArray bytes = ReadBytes(path);
    EXPECT_EQ(IniFile::Decode(bytes), expected);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "Windows-1250 when every character fits";
    // Two written entries with three fields each give two separators apiece; the stale D7 line and
    // its separators are gone.
    EXPECT_EQ(bytes.count('\xA6'), 4) << "the separator is byte A6 of Windows-1250";
    EXPECT_EQ(document.PlikProjektu, path);
    EXPECT_FALSE(document.Zmiany());
    EXPECT_EQ(recent.Paths().first(), path);

    // Reading back gives two entries, since the entry without id never reached the file.
    ASSERT_TRUE(file.Read(path));
    EXPECT_EQ(Ids(), (QStringList{"146502_8.0005.1", "146502_8.0005.3"}));
    EXPECT_EQ(document.Parcels().Entries().at(1).Typ, "S");
    EXPECT_EQ(document.Godz, QTime(8, 5));
}

TEST_F(ProjectFileTest, ALineBreakInAValueCannotStartANewKey) {
    // The KW value holds a line break, a section header and a key; the default "?" would show the
    // key missing, while "" is the document's own empty PlikGML, not the injected one.
    document.Parcels().Add("146502_8.0005.1", "D", "KW\r\n[Dane]\r\nPlikGML=obcy.gml", "");
    ASSERT_TRUE(file.Write(Path("p.ktl")));
    const IniFile written(Path("p.ktl"));
    EXPECT_EQ(written.ReadString("Dane", "PlikGML", "?"), "");
    EXPECT_EQ(written.ReadSection("Dzialki"), QStringList{"D1"});
}

TEST_F(ProjectFileTest, AFailedWriteKeepsTheChangesMarked) {
    scope.Scripted().AcceptErrors(true);
    document.MarkModified();
    // The folder does not exist, so the write fails, the document stays modified and one error
    // with its code is shown.
    EXPECT_FALSE(file.Write(Path("nie-ma-folderu/p.ktl")));
    EXPECT_TRUE(document.Zmiany());
    ASSERT_EQ(scope.Scripted().shown.size(), 1u);
    EXPECT_EQ(scope.Scripted().shown[0].request.instruction, "Błąd: U1.ZP.494");
}

TEST_F(ProjectFileTest, AHundredThousandEntriesGoThroughWhole) {
    const int count = 100000;
    {
        ParcelList::UpdateScope batch(document.Parcels());
        for (int i = 0; i < count; ++i)
            document.Parcels().Add(QStringLiteral("146502_8.0005.%1").arg(i), i % 2 ? "S" : "D", "",
                                   "A.rtf");
    }
    const QString path = Path("duzy.ktl");
    ASSERT_TRUE(file.Write(path));
    ASSERT_TRUE(file.Read(path));
    ASSERT_EQ(document.Parcels().EntryCount(), count);
    EXPECT_EQ(document.Parcels().Entries().last().Id, "146502_8.0005.99999");
    EXPECT_EQ(document.Parcels().Entries().last().Typ, "S");
}

} // namespace
