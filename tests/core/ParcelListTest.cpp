/*
 * Tests the parcel list that a ProjectDocument owns, built over a fake parcel source and a
 * temporary templates folder whose only template is Pisma/A.rtf. The source supplies precinct
 * names and per-parcel verdicts, and records which GML file the document opened. The tests cover
 * numbering, case-insensitive lookups, and the remarks Check writes. They also show which edits
 * set the document's modified flag, when letters may be generated, and the signals a view
 * receives. The list works only through the document, and the flag checked is the document's
 * Zmiany.
 */
#include "support/core/FakeParcelSource.h"

#include "core/ProjectDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kId1 = QStringLiteral("146502_8.0005.123/4");
const QString kId2 = QStringLiteral("146502_8.0005.124");
const QString kId3 = QStringLiteral("146502_8.0006.7");

class ParcelListTest : public ::testing::Test {
protected:
    // Pisma/A.rtf is created empty; its existence alone is what makes it a known template for
    // Check.
    void SetUp() override {
        ASSERT_TRUE(m_templates.isValid());
        QDir(m_templates.path()).mkpath(QStringLiteral("Pisma"));
        QFile file(m_templates.filePath(QStringLiteral("Pisma/A.rtf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        source.precincts.insert(QStringLiteral("146502_8.0005"), QStringLiteral("Bałuty"));
        source.precincts.insert(QStringLiteral("146502_8.0006"), QStringLiteral("Widzew"));
    }

    ParcelList& list() { return document.Parcels(); }

    QTemporaryDir m_templates;
    FakeParcelSource source;
    // Declared after m_templates and source, because members are built in declaration order and
    // the document takes both.
    ProjectDocument document{source, m_templates.path()};
};

// An empty list still reports one row, but that row is no entry; removing the last entry brings it
// back.
TEST_F(ParcelListTest, EmptyListShowsOneBlankRowThatIsNoEntry) {
    EXPECT_EQ(list().RowCount(), 1);
    EXPECT_FALSE(list().IsEntry(0));
    list().Add(kId1, "D", "KW1", "Pisma\\A.rtf");
    EXPECT_EQ(list().RowCount(), 1);
    EXPECT_TRUE(list().IsEntry(0));
    list().RemoveAt(0);
    EXPECT_EQ(list().RowCount(), 1);
    EXPECT_FALSE(list().IsEntry(0));
}

TEST_F(ParcelListTest, AddTakesPrecinctAndNumberFromIdentifierAndLeavesDocumentUnmodified) {
    list().Add(kId1, "D", "KW1", "Pisma\\A.rtf");
    list().Add("146502_8.0005", "S", "", ""); // shorter than 15 characters: no number
    // The precinct name comes from the id's first 13 characters ("146502_8.0005" maps to Bałuty),
    // and the number from what follows the next dot ("123/4"); Lp is the position, 1.
    const ParcelEntry expected{1, "Bałuty", "123/4", "D", "Pisma\\A.rtf", "KW1", "", kId1};
    EXPECT_EQ(list().Entries().at(0), expected);
    EXPECT_EQ(list().Entries().at(1).Lp, 2);
    EXPECT_EQ(list().Entries().at(1).Numer, "");
    EXPECT_FALSE(document.Zmiany());
}

// Lookups match ids case-insensitively and stop at the first match, so a later entry whose id
// differs only in case is found only after the first one is removed.
TEST_F(ParcelListTest, LookupsIgnoreCaseAndTheFirstEntryCounts) {
    list().Add("AB_1.0001.5", "D", "", "first.rtf");
    EXPECT_EQ(list().TypeOf("ab_1.0001.5"), "D");
    list().Add("ab_1.0001.5", "S", "", "second.rtf");
    EXPECT_EQ(list().TypeOf("Ab_1.0001.5"), "D");
    EXPECT_EQ(list().TemplateOf("AB_1.0001.5"), "first.rtf");
    EXPECT_EQ(list().TypeOf("nie ma"), "");
    EXPECT_EQ(list().TemplateOf("nie ma"), "");

    // SetType changes only the first match and leaves the flag alone; SetTemplate on an unknown id
    // changes nothing.
    list().SetType("ab_1.0001.5", "S");
    EXPECT_EQ(list().Entries().at(0).Typ, "S");
    EXPECT_FALSE(document.Zmiany()) << "setting a type does not modify the document";

    list().SetTemplate("nie ma", "x.rtf");
    EXPECT_FALSE(document.Zmiany());
    list().SetTemplate("AB_1.0001.5", "third.rtf");
    EXPECT_EQ(list().Entries().at(0).Wzor, "third.rtf");
    EXPECT_EQ(list().Entries().at(1).Wzor, "second.rtf");
    EXPECT_TRUE(document.Zmiany());

    list().Remove("aB_1.0001.5");
    ASSERT_EQ(list().EntryCount(), 1);
    EXPECT_EQ(list().Entries().at(0).Wzor, "second.rtf");
    EXPECT_EQ(list().TypeOf("AB_1.0001.5"), "S") << "the lookup follows the removal";
}

// RemoveAt keeps the other numbers, Add numbers by position, and Remove by id and MoveEntry
// renumber. From a b c d (1 2 3 4): dropping b gives 1 3 4, adding e as fourth gives 1 3 4 4, and
// removing c renumbers a d e to 1 2 3.
TEST_F(ParcelListTest, NumbersFollowTheRulesOfEachEdit) {
    const auto numbers = [this] {
        QList<int> lp;
        for (const ParcelEntry& entry : list().Entries())
            lp.append(entry.Lp);
        return lp;
    };
    for (const char* id : {"a", "b", "c", "d"})
        list().Add(id, "D", "", "");
    list().RemoveAt(1); // the others keep their numbers
    EXPECT_EQ(numbers(), (QList<int>{1, 3, 4}));
    EXPECT_TRUE(document.Zmiany());
    list().Add("e", "D", "", ""); // numbered by its position
    EXPECT_EQ(numbers(), (QList<int>{1, 3, 4, 4}));
    list().Remove("c"); // renumbered
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3}));
    document.SetZmiany(false);
    list().MoveEntry(2, 0);
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(list().Entries().at(0).Id, "e");
    EXPECT_TRUE(document.Zmiany());
}

