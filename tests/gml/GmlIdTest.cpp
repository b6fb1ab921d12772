/*
 * Checks how gml:id values and xlink references are normalised before they are compared. A single
 * leading '#' is dropped and the first 'urn:pzgik:id:' found from the left is cut out. Then ':'
 * and '_' become '-', and the result is cut to forty UTF-16 units, or to forty past the 1-based
 * position of a case-sensitive 'EGiB'. TFunGML::NormalizujId and PlainScan::Normalize must give
 * the same answers, and lookups through ZnajdzObiektPoId match the normalised form.
 */
#include "GmlFixtures.h"
#include "PlainScan.h"

#include "gml/Unit_FunGML.h"

#include <gtest/gtest.h>

namespace {

struct IdCase {
    const char16_t* text;
    const char16_t* normalised;
};

// Sixty digits, so every cut at forty is visible and no 'EGiB' moves the cut.
const QString k60 = QStringLiteral("012345678901234567890123456789012345678901234567890123456789");

// In the two timestamped cases 'EGiB' starts at 1-based position 14, so the cut falls at 14 + 40 =
// 54, exactly after the 36-character UUID; the timestamp is removed by the cut alone.
TEST(GmlId, NormalisesInTheOrderOfItsSteps) {
    const IdCase cases[] = {
        {u"urn:pzgik:id:AB_12:34", u"AB-12-34"},
        {u"AB_12_34", u"AB-12-34"},
        {u"", u""},
        {u"urn:pzgik:id:PL.PZGiK.179.EGiB:fd406146-a97f-4a83-a37a-ccffe5347e5d:2007-06-04T11:36:35",
         u"PL.PZGiK.179.EGiB-fd406146-a97f-4a83-a37a-ccffe5347e5d"},
        {u"PL.PZGiK.179.EGiB_fd406146-a97f-4a83-a37a-ccffe5347e5d_2024-04-26T15-52-50",
         u"PL.PZGiK.179.EGiB-fd406146-a97f-4a83-a37a-ccffe5347e5d"},
        // The prefix is removed once from the left; what the removal joins stays.
        {u"urn:pzgurn:pzgik:id:ik:id:X", u"urn-pzgik-id-X"},
        {u"URN:PZGIK:ID:X", u"URN-PZGIK-ID-X"},
        // "egib" is not "EGiB": cut at 40.
        {u"PL.egib_0123456789012345678901234567890123456789",
         u"PL.egib-01234567890123456789012345678901"},
    };
    for (const IdCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(TFunGML::NormalizujId(text), QString::fromUtf16(c.normalised))
            << text.toStdString();
        // PlainScan::Normalize must agree with NormalizujId on every case, so the two normalisers
        // cannot drift apart.
        EXPECT_EQ(PlainScan::Normalize(text), QString::fromUtf16(c.normalised))
            << text.toStdString();
    }
}

TEST(GmlId, DropsTheHashOfASameDocumentReference) {
    EXPECT_EQ(TFunGML::NormalizujId(QStringLiteral("#urn:pzgik:id:PL.PZGiK.1.EGiB:X_1")),
              QStringLiteral("PL.PZGiK.1.EGiB-X-1"));
    // Only one leading '#' is dropped, and a '#' inside the text stays.
    EXPECT_EQ(TFunGML::NormalizujId(QStringLiteral("##X")), QStringLiteral("#X"));
    EXPECT_EQ(TFunGML::NormalizujId(QStringLiteral("a#X")), QStringLiteral("a#X"));
}

TEST(GmlId, CutsAtFortyCharactersOrFortyAfterEgib) {
    EXPECT_EQ(TFunGML::NormalizujId(k60), k60.left(40));
    const QString withEgib = QStringLiteral("PL.PZGiK.EGiB-") + k60; // "EGiB" at position 10
    // 'EGiB' at 1-based position 10 moves the cut from 40 to 10 + 40 = 50.
    EXPECT_EQ(TFunGML::NormalizujId(withEgib), withEgib.left(50));
    const QString late = k60 + QStringLiteral("EGiB");
    // 'EGiB' at position 61 puts the cut at 101, past the 64-character end, so nothing is removed.
    EXPECT_EQ(TFunGML::NormalizujId(late), late.left(101));
    const QString polish = QStringLiteral("ąęśćżźółńĄĘŚĆŻŹÓŁŃ").repeated(3);
    // Fifty-four Polish letters, each one UTF-16 unit, are cut at forty like plain digits.
    EXPECT_EQ(TFunGML::NormalizujId(polish), polish.left(40));
}

TEST(GmlId, CountsCharactersOutsideTheBasicPlaneAsTwo) {
    // Twenty-five emoji make fifty UTF-16 units; the cut at forty units keeps twenty of them.
    const QString faces = QString(25, QChar(u'x')).replace(u'x', QStringLiteral("\U0001F600"));
    EXPECT_EQ(TFunGML::NormalizujId(faces), faces.left(40));
    EXPECT_EQ(PlainScan::Normalize(faces), faces.left(40));
}

TEST(GmlId, LookupsCompareNormalisedIdentifiers) {
    TFunGML gml;
    GmlFixtures::Load(gml, QStringLiteral("ids.gml"));
    auto firstName = [&](const char* reference) {
        // The reference is normalised before the lookup, so it is compared against normalised
        // gml:id values of the fixture.
        const QString id = TFunGML::NormalizujId(QString::fromUtf8(reference));
        return TFunGML::TekstDziecka(gml.ZnajdzObiektPoId("egb:EGB_OsobaFizyczna", id),
                                     "egb:pierwszeImie");
    };
    EXPECT_EQ(firstName("urn:pzgik:id:AB_12:34"), QStringLiteral("Pierwsza"));
    EXPECT_EQ(firstName("#AB-12-34"), QStringLiteral("Pierwsza"));
    // Forty characters agree: the first feature in document order wins.
    EXPECT_EQ(firstName("0123456789012345678901234567890123456789-B-wersja-2021"),
              QStringLiteral("Czterdziesci-A"));
    // After the prefix goes, 'EGiB' sits at position 10, so the cut at 50 drops '-inna' and the
    // rest matches a feature.
    EXPECT_EQ(firstName("urn:pzgik:id:PL.PZGiK.EGiB:012345678901234567890123456789012345-inna"),
              QStringLiteral("Egib"));
    // Here the fiftieth unit is the trailing '-', so the normalised id differs from every feature
    // and TekstDziecka answers an empty string.
    EXPECT_EQ(firstName("PL.PZGiK.EGiB_01234567890123456789012345678901234-"), QString());
    // A feature without gml:id answers the empty identifier.
    EXPECT_EQ(firstName(""), QStringLiteral("BezId"));
    // The same identifier is also found under another feature name, so the name only selects which
    // features are searched.
    EXPECT_TRUE(gml.ZnajdzObiektPoId("egb:EGB_Instytucja", QStringLiteral("AB-12-34")));
}

} // namespace
