/*
 * Tests how TFunGML turns owners.gml into parcels and addressees. It covers the parcel list,
 * TestujDzialke verdicts and share resolution through WczytajWlascicieli, with labels and
 * de-duplication. It also covers the once-per-load dialog for an unrecognised share, the
 * name-and-address replacement kept in TZmianaDanych and its ini section, and the choice and
 * composition of addresses from addresses.gml. The GmlOwners fixture loads owners.gml in SetUp,
 * and its Owners helper counts the UFGML.DW.250 dialogs each read produces. Expected ids are
 * written in normalised form.
 */
#include "GmlFixtures.h"

#include "gml/Unit_FunGML.h"
#include "services/IniFile.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Labels the reader writes into TWlasc::Typ, one for each kind of share.
const QString kOwner = QStringLiteral("Właściciel");
const QString kHolder = QStringLiteral("Władający");
const QString kManager = QStringLiteral("Gospodarz");
// Exact dialog content and log text for a share element the reader does not recognise.
const QString kUnknownShare = QStringLiteral("Nieznany udział 'egb:EGB_UdzialInny'");

const QString kParcel1 = QStringLiteral("146501_1.0001.12/3");
const QString kParcel2 = QStringLiteral("146501_1.0001.15");

// Builds an id the way the reader returns it; for example Id("OF-1") gives 'PL.PZGiK.1.EGiB-OF-1'.
QString Id(const char* suffix) {
    return QStringLiteral("PL.PZGiK.1.EGiB-") + QLatin1String(suffix);
}

class GmlOwners : public ::testing::Test {
protected:
    // Every test starts from a fresh load, which also resets the once-per-load unrecognised-share
    // dialog.
    void SetUp() override { GmlFixtures::Load(gml, QStringLiteral("owners.gml")); }

    // The addressees of the parcels on one list, with the unrecognised-share dialogs shown.
    TWlascList Owners(const QStringList& parcels, int* unknownShareDialogs = nullptr) {
        scope.Scripted().AcceptErrors(true);
        // Only dialogs shown after this point are counted, so earlier reads in the same test do
        // not leak into the count; each new one must be the unrecognised-share dialog.
        const size_t before = scope.Scripted().shown.size();
        TWlascList list;
        // All parcels fill one list, which is how de-duplication across parcels becomes visible.
        for (const QString& parcel : parcels)
            gml.WczytajWlascicieli(list, parcel);
        int count = 0;
        for (size_t i = before; i < scope.Scripted().shown.size(); ++i) {
            EXPECT_EQ(scope.Scripted().shown[i].request.instruction,
                      QStringLiteral("Błąd: UFGML.DW.250"));
            EXPECT_EQ(scope.Scripted().shown[i].request.content, kUnknownShare);
            ++count;
        }
        if (unknownShareDialogs)
            *unknownShareDialogs = count;
        return list;
    }

    ScriptedDialogsScope scope;
    TFunGML gml;
};

// Only the first parcel of each container is listed, in document order; the third is listed even
// with an empty number and register number.
TEST_F(GmlOwners, ListsTheFirstParcelOfEachContainerInDocumentOrder) {
    TDzialki parcels;
    gml.WczytajDzialki(parcels);
    const TDzialki expected{
        {QStringLiteral("Lipno"),
         QStringLiteral("12/3"),
         QStringLiteral("TO1L/00012345/6"),
         kParcel1,
         {}},
        {QStringLiteral("Lipno"),
         QStringLiteral("15"),
         QStringLiteral("TO1L/00099999/1"),
         kParcel2,
         {}},
        {QStringLiteral("Lipno"), {}, {}, QStringLiteral("146501_1.00011"), {}},
        {QStringLiteral("Lipno"), QStringLiteral("20"), {}, QStringLiteral("146501_1.0001.20"), {}},
        {QStringLiteral("Lipno"), QStringLiteral("30"), {}, QStringLiteral("146501_1.0001.30"), {}},
    };
    EXPECT_EQ(parcels, expected);
}

TEST_F(GmlOwners, TestsWhetherAParcelResolves) {
    // An empty verdict means the parcel resolves. Otherwise the text names the step that failed:
    // the parcel itself, the egb:JRG2 node or its xlink:href attribute.
    const std::pair<const char*, const char16_t*> cases[] = {
        {"146501_1.0001.12/3", u""},
        {"146501_1.0001.30", u""},
        {"146501_1.0001.99", u"Nie znaleziono działki '146501_1.0001.99'."}, // second in container
        {"146501_1.0001.21", u"Nie znaleziono działki '146501_1.0001.21'."}, // ns1: prefix
        {"146501_1.0001.20", u"Nie znaleziono noda 'egb:JRG2'."},
        {"146501_1.00011", u"Nie znaleziono atrybutu 'egb:JRG2.xlink:href'."},
        {"146501_1.0001.12", u"Nie znaleziono działki '146501_1.0001.12'."},
    };
    for (const auto& [parcel, verdict] : cases)
        EXPECT_EQ(gml.TestujDzialke(QString::fromUtf8(parcel)), QString::fromUtf16(verdict))
            << parcel;
}

