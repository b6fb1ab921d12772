/*
 * Exercises opening a GML file with TFunGML::OtworzDokumentGML and checks what the object answers
 * afterwards. Most tests first load a good fixture and then open a bad file. They check the error
 * text, taken through GmlFixtures::LoadError or the scripted dialogs. They also check that the
 * earlier tree is gone: DokumentOtwarty is false and Answers comes back empty. Answers gathers
 * every parcel, its verdict and its addressees. Further tests cover declared encodings, roots that
 * are not a register export, unexpanded entities, a memory figure set through MemoryFigure,
 * unreadable paths and a root without children.
 */
#include "GmlFixtures.h"

#include "gml/MemoryInfo.h"
#include "gml/Unit_FunGML.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Everything the reader lists for the file: parcels, verdicts and addressees of each.
QStringList Answers(const TFunGML& gml) {
    QStringList answers;
    TDzialki parcels;
    gml.WczytajDzialki(parcels);
    for (const TDzialka& parcel : parcels) {
        // Each parcel yields one line 'Id|Obreb|Numer|NrKW|verdict', where the TestujDzialke
        // verdict is empty when the parcel resolves, followed by one line per addressee; two
        // documents give equal lists only if the order agrees too.
        answers << parcel.Id + u'|' + parcel.Obreb + u'|' + parcel.Numer + u'|' + parcel.NrKW +
                       u'|' + gml.TestujDzialke(parcel.Id);
        TWlascList owners;
        gml.WczytajWlascicieli(owners, parcel.Id);
        for (const TWlasc& owner : owners)
            answers << owner.Id + u'|' + owner.Nazwa + u'|' + owner.Adres + u'|' + owner.Typ;
    }
    return answers;
}

struct MemoryFigure {
    // Sets the free-memory figure MemoryInfo reports for as long as the object lives; the
    // destructor resets it with -1, so the small figure does not outlast the test.
    explicit MemoryFigure(qint64 bytes) { MemoryInfo::SetAvailableBytesForTests(bytes); }
    ~MemoryFigure() { MemoryInfo::SetAvailableBytesForTests(-1); }
};

TEST(GmlLoad, MissingFileIsReportedOnlyWhenAskedAndLeavesNoDocument) {
    ScriptedDialogsScope scope;
    scope.Scripted().AcceptErrors(true);
    TFunGML gml;
    GmlFixtures::Load(gml, QStringLiteral("owners.gml"));
    const QString missing = GmlFixtures::Path(QStringLiteral("brak.gml"));

    // With the second argument false, a missing file closes the document without any dialog.
    gml.OtworzDokumentGML(missing, false);
    EXPECT_TRUE(scope.Scripted().shown.empty());
    EXPECT_FALSE(gml.DokumentOtwarty());
    // An empty path shows nothing even when errors are asked for.
    gml.OtworzDokumentGML(QString(), true);
    EXPECT_TRUE(scope.Scripted().shown.empty());

    gml.OtworzDokumentGML(missing, true);
    // Exactly one dialog, carrying the code UFGML.ODGML.66 and the path after a CRLF; the same
    // code also goes to the log.
    ASSERT_EQ(scope.Scripted().shown.size(), 1u);
    EXPECT_EQ(scope.Scripted().shown[0].request.instruction,
              QStringLiteral("Błąd: UFGML.ODGML.66"));
    EXPECT_EQ(scope.Scripted().shown[0].request.content,
              QStringLiteral("Brak skojarzonego pliku GML:\r\n") + missing);
    EXPECT_TRUE(scope.LogText().contains(QStringLiteral("UFGML.ODGML.66")));
    EXPECT_FALSE(gml.DokumentOtwarty());
    // PlikGML is cleared too, and a parcel lookup on the closed document gives the not-found
    // verdict.
    EXPECT_TRUE(gml.PlikGML().isEmpty());
    EXPECT_TRUE(Answers(gml).isEmpty());
    EXPECT_EQ(gml.TestujDzialke(QStringLiteral("146501_1.0001.12/3")),
              QStringLiteral("Nie znaleziono działki '146501_1.0001.12/3'."));
}

