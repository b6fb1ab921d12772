// Real exports read in place from the shared sample folder; the pinned answers were checked
// by following the references in the files by hand.
#include "gml/Unit_FunGML.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

// Role label expected on every owner record pinned below.
const QString kOwner = QStringLiteral("Właściciel");

// Each test opens a sample export from the shared folder into its own reader, and the helpers wrap
// the reader's list-filling calls so that expectations compare whole values.
class GmlSamples : public ::testing::Test {
protected:
    // Builds the path from the shared sample root and the relative name; the assertion message
    // names the sample that failed to open.
    void Open(const char* sub) {
        gml.OtworzDokumentGML(TestPaths::Shared() + QString::fromUtf8(sub), true);
        ASSERT_TRUE(gml.DokumentOtwarty()) << sub;
    }
    // Passes the same list to every call, so later parcels add only addressees not already in it.
    TWlascList Owners(const QStringList& parcels) const {
        TWlascList list;
        for (const QString& parcel : parcels)
            gml.WczytajWlascicieli(list, parcel);
        return list;
    }
    TDzialki Parcels() const {
        TDzialki parcels;
        gml.WczytajDzialki(parcels);
        return parcels;
    }

    // Declared before gml, so it is built first and destroyed last, covering the reader's whole
    // lifetime.
    ScriptedDialogsScope scope; // an unexpected dialog fails the test
    TFunGML gml;
};

constexpr const char* kZsk = "gml-samples/ZSK/zsk.xml"; // 2021 schema, TurboEWID
constexpr const char* kPoprawiony =
    "gml-samples/Zinformatyzowane-Systemy-Katastralne/poprawiony.gml";  // 2015 schema
constexpr const char* kDaneEgib = "gml-samples/projects/dane-EGiB.gml"; // 1.10, no owners
constexpr const char* kEwid = "gml-samples/EWID_Tools/221101_1.0001.34_6.gml";

// Forms a full subject identifier of the 2021 export from its UUID part, so the expectations list
// only the part that differs.
QString Zsk(const char* uuid) {
    return QStringLiteral("PL.PZGiK.179.EGiB-") + QLatin1String(uuid);
}

TEST_F(GmlSamples, Export2021ListsItsParcels) {
    KL_REQUIRE_SHARED(kZsk);
    Open(kZsk);
    const TDzialki parcels = Parcels();
    // ASSERT rather than EXPECT, because first() and last() below need a non-empty list.
    ASSERT_EQ(parcels.size(), 14);
    EXPECT_EQ(parcels.first(), (TDzialka{QStringLiteral("Marianów"),
                                         QStringLiteral("26/35"),
                                         QStringLiteral("WA1G/12345678/1"),
                                         QStringLiteral("143204_2.0015.26/35"),
                                         {}}));
    // The third field is empty: this parcel has no land-register number.
    EXPECT_EQ(parcels.last(), (TDzialka{QStringLiteral("Powązki"),
                                        QStringLiteral("94/1"),
                                        {},
                                        QStringLiteral("143204_2.0018.94/1"),
                                        {}}));
    // An empty message means the parcel's registration-unit reference was found; the parcel id is
    // printed with any failure.
    for (const TDzialka& parcel : parcels)
        EXPECT_EQ(gml.TestujDzialke(parcel.Id), QString()) << parcel.Id.toStdString();
}