TEST_F(GmlOwners, ResolvesEveryShareKindInDocumentOrder) {
    int dialogs = 0;
    // Parcel 1 holds one share of each recognised kind plus one unrecognised share, which gives
    // the single dialog.
    const TWlascList owners = Owners({kParcel1}, &dialogs);
    const TWlascList expected{
        {Id("OF-1"), QStringLiteral("Jan Maria Kowalski"), QStringLiteral("Polna 5/3¦87-600 Lipno"),
         kOwner},
        {Id("IN-1"), QStringLiteral("GMINA LIPNO"),
         QStringLiteral("ul. Mickiewicza 29¦87-600 Lipno"), kManager},
        // the marriage: the osobaFizyczna2 spouse first, then the person of the same subject;
        // the missing institution gives nothing
        {Id("OF-2"), QStringLiteral("Anna Nowak-Wiśniewska"),
         QStringLiteral("Kowalewo 12¦87-100 Kowalewo"), kOwner},
        {Id("OF-6"), QStringLiteral("Piotr Nowak"), QStringLiteral("Kowalewo 12¦87-100 Kowalewo"),
         kOwner},
        {Id("OF-5"), QStringLiteral("ZAJĄC"), {}, kOwner},
    };
    EXPECT_EQ(owners, expected);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(scope.LogText().contains(kUnknownShare));
}

TEST_F(GmlOwners, FirstShareOfAnAddresseeDecidesItsLabel) {
    // On parcel 2, OF-1 is labelled a holder and IN-1 an owner, unlike on parcel 1.
    const TWlascList owners = Owners({kParcel2});
    ASSERT_EQ(owners.size(), 2);
    EXPECT_EQ(owners[0].Id, Id("OF-1"));
    EXPECT_EQ(owners[0].Typ, kHolder);
    EXPECT_EQ(owners[1].Id, Id("IN-1"));
    EXPECT_EQ(owners[1].Typ, kOwner);
}

TEST_F(GmlOwners, SharedListHoldsEachAddresseeOnceWithItsFirstRecord) {
    int dialogs = 0;
    // Parcel 2 is read first, so OF-1 stays a holder and IN-1 an owner, although parcel 1 names
    // them owner and manager. Later records with the same ids are dropped, and the list keeps
    // first-seen order.
    const TWlascList both = Owners({kParcel2, kParcel1}, &dialogs);
    EXPECT_EQ(dialogs, 1);
    QStringList summary;
    for (const TWlasc& owner : both)
        summary << owner.Id + u' ' + owner.Typ;
    EXPECT_EQ(summary, (QStringList{Id("OF-1") + u' ' + kHolder, Id("IN-1") + u' ' + kOwner,
                                    Id("OF-2") + u' ' + kOwner, Id("OF-6") + u' ' + kOwner,
                                    Id("OF-5") + u' ' + kOwner}));
}