struct BrokenCase {
    const char* name;
    // May hold NUL bytes, so the cases that contain them pass an explicit length.
    QByteArray bytes;
    const char16_t* position; // "wiersz L, kolumna C"
    const char16_t* reason;   // a part of the reason
};

TEST(GmlLoad, NotWellFormedFileNamesLineColumnAndReasonAndDropsThePreviousTree) {
    const BrokenCase cases[] = {
        {"truncated", QByteArray("<?xml version=\"1.0\"?>\n<a>\n  <b>x</b>\n"),
         u"wiersz 3, kolumna 11", u"niekompletny"},
        {"mismatch", QByteArray("<a>\n<b>x</c>\n</a>"), u"wiersz 2, kolumna 7", u"nie pasuje"},
        {"attribute", QByteArray("<a b=c/>"), u"wiersz 1, kolumna 6", u"atrybut"},
        {"empty", QByteArray(), u"wiersz 1, kolumna 1", u"brak elementu głównego"},
        {"two roots", QByteArray("<a/>\n<b/>"), u"wiersz 2, kolumna 1", u"drugi element główny"},
        {"bad utf8", QByteArray("<a>\n  Łó\xC3\x28</a>"), u"wiersz 2, kolumna 5", u"0xC3"},
        {"control", QByteArray("<a>x\x01</a>"), u"wiersz 1, kolumna 5", u"U+0001"},
        {"control among line ends", QByteArray("<a>\r\n\t\n\n\x02\n\n\n\n</a>"),
         u"wiersz 4, kolumna 1", u"U+0002"},
        {"garbage", QByteArray("\x89PNG\r\n\x1A\n\x00\x00", 10), u"wiersz 1, kolumna 1", u"0x89"},
        {"bom then nothing", QByteArray("\xEF\xBB\xBF   "), u"wiersz 1, kolumna 4",
         u"brak elementu"},
        {"NUL before the declaration", QByteArray("\x00<?xml version=\"1.0\"?>\n<a/>", 27),
         u"wiersz 1, kolumna 1", u"0x00"},
        // A byte the declared encoding leaves undefined, or UTF-8 bytes under an encoding
        // that has no such bytes, would change a name without a word.
        {"undefined in windows-1250",
         QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<a>\n \xA3\xF3"
                    "d\x98\xB9</a>"),
         u"wiersz 3, kolumna 5", u"0x98"},
        {"UTF-8 under US-ASCII",
         QByteArray("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n<a>\xC5\xB9r\xC3\xB3"
                    "bek</a>"),
         u"wiersz 2, kolumna 4", u"US-ASCII"},
        {"UTF-8 under UTF-7",
         QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n<a>\xC5\xB9r\xC3\xB3"
                    "bek</a>"),
         u"wiersz 2, kolumna 4", u"UTF-7"},
    };
    QTemporaryDir dir;
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFunGML gml;
        // A fresh TFunGML holding owners.gml for each case shows that a failed open also discards
        // the tree loaded before it.
        GmlFixtures::Load(gml, QStringLiteral("owners.gml"));
        // All cases write zly.gml into the same folder, each overwriting the last.
        const QString path = GmlFixtures::Write(dir, QStringLiteral("zly.gml"), c.bytes);
        const QString message = GmlFixtures::LoadError(gml, path);
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf16(c.position))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf16(c.reason))) << message.toStdString();
        EXPECT_FALSE(gml.DokumentOtwarty());
        EXPECT_TRUE(Answers(gml).isEmpty());
    }
}

