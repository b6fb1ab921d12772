// Owners in the forms of the EGiB application schema 1.10 and the group subjects of 1.8/1.9.
#include "GmlFixtures.h"

#include "gml/Unit_FunGML.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

const QString kOwner = QStringLiteral("Właściciel");
const QString kHolder = QStringLiteral("Władający");

QString Id110(const char* local) {
    return QStringLiteral("PL.PZGiK.2.EGiB-%1-2024-12-31T10-00-00").arg(QLatin1String(local));
}

class GmlSchema110 : public ::testing::Test {
protected:
    TWlascList Owners(const QString& parcel) const {
        TWlascList list;
        gml.WczytajWlascicieli(list, parcel);
        return list;
    }

    ScriptedDialogsScope scope;
    TFunGML gml;
};

TEST_F(GmlSchema110, SharesReferencingUnitAndSubjectDirectly) {
    GmlFixtures::Load(gml, QStringLiteral("egib110.gml"));
    const QString zninKcynska = QStringLiteral("Kcyńska 5¦88-400 Żnin");
    EXPECT_EQ(gml.TestujDzialke(QStringLiteral("226101_1.0002.10/1")), QString());
    const TWlascList expected{
        // adresStalegoPobytu before adresZameldowania
        {Id110("of-1"), QStringLiteral("Ewa ŁĘCKA"), QStringLiteral("Długa 1/2¦88-400 Żnin"),
         kOwner},
        // a marriage named by the share: osobaFizyczna2 first; the second spouse's address is
        // written inline
        {Id110("of-2"), QStringLiteral("Maria NOWAK"), zninKcynska, kOwner},
        {Id110("of-3"), QStringLiteral("Jan NOWAK"), QStringLiteral("Podgórze 7¦88-410 Podgórze"),
         kOwner},
        // an institution with adresSiedziby
        {Id110("in-1"), QStringLiteral("GMINA ŻNIN"), QStringLiteral("700-lecia 39¦88-400 Żnin"),
         kOwner},
        // a group subject (its members are not addressees of their own) and a land community
        {Id110("pg-1"), QStringLiteral("SPÓŁKA CYWILNA KOWALSCY"),
         QStringLiteral("Rynek 3¦88-400 Żnin"), kOwner},
        {Id110("wg-1"), QStringLiteral("WSPÓLNOTA GRUNTOWA WSI PODGÓRZE"), {}, kOwner},
        {Id110("in-2"), QStringLiteral("NADLEŚNICTWO ŻNIN"), {}, kHolder},
        // a person written inline in the share, with an inline address
        {Id110("of-9"), QStringLiteral("Adam INNY"), QStringLiteral("Polna 9¦88-400 Żnin"), kOwner},
        // a group subject known by its short name only
        {Id110("pg-2"), QStringLiteral("S.C. NOWAKOWIE"), {}, kOwner},
    };
    EXPECT_EQ(Owners(QStringLiteral("226101_1.0002.10/1")), expected);
}

TEST_F(GmlSchema110, InlineRegistrationUnitAndTheAddressRulesOfPersons) {
    GmlFixtures::Load(gml, QStringLiteral("egib110.gml"));
    EXPECT_EQ(gml.TestujDzialke(QStringLiteral("226101_1.0002.11")), QString());
    // A permanent-residence reference that names no address wins (as a correspondence
    // reference does); an empty one gives way to adresZameldowania.
    EXPECT_EQ(Owners(QStringLiteral("226101_1.0002.11")),
              (TWlascList{{Id110("of-4"), QStringLiteral("Piotr BRAK"), {}, kOwner},
                          {Id110("of-5"), QStringLiteral("Anna PUSTA"),
                           QStringLiteral("Kcyńska 5¦88-400 Żnin"), kOwner}}));
}

TEST_F(GmlSchema110, GroupSubjectsAndLandCommunitiesOfTheOlderForm) {
    GmlFixtures::Load(gml, QStringLiteral("groups18.gml"));
    const QString zalesie = QStringLiteral("Zalesie 4¦88-410 Zalesie");
    EXPECT_EQ(
        Owners(QStringLiteral("226101_1.0003.1")),
        (TWlascList{
            // within one subject element the person comes before the group
            {QStringLiteral("OF-G1"), QStringLiteral("Jan KOWALSKI"), zalesie, kOwner},
            {QStringLiteral("PG-G1"), QStringLiteral("SPÓŁKA CYWILNA KOWALSCY"), zalesie, kOwner},
            {QStringLiteral("WG-G1"), QStringLiteral("WSPÓLNOTA GRUNTOWA WSI ZALESIE"), {}, kOwner},
            // the correspondence address of a group subject comes first
            {QStringLiteral("PG-G2"), QStringLiteral("WSPÓLNICY ROLNI"),
             QStringLiteral("Szkolna 2¦88-400 Żnin"), kHolder}}));
}

TEST_F(GmlSchema110, OwnerDataReplacementReachesGroupSubjects) {
    GmlFixtures::Load(gml, QStringLiteral("groups18.gml"));
    gml.UstawZmianeDanych({QStringLiteral("wspólnicy rolni"), QStringLiteral("Wspólnicy"),
                           QStringLiteral("Skrytka 1"), QStringLiteral("88-400 Żnin")});
    const TWlascList owners = Owners(QStringLiteral("226101_1.0003.1"));
    ASSERT_EQ(owners.size(), 4);
    EXPECT_EQ(owners[3].Nazwa, QStringLiteral("Wspólnicy"));
    EXPECT_EQ(owners[3].Adres, QStringLiteral("Skrytka 1¦88-400 Żnin"));
}

TEST_F(GmlSchema110, ReferencesGoingRoundInCirclesEndQuietly) {
    GmlFixtures::Load(gml, QStringLiteral("cycles.gml"));
    // The share naming itself and the marriage of no persons give nobody; the group subject
    // whose seat is itself gets no address.
    EXPECT_EQ(Owners(QStringLiteral("226101_1.0004.1")),
              (TWlascList{{QStringLiteral("PG-C"), QStringLiteral("KRĄG"), {}, kOwner}}));
    EXPECT_TRUE(scope.Scripted().shown.empty());
}

} // namespace