TEST_F(GmlOwners, AnUnrecognisedShareIsShownOncePerLoadAndLoggedEveryTime) {
    int dialogs = 0;
    // Each of these reads meets one unrecognised share, so four reads log four times. Only the
    // first read after a load shows the dialog, and reloading owners.gml shows it again.
    Owners({kParcel1, kParcel2, kParcel1}, &dialogs);
    EXPECT_EQ(dialogs, 1);
    Owners({kParcel2}, &dialogs);
    EXPECT_EQ(dialogs, 0) << "shown again before the file was loaded again";
    EXPECT_EQ(scope.LogText().count(QStringLiteral("[UFGML.DW.250]")), 4);
    GmlFixtures::Load(gml, QStringLiteral("owners.gml"));
    Owners({kParcel2}, &dialogs);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(GmlOwners, ARecordTheCallerListedFirstIsNotAddedAgain) {
    scope.Scripted().AcceptErrors(true);
    // A record already in the list with an id the reader finds is kept as it is, with its
    // hand-typed name and empty label, and is not added twice.
    const TWlasc byHand{Id("OF-1"), QStringLiteral("wpisany ręcznie"), {}, {}};
    TWlascList list{byHand};
    gml.WczytajWlascicieli(list, kParcel2);
    EXPECT_EQ(list, (TWlascList{byHand,
                                {Id("IN-1"), QStringLiteral("GMINA LIPNO"),
                                 QStringLiteral("ul. Mickiewicza 29¦87-600 Lipno"), kOwner}}));
}

TEST_F(GmlOwners, UnresolvedParcelGivesNothingAndNoMessage) {
    int dialogs = 0;
    // Parcels that fail to resolve, at any step, add no addressees and show no dialog.
    EXPECT_TRUE(Owners({QStringLiteral("146501_1.00011"), QStringLiteral("146501_1.0001.20"),
                        QStringLiteral("nie ma")},
                       &dialogs)
                    .isEmpty());
    EXPECT_EQ(dialogs, 0);
    // A parcel that resolves without shares still reports the unrecognised share.
    EXPECT_TRUE(Owners({QStringLiteral("146501_1.0001.30")}, &dialogs).isEmpty());
    EXPECT_EQ(dialogs, 1);
}

TEST_F(GmlOwners, ReplacesTheDataOfTheNamedOwner) {
    // NazwaA 'zając' matches the register's 'ZAJĄC' in lower case; the name becomes NazwaB, and
    // the address becomes Adres1 and Adres2 joined by '¦'.
    gml.UstawZmianeDanych({QStringLiteral("zając"), QStringLiteral("Jan Zając"),
                           QStringLiteral("Długa 1"), QStringLiteral("87-600 Lipno")});
    const TWlascList owners = Owners({kParcel1});
    ASSERT_EQ(owners.size(), 5);
    EXPECT_EQ(owners[4], (TWlasc{Id("OF-5"), QStringLiteral("Jan Zając"),
                                 QStringLiteral("Długa 1¦87-600 Lipno"), kOwner}));
    // Other addressees keep their register data.
    EXPECT_EQ(owners[0].Nazwa, QStringLiteral("Jan Maria Kowalski"));
}

struct ReplacementCase {
    const char16_t* nazwaA;
    const char16_t* adres2;
    const char16_t* name;
    const char16_t* expectedName;
    const char16_t* expectedAddress;
};

TEST(GmlOwnerDataReplacement, ComparesWholeNamesInLowerCase) {
    // Traced: an empty Adres2 leaves the address as Adres1 alone, with no '¦'. Polish capitals
    // match their lower-case forms. A trailing space in the name prevents a match, leaving the
    // record untouched. An empty NazwaA replaces nothing, not even an empty name.
    const ReplacementCase cases[] = {
        {u"gmina lipno", u"87-600 Lipno", u"GMINA LIPNO", u"Urząd", u"Rynek 1¦87-600 Lipno"},
        {u"gmina lipno", u"", u"GMINA LIPNO", u"Urząd", u"Rynek 1"},
        {u"GMINA ŁÓDŹ-ŚRÓDMIEŚCIE", u"", u"gmina łódź-śródmieście", u"Urząd", u"Rynek 1"},
        {u"gmina lipno", u"", u"GMINA LIPNO ", u"GMINA LIPNO ", u"stary"},
        {u"", u"", u"", u"", u"stary"},
    };
    for (const ReplacementCase& c : cases) {
        TFunGML gml;
        gml.UstawZmianeDanych({QString::fromUtf16(c.nazwaA), QStringLiteral("Urząd"),
                               QStringLiteral("Rynek 1"), QString::fromUtf16(c.adres2)});
        TWlasc record{QStringLiteral("ID"), QString::fromUtf16(c.name), QStringLiteral("stary"),
                      kOwner};
        gml.ZamienDaneWlasciciela(record);
        EXPECT_EQ(record, (TWlasc{QStringLiteral("ID"), QString::fromUtf16(c.expectedName),
                                  QString::fromUtf16(c.expectedAddress), kOwner}))
            << QString::fromUtf16(c.name).toStdString();
    }
}

TEST(GmlOwnerDataReplacement, ReadsAndWritesSectionZmianaDanych) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kartolist.ini"));
    const TZmianaDanych zmiana{QStringLiteral("GMINA ŻNIN"), QStringLiteral("Urząd Gminy Żnin"),
                               QStringLiteral("ul. 700-lecia 39"), QStringLiteral("88-400 Żnin")};
    {
        IniFile ini(path);
        TFunGML gml;
        gml.WczytajZmianeDanych(ini);
        // A file without the section leaves every field empty.
        EXPECT_EQ(gml.ZmianaDanych(), TZmianaDanych{});
        gml.UstawZmianeDanych(zmiana);
        gml.ZapiszZmianeDanych(ini);
    }
    IniFile ini(path);
    // The section holds exactly these four keys, in this order.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("ZmianaDanych")),
              (QStringList{QStringLiteral("NazwaA"), QStringLiteral("NazwaB"),
                           QStringLiteral("Adres1"), QStringLiteral("Adres2")}));
    TFunGML gml;
    gml.WczytajZmianeDanych(ini);
    EXPECT_EQ(gml.ZmianaDanych(), zmiana);
}