// The fixture is re-encoded seven ways, with the declaration rewritten to match. Every variant
// must give exactly the Answers of the UTF-8 original.
TEST(GmlLoad, HonoursTheDeclaredEncoding) {
    const QByteArray utf8 = GmlFixtures::Bytes(QStringLiteral("owners.gml"));
    TFunGML reference;
    GmlFixtures::Load(reference, QStringLiteral("owners.gml"));
    ScriptedDialogsScope scope;
    scope.Scripted().AcceptErrors(true);
    const QStringList expected = Answers(reference);
    // Without non-ASCII letters in the fixture, the 8-bit code pages would give the same bytes as
    // UTF-8 and prove nothing.
    ASSERT_TRUE(expected.join(u'\n').contains(QStringLiteral("Nowak-Wiśniewska")));

    const QString text = QString::fromUtf8(utf8);
    auto declared = [&](const char* name) {
        // Works on a copy so each variant starts from the original declaration.
        QString copy = text;
        return copy.replace(QStringLiteral("encoding=\"UTF-8\""),
                            QStringLiteral("encoding=\"%1\"").arg(QLatin1String(name)));
    };
    auto encoded = [](const QString& source, QStringConverter::Encoding encoding, bool bom) {
        QStringEncoder encoder(encoding, bom ? QStringConverter::Flag::WriteBom
                                             : QStringConverter::Flag::Default);
        return QByteArray(encoder.encode(source));
    };
    auto eightBit = [](const QString& source, const char* codePage) {
        QStringEncoder encoder(codePage);
        return QByteArray(encoder.encode(source));
    };
    const std::pair<const char*, QByteArray> variants[] = {
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF") + utf8},
        {"UTF-16LE with BOM", encoded(declared("UTF-16"), QStringConverter::Utf16LE, true)},
        {"UTF-16BE with BOM", encoded(declared("UTF-16"), QStringConverter::Utf16BE, true)},
        {"UTF-16LE without BOM", encoded(declared("UTF-16"), QStringConverter::Utf16LE, false)},
        {"UTF-16BE without BOM", encoded(declared("UTF-16"), QStringConverter::Utf16BE, false)},
        {"windows-1250", eightBit(declared("windows-1250"), "windows-1250")},
        {"ISO-8859-2", eightBit(declared("ISO-8859-2"), "ISO-8859-2")},
    };
    QTemporaryDir dir;
    for (const auto& [name, bytes] : variants) {
        SCOPED_TRACE(name);
        TFunGML gml;
        // Error dialogs are accepted by the scripted scope, so a variant read wrongly or not at
        // all shows up as a difference from expected.
        gml.OtworzDokumentGML(GmlFixtures::Write(dir, QStringLiteral("kod.gml"), bytes), true);
        EXPECT_EQ(Answers(gml), expected);
    }
}

TEST(GmlLoad, UnknownDeclaredEncodingIsAnError) {
    QTemporaryDir dir;
    const QString path = GmlFixtures::Write(
        dir, QStringLiteral("x.gml"), "<?xml version=\"1.0\" encoding=\"x-nieznane\"?>\n<a/>");
    TFunGML gml;
    // The unknown encoding name is quoted with Polish „” marks in the message.
    EXPECT_TRUE(GmlFixtures::LoadError(gml, path).contains(QStringLiteral("„x-nieznane”")));
    EXPECT_FALSE(gml.DokumentOtwarty());
}

// Well-formed XML whose root is not a register export is refused, and the message names the root
// as written, prefix included.
TEST(GmlLoad, XmlThatIsNoRegisterExportIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"<!DOCTYPE html>\n<html><head><title>Geoportal</title></head><body/></html>", "„html”"},
        {"<?xml version=\"1.0\"?><wfs:Inne xmlns:wfs=\"x\"/>", "„wfs:Inne”"},
    };
    QTemporaryDir dir;
    for (const auto& [bytes, root] : cases) {
        TFunGML gml;
        GmlFixtures::Load(gml, QStringLiteral("owners.gml"));
        const QString message = GmlFixtures::LoadError(
            gml, GmlFixtures::Write(dir, QStringLiteral("strona.gml"), bytes));
        EXPECT_TRUE(message.contains(u"nie jest plikiem GML z ewidencji gruntów i budynków"))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(root))) << message.toStdString();
        EXPECT_FALSE(gml.DokumentOtwarty());
    }
}