TEST_F(ParcelListTest, PickingTheSameTemplateAgainLeavesTheDocumentUnmodified) {
    list().Add(kId1, "D", "", "Pisma\\A.rtf");
    list().SetTemplateAt(0, "Pisma\\A.rtf");
    EXPECT_FALSE(document.Zmiany());
    list().SetTemplateAt(0, "Pisma\\B.rtf");
    EXPECT_TRUE(document.Zmiany());
}

// TemplatesInUse appends only names not yet in the list, compared without case, so "B.rtf" matches
// "b.RTF", and "pisma\\a.rtf" adds nothing after "Pisma\\A.rtf". ParcelsOfTemplate compares
// exactly, so only kId2 matches, and its type "Sąsiadująca" comes back as "S".
TEST_F(ParcelListTest, TemplatesInUseIgnoreCaseButParcelsOfATemplateDoNot) {
    list().Add(kId1, "D", "KW1", "Pisma\\A.rtf");
    list().Add(kId2, "Sąsiadująca", "", "pisma\\a.rtf");
    list().Add(kId3, "D", "", "B.rtf");
    QStringList templates{"b.RTF"};
    list().TemplatesInUse(templates);
    EXPECT_EQ(templates, (QStringList{"b.RTF", "Pisma\\A.rtf"}));

    TDzialki parcels;
    list().ParcelsOfTemplate("pisma\\a.rtf", parcels);
    ASSERT_EQ(parcels.size(), 1);
    EXPECT_EQ(parcels.at(0), (TDzialka{"Bałuty", "124", "", kId2, "S"}));
}

// Remarks are joined by a space in a fixed order: a missing id, then missing parameters, then the
// source's verdict, then an unknown template. A folder, a path leading out of the templates folder
// and an absolute path all count as unknown templates.
TEST_F(ParcelListTest, CheckGivesTheRemarksOfEveryEntryInOrder) {
    source.verdicts.insert(kId3, QStringLiteral("Nie znaleziono działki '%1'.").arg(kId3));
    struct Case {
        QString id, typ, wzor;
        QString expected;
    };
    const Case cases[] = {
        {kId1, "D", "Pisma\\A.rtf", ""},
        {"", "", "", "Brak identyfikatora działki."},
        {"", "D", "Brak.rtf", "Brak identyfikatora działki. Nieznany wzór pisma."},
        {"146502_8.0009.1", "", "Pisma\\A.rtf", "Brak parametru 'Obręb'. Brak parametru 'Typ'."},
        {"146502_8.0005", "D", "Pisma\\A.rtf", "Brak parametru 'Nr działki'."},
        {kId2, "S", "", "Brak parametru 'Wzór pisma'."},
        {kId3, "D", "Brak.rtf", "Nie znaleziono działki '146502_8.0006.7'. Nieznany wzór pisma."},
        {kId1, "D", "Pisma", "Nieznany wzór pisma."}, // a folder is no template
        {kId1, "D", "..\\Pisma\\A.rtf", "Nieznany wzór pisma."},
        {kId1, "D", m_templates.filePath("Pisma/A.rtf"), "Nieznany wzór pisma."},
    };
    for (const Case& c : cases)
        list().Add(c.id, c.typ, "", c.wzor);
    list().Check();
    int withRemarks = 0;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(list().Entries().at(i).Uwagi, cases[i].expected) << "row " << i;
        withRemarks += cases[i].expected.isEmpty() ? 0 : 1;
    }
    // RemarksCount is the number of rows that have any remark.
    EXPECT_EQ(list().RemarksCount(), withRemarks);
}