TEST_F(GmlSamples, Export2021ResolvesPersonsAndMarriages) {
    KL_REQUIRE_SHARED(kZsk);
    Open(kZsk);
    // Two half shares of one registration unit, each of a person with a registered address
    // without a postal code.
    EXPECT_EQ(Owners({QStringLiteral("143204_2.0015.26/30")}),
              (TWlascList{{Zsk("98f0ec79-aae2-47a4-8871-999882513e5b"),
                           QStringLiteral("Tadeusz Lechosław NOWAK"),
                           QStringLiteral("ŁAGOWSKA 5/8¦Warszawa"), kOwner},
                          {Zsk("ba7becbc-2865-4e2e-9326-c7aa27d39900"),
                           QStringLiteral("Grażyna Teresa ZIELINSKI"),
                           QStringLiteral("BROWARNA 6/10¦Warszawa"), kOwner}}));
    // A marriage: the osobaFizyczna2 spouse first.
    const TWlascList marriage = Owners({QStringLiteral("143204_2.0015.69/10")});
    // ASSERT guards the indexing below.
    ASSERT_EQ(marriage.size(), 2);
    EXPECT_EQ(marriage[0].Nazwa, QStringLiteral("Natalia Weronika LABACKI"));
    EXPECT_EQ(marriage[1].Nazwa, QStringLiteral("Jędrzej Zbigniew IBACKI"));
    // Unlike the two addresses above, this one carries a postal code before the town.
    EXPECT_EQ(marriage[1].Adres,
              QStringLiteral("GEN. KAZIMIERZA SOSNKOWSKIEGO 9/72¦02-495 Warszawa"));
    // One list for several parcels holds each addressee once.
    EXPECT_EQ(Owners({QStringLiteral("143204_2.0015.26/35")}).size(), 28);
    // 28 for one parcel and 30 for three: the other two parcels bring only two addressees not
    // already listed.
    EXPECT_EQ(Owners({QStringLiteral("143204_2.0015.26/35"), QStringLiteral("143204_2.0015.26/32"),
                      QStringLiteral("143204_2.0015.26/30")})
                  .size(),
              30);
}

// The owner identifiers still come out in the dotted form pinned at the owners[0] check.
TEST_F(GmlSamples, Export2015ResolvesUrnReferences) {
    KL_REQUIRE_SHARED(kPoprawiony);
    Open(kPoprawiony);
    EXPECT_EQ(Parcels().size(), 27);
    const TWlascList owners = Owners({QStringLiteral("143204_2.0033.215")});
    // Name and address are joined with '|' so that the order and both fields of all four owners
    // are checked in one comparison; an owner without an address ends in a bare '|'.
    QStringList names;
    for (const TWlasc& owner : owners)
        names << owner.Nazwa + u'|' + owner.Adres;
    EXPECT_EQ(names, (QStringList{QStringLiteral("K ZXXX|ŚRODKOWA 2¦05-083 Zaborów"),
                                  QStringLiteral("A ZXXX|"),
                                  QStringLiteral("P K MXXX|WARSZAWSKA 9¦05-083 Borzęcin Mały"),
                                  QStringLiteral("K P ZXXX|WARSZAWSKA 8¦05-083 Borzęcin Duży")}));
    EXPECT_EQ(owners[0].Id,
              QStringLiteral("PL.PZGiK.179.EGiB-754f4318-db99-420d-a058-bc3aa1af92bf"));
    EXPECT_EQ(Owners({QStringLiteral("143204_2.0033.194")}),
              (TWlascList{{QStringLiteral("PL.PZGiK.179.EGiB-0b0e6b29-be75-4842-a0c0-ab2566b3398b"),
                           QStringLiteral("URZĄD GMINY LESZNO - DROGI POWSZECHNEGO KORZYSTANIA"),
                           QStringLiteral("AL.WOJSKA POLSKIEGO 2¦05-084 Leszno"), kOwner}}));
    // An address with no street and no house number keeps only the postal line, with no separator.
    EXPECT_EQ(Owners({QStringLiteral("143204_2.0033.214/2")})[0].Adres,
              QStringLiteral("05-860 Myszczyn"));
}

// Two exports without owners: the first lacks the unit reference and says so, while the second has
// it and still yields an empty list.
TEST_F(GmlSamples, ExportsWithoutOwnersLoadAndSayWhy) {
    KL_REQUIRE_SHARED(kDaneEgib);
    Open(kDaneEgib);
    const TDzialki parcels = Parcels();
    EXPECT_EQ(parcels.size(), 47); // archived versions of a parcel are features of their own
    EXPECT_EQ(gml.TestujDzialke(QStringLiteral("061304_5.0012.809/1")),
              QStringLiteral("Nie znaleziono atrybutu 'egb:JRG2.xlink:href'."));
    EXPECT_TRUE(Owners({QStringLiteral("061304_5.0012.809/1")}).isEmpty());

    // The same reader then opens a second sample; its single parcel passes the check yet has no
    // owners.
    KL_REQUIRE_SHARED(kEwid);
    Open(kEwid);
    ASSERT_EQ(Parcels().size(), 1);
    EXPECT_EQ(gml.TestujDzialke(QStringLiteral("221101_1.0001.34/6")), QString());
    EXPECT_TRUE(Owners({QStringLiteral("221101_1.0001.34/6")}).isEmpty());
}

} // namespace