// doctype.gml declares entities; the precinct name reads back with '&c;&zewn;' as literal text,
// while the register number still reads with its ampersand and Polish letters.
TEST(GmlLoad, EntityDeclarationsAreHarmlessAndNeverExpanded) {
    TFunGML gml;
    GmlFixtures::Load(gml, QStringLiteral("doctype.gml"));
    EXPECT_EQ(gml.NazwaObrebu(QStringLiteral("146501_1.0001.1")), QStringLiteral("&c;&zewn;"));
    TDzialki parcels;
    gml.WczytajDzialki(parcels);
    ASSERT_EQ(parcels.size(), 1);
    EXPECT_EQ(parcels[0].NrKW, QStringLiteral("A & B Łódź"));
}

TEST(GmlLoad, FileLargerThanTheMemoryLeftIsRefusedClearly) {
    TFunGML gml;
    GmlFixtures::Load(gml, QStringLiteral("owners.gml"));
    // The figure is set after the first load, so only the second open sees just 4096 bytes free;
    // the refusal also closes the earlier document.
    const MemoryFigure smallMachine(4096);
    const QString message =
        GmlFixtures::LoadError(gml, GmlFixtures::Path(QStringLiteral("owners.gml")));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Za mało wolnej pamięci")))
        << message.toStdString();
    EXPECT_FALSE(gml.DokumentOtwarty());
}

TEST(GmlLoad, FolderOrUnreadableFileIsAnError) {
    QTemporaryDir dir;
    TFunGML gml;
    // A folder path fails with the same message start as an unreadable file.
    EXPECT_TRUE(
        GmlFixtures::LoadError(gml, dir.path()).startsWith(QStringLiteral("Nie można odczytać")));
    const QString path = GmlFixtures::Write(dir, QStringLiteral("zamkniety.gml"), "<a/>");
    // Clearing every permission makes the file unreadable unless this user is not bound by
    // permissions, which the probe detects before the check would become meaningless.
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the file stays readable here (running as root)";
    EXPECT_TRUE(GmlFixtures::LoadError(gml, path).startsWith(QStringLiteral("Nie można odczytać")));
    EXPECT_FALSE(gml.DokumentOtwarty());
}

TEST(GmlLoad, RootWithoutChildrenAnswersNothing) {
    QTemporaryDir dir;
    TFunGML gml;
    // A root with no children opens as a valid document that simply answers nothing.
    gml.OtworzDokumentGML(
        GmlFixtures::Write(dir, QStringLiteral("pusty.gml"), "<gml:FeatureCollection/>"), true);
    EXPECT_TRUE(gml.DokumentOtwarty());
    EXPECT_TRUE(Answers(gml).isEmpty());
    EXPECT_FALSE(gml.ZnajdzObiektPoId("egb:EGB_OsobaFizyczna", QString()));
    // Closing clears both the open flag and the root element.
    gml.ZamknijDokumentGML();
    EXPECT_FALSE(gml.DokumentOtwarty());
    EXPECT_FALSE(gml.DocumentElement());
}

} // namespace

namespace {

// Forty distinct feature names come first, then a second egb:Obiekt30. A lookup finds the first
// feature of each name, including the last of the forty, but not the later feature that repeats a
// name.
TEST(GmlLoad, OnlyTheFirstFeatureOfANameCountsEvenInAContainerOfManyNames) {
    QByteArray text = "<gml:FeatureCollection><gml:featureMembers>";
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("<egb:Obiekt%1 gml:id=\"A%1\"/>").arg(i).toUtf8();
    text += "<egb:Obiekt30 gml:id=\"DRUGI\"/></gml:featureMembers></gml:FeatureCollection>";
    QTemporaryDir dir;
    TFunGML gml;
    gml.OtworzDokumentGML(GmlFixtures::Write(dir, QStringLiteral("szeroki.gml"), text), true);
    EXPECT_TRUE(gml.ZnajdzObiektPoId("egb:Obiekt30", QStringLiteral("A30")));
    EXPECT_TRUE(gml.ZnajdzObiektPoId("egb:Obiekt39", QStringLiteral("A39")));
    EXPECT_FALSE(gml.ZnajdzObiektPoId("egb:Obiekt30", QStringLiteral("DRUGI")));
}

} // namespace