// Generating needs at least one entry, a GML file, no running command and no row with remarks;
// WhyNoLetters reports a missing GML file before any remarks.
TEST_F(ParcelListTest, LettersNeedEntriesAGmlFileAndNoRemarks) {
    document.PlikGML = "C:\\a.gml";
    EXPECT_FALSE(document.CanGenerate()) << "no entry";
    list().Add(kId1, "D", "", "Pisma\\A.rtf");
    list().Add(kId2, "D", "", "Pisma\\A.rtf");
    list().Check();
    EXPECT_TRUE(document.CanGenerate());
    {
        ProjectDocument::BusyScope busy(document);
        // While BusyScope lives, CanGenerate is false; leaving the block ends the busy state.
        EXPECT_FALSE(document.CanGenerate()) << "a command is running";
    }
    document.PlikGML.clear();
    EXPECT_FALSE(document.CanGenerate()) << "no GML file";
    document.PlikGML = "C:\\a.gml";
    source.verdicts.insert(kId2, "Nie znaleziono noda 'egb:JRG2'.");
    list().Check();
    EXPECT_EQ(list().RemarksCount(), 1);
    EXPECT_FALSE(document.CanGenerate()) << "one remark";
    EXPECT_EQ(document.WhyNoLetters(), u"1 wiersz ma uwagi (kolumna „Uwagi”)");
    source.verdicts.insert(kId1, "Nie znaleziono działki.");
    list().Check();
    EXPECT_EQ(document.WhyNoLetters(), u"2 wiersze mają uwagi (kolumna „Uwagi”)");
    document.PlikGML.clear();
    EXPECT_EQ(document.WhyNoLetters(), u"nie wybrano pliku GML");
}

// Inside UpdateScope, 100 adds raise one RowsAboutToChange and one RowsChanged. SetType on row 5
// raises EntriesUpdated(5, 5). Neither adds nor SetType set the modified flag, so the single
// ZmianyChanged comes from RemoveAll, and the caption gains its "*".
TEST_F(ParcelListTest, AViewHearsOfEveryChangeAndOnceForABatch) {
    int aboutToChange = 0, rowsChanged = 0, modifiedChanged = 0;
    QList<std::pair<int, int>> updated;
    QObject::connect(&list(), &ParcelList::RowsAboutToChange, [&] { ++aboutToChange; });
    QObject::connect(&list(), &ParcelList::RowsChanged, [&] { ++rowsChanged; });
    QObject::connect(&list(), &ParcelList::EntriesUpdated, [&](int first, int last) {
        updated.append({first, last});
    });
    QObject::connect(&document, &ProjectDocument::ZmianyChanged, [&] { ++modifiedChanged; });
    {
        ParcelList::UpdateScope batch(list());
        for (int i = 0; i < 100; ++i)
            list().Add(QString::number(i), "D", "", "");
    }
    EXPECT_EQ(aboutToChange, 1);
    EXPECT_EQ(rowsChanged, 1);
    list().SetType("5", "S");
    EXPECT_EQ(updated, (QList<std::pair<int, int>>{{5, 5}}));
    list().RemoveAll();
    EXPECT_EQ(aboutToChange, 2);
    EXPECT_EQ(rowsChanged, 2);
    EXPECT_EQ(modifiedChanged, 1);
    EXPECT_EQ(document.Caption(), "*Nowy  -  Kartolist");
}

// New clears the project's fields and entries and opens the given GML through the source; only the
// default template Wzor survives.
TEST_F(ParcelListTest, NewDocumentKeepsOnlyTheDefaultTemplate) {
    document.PlikProjektu = "/tmp/x.ktl";
    document.IdRoboty = "R1";
    document.Godz = QTime(13, 0);
    document.Wzor = "Pisma\\A.rtf";
    list().Add(kId1, "D", "", "");
    document.MarkModified();
    document.New("/dane/domyslny.gml");
    EXPECT_EQ(document.PlikProjektu, "Nowy");
    EXPECT_EQ(document.PlikGML, "/dane/domyslny.gml");
    EXPECT_EQ(document.IdRoboty, "");
    EXPECT_EQ(document.Data, QDate::currentDate());
    EXPECT_EQ(document.Godz, QTime(8, 0));
    EXPECT_EQ(document.Wzor, "Pisma\\A.rtf");
    EXPECT_EQ(list().EntryCount(), 0);
    EXPECT_FALSE(document.Zmiany());
    EXPECT_EQ(source.opened, QStringList{"/dane/domyslny.gml"});
    EXPECT_FALSE(source.lastReportMissing);
}

} // namespace