// Addresses: each person and institution of addresses.gml is named after its gml:id.
TEST(GmlAddresses, ChoosesTheAddressOfEachSubject) {
    TFunGML gml;
    GmlFixtures::Load(gml, QStringLiteral("addresses.gml"));
    const QString polna = QStringLiteral("Polna 5/3¦00-950 Lipno");
    const QString kowalewo = QStringLiteral("Kowalewo 12¦87-100 Kowalewo");
    // An empty expected address means no address is taken for that subject; a one-line address
    // such as that of OS-PODMIOT has no '¦'.
    const std::pair<const char*, QString> people[] = {
        {"OS-KORESP", polna},
        {"OS-PUSTY", kowalewo},
        {"OS-BRAK", {}},
        {"OS-DWA", kowalewo},
        {"OS-PODMIOT", QStringLiteral("Al. \"Róż\" Ż 1/2A")},
        {"OS-PODMIOT-BRAK", {}},
        {"OS-PIERWSZY", kowalewo},
    };
    for (const auto& [id, address] : people) {
        const pugi::xml_node person =
            gml.ZnajdzObiektPoId("egb:EGB_OsobaFizyczna", QString::fromLatin1(id));
        ASSERT_TRUE(person) << id;
        EXPECT_EQ(gml.AdresPodmiotu(person), address) << id;
    }
    const std::pair<const char*, QString> institutions[] = {
        {"IN-KORESP", polna}, {"IN-PUSTY", kowalewo}, {"IN-BEZ", {}}};
    for (const auto& [id, address] : institutions) {
        const pugi::xml_node institution =
            gml.ZnajdzObiektPoId("egb:EGB_Instytucja", QString::fromLatin1(id));
        ASSERT_TRUE(institution) << id;
        EXPECT_EQ(gml.AdresPodmiotu(institution), address) << id;
    }
}

TEST(GmlAddresses, ReadsOnlyTextOnlyPartsOfTheFirstAddressFeatureOfAContainer) {
    TFunGML gml;
    GmlFixtures::Load(gml, QStringLiteral("addresses.gml"));
    // ZlozAdres by id keeps only plain-text parts, so a CDATA part and an empty street both leave
    // just the town.
    EXPECT_EQ(gml.ZlozAdres(QStringLiteral("AD-CDATA")), QStringLiteral("Lipno"));
    EXPECT_EQ(gml.ZlozAdres(QStringLiteral("AD-PUSTA-ULICA")), QStringLiteral("Lipno"));
    TCzesciAdresu parts;
    // Only the first address feature of a container is found; ZnajdzAdres then fills the parts.
    EXPECT_FALSE(gml.ZnajdzAdres(QStringLiteral("AD-DRUGI"), parts));
    EXPECT_TRUE(gml.ZnajdzAdres(QStringLiteral("AD-P"), parts));
    EXPECT_EQ(parts.Lokal, QStringLiteral("2A"));
}

TEST(GmlAddresses, ComposesTwoLines) {
    // Parts are street, number, flat, postal code and town, as the cases fill them. Line one is
    // 'street number/flat' and line two is 'postal town', joined by '¦' only when both exist.
    // Without a street, the town takes its place when a number exists (Kowalewo 12), but not
    // without one (87-100 Kowalewo). A flat without a number stands as the number (Polna 7). With
    // neither street nor town, the number stands alone (12¦87-100).
    const std::pair<TCzesciAdresu, const char16_t*> cases[] = {
        {{u"Polna"_s, u"5"_s, u"3"_s, u"00-950"_s, u"Lipno"_s}, u"Polna 5/3¦00-950 Lipno"},
        {{{}, u"12"_s, {}, u"87-100"_s, u"Kowalewo"_s}, u"Kowalewo 12¦87-100 Kowalewo"},
        {{{}, {}, {}, u"87-100"_s, u"Kowalewo"_s}, u"87-100 Kowalewo"},
        {{u"Polna"_s, u"5"_s, {}, {}, {}}, u"Polna 5"},
        {{u"Polna"_s, {}, u"7"_s, u"00-950"_s, u"Lipno"_s}, u"Polna 7¦00-950 Lipno"},
        {{{}, u"12"_s, {}, u"87-100"_s, {}}, u"12¦87-100"},
        {{}, u""},
    };
    for (const auto& [parts, expected] : cases)
        EXPECT_EQ(TFunGML::ZlozAdres(parts), QString::fromUtf16(expected));
}

} // namespace
