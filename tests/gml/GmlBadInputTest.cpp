// Inputs that must not load quietly wrong: characters XML does not allow however they are
// written, files that are no XML at all, and paths that are no regular file.
#include "GmlFixtures.h"

#include "gml/MemoryInfo.h"
#include "gml/Unit_FunGML.h"
#include "gml/XmlStart.h"
#include "support/ScriptedDialogs.h"
#include "support/SpecialFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes each UTF-16 unit as two bytes in the chosen order, after a FEFF byte order mark unless
// bom is false. Units are written unchecked, so lone surrogates pass through. For example, '<'
// (0x003C) becomes 00 3C big-endian and 3C 00 little-endian.
QByteArray Utf16(std::u16string_view text, bool bigEndian, bool bom = true) {
    QByteArray bytes;
    const auto put = [&](char16_t unit) {
        const char high = char(unit >> 8);
        const char low = char(unit & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    };
    if (bom)
        put(0xFEFF);
    for (char16_t unit : text)
        put(unit);
    return bytes;
}

// UTF-32 with a byte order mark; units may be anything, characters or not.
QByteArray Utf32(std::u32string_view units, bool bigEndian) {
    QByteArray bytes;
    const auto put = [&](char32_t unit) {
        // Byte i comes from shift 24 − 8i when big-endian (most significant byte first) and from
        // 8i when little-endian. So 0x110000 in little-endian is 00 00 11 00.
        for (int i = 0; i < 4; ++i)
            bytes += char((unit >> (bigEndian ? 24 - 8 * i : 8 * i)) & 0xFF);
    };
    put(0xFEFF);
    for (const char32_t unit : units)
        put(unit);
    return bytes;
}

// One input that must fail: a trace name, the file's bytes, and text that the error message must
// contain.
struct BadCase {
    const char* name;
    QByteArray bytes;
    const char16_t* position; // "wiersz L, kolumna C"
    const char16_t* reason;   // a part of the reason
};

// A parcel id with a lone surrogate must not become "?" and then "not found".
TEST(GmlBadInput, CharactersXmlDoesNotAllowAreErrorsWithLineAndColumn) {
    const BadCase cases[] = {
        {"reference to a high surrogate", "<a>\n  <b>12&#xD800;/3</b></a>", u"wiersz 2, kolumna 8",
         u"połówkę pary zastępczej UTF-16 (U+D800)"},
        {"decimal reference to a low surrogate in an attribute", "<a b=\"x&#56320;\"/>",
         u"wiersz 1, kolumna 8", u"U+DC00"},
        {"reference to NUL, which cut the text", "<a>12&#0;/3</a>", u"wiersz 1, kolumna 6",
         u"U+0000"},
        {"reference to a control character", "<a>&#x1F;</a>", u"wiersz 1, kolumna 4", u"U+001F"},
        {"reference to a non-character", "<a>&#xFFFE;</a>", u"wiersz 1, kolumna 4", u"U+FFFE"},
        {"reference past Unicode", "<a>&#x110000;</a>", u"wiersz 1, kolumna 4",
         u"poza zakres znaków"},
        {"reference of many digits", "<a>&#99999999999999999999;</a>", u"wiersz 1, kolumna 4",
         u"poza zakres znaków"},
        {"reference after a comment", "<a><!-- x -->&#xDFFF;</a>", u"wiersz 1, kolumna 14",
         u"U+DFFF"},
        {"surrogate encoded in UTF-8 (CESU-8)", "<a>\n12\xED\xA0\x80/3</a>", u"wiersz 2, kolumna 3",
         u"U+D800"},
        {"lone high surrogate in UTF-16LE", Utf16(u"<a>\n12\xD800/3</a>", false),
         u"wiersz 2, kolumna 3", u"U+D800"},
        {"lone low surrogate in UTF-16BE", Utf16(u"<a>x\xDC00</a>", true), u"wiersz 1, kolumna 5",
         u"U+DC00"},
        {"surrogates in the wrong order in UTF-16LE", Utf16(u"<a>\xDC00\xD800</a>", false),
         u"wiersz 1, kolumna 4", u"U+DC00"},
        {"high surrogate at the end of UTF-16LE", Utf16(u"<a/>\xD800", false),
         u"wiersz 1, kolumna 5", u"U+D800"},
        {"unit past Unicode in UTF-32LE", Utf32(U"<a>\n12\x110000/3</a>", false),
         u"wiersz 2, kolumna 3", u"0x00110000 wykracza poza zakres znaków Unicode"},
        {"surrogate unit in UTF-32BE", Utf32(U"<a>x\xDC00</a>", true), u"wiersz 1, kolumna 5",
         u"0x0000DC00 to połówka pary zastępczej"},
    };
    // One directory serves every case, and each case overwrites zly.gml.
    QTemporaryDir dir;
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFunGML gml;
        // A good document is loaded first, so the check below shows that a failed load also leaves
        // no document open from before.
        GmlFixtures::Load(gml, QStringLiteral("owners.gml"));
        const QString path = GmlFixtures::Write(dir, QStringLiteral("zly.gml"), c.bytes);
        const QString message = GmlFixtures::LoadError(gml, path);
        // The message names the file besides its position and reason.
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf16(c.position))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf16(c.reason))) << message.toStdString();
        EXPECT_FALSE(gml.DokumentOtwarty());
    }
}

struct SoundCase {
    const char* name;
    QByteArray bytes;
    QString text; // of the root element's child <b>
};

// "&#" is a reference only in text and attribute values; elsewhere it is plain text.
TEST(GmlBadInput, AllowedCharactersAndTextThatOnlyLooksLikeAReferenceLoad) {
    // Expected texts are those of <b>. "&amp;#xD800;" yields the literal text "&#xD800;", and the
    // surrogate pairs D83D DE00 decode to the single character U+1F600, with or without a byte
    // order mark.
    const SoundCase cases[] = {
        {"references to allowed characters",
         "<FeatureCollection><b>&#x9;&#65;&#xD7FF;&#xE000;&#x1F600;&#x10FFFF;</b></"
         "FeatureCollection>",
         QString::fromUcs4(U"\tA\uD7FF\uE000\U0001F600\U0010FFFF")},
        {"in a comment", "<FeatureCollection><!-- &#xD800; &#0; --><b>x</b></FeatureCollection>",
         "x"},
        {"in a CDATA section",
         "<FeatureCollection><b>x</b><![CDATA[&#xD800;]]></FeatureCollection>", "x"},
        {"in a processing instruction", "<?p &#0;?><FeatureCollection><b>x</b></FeatureCollection>",
         "x"},
        {"in the document type declaration",
         "<!DOCTYPE a [<!-- ] > --><!ENTITY e \"&#xD800; "
         "]>\">]><FeatureCollection><b>x</b></FeatureCollection>",
         "x"},
        {"not a reference", "<FeatureCollection><b>&amp;#xD800; &#xZZ</b></FeatureCollection>",
         "&#xD800; &#xZZ"},
        {"surrogate pair in UTF-16LE",
         Utf16(u"<FeatureCollection><b>\xD83D\xDE00</b></FeatureCollection>", false),
         QString::fromUcs4(U"\U0001F600")},
        {"surrogate pair in UTF-16BE without BOM",
         Utf16(u"<FeatureCollection><b>\xD83D\xDE00</b></FeatureCollection>", true, false),
         QString::fromUcs4(U"\U0001F600")},
    };
    QTemporaryDir dir;
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFunGML gml;
        const QString message = GmlFixtures::LoadError(
            gml, GmlFixtures::Write(dir, QStringLiteral("dobry.gml"), c.bytes));
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        // ASSERT, because the next line reads the loaded document.
        ASSERT_TRUE(gml.DokumentOtwarty());
        EXPECT_EQ(TFunGML::TekstDziecka(gml.DocumentElement(), "b", {}), c.text);
    }
}

struct HeadCase {
    const char* name;
    QByteArray head;
    bool xml;
    // In bytes, while line and column count characters, as the UTF-16 and byte order mark cases
    // show.
    size_t offset; // of the first character that is no white space, when not XML
    qint64 line;
    qint64 column;
};

TEST(GmlBadInput, WhetherAFileIsXmlIsDecidedFromItsFirstBytes) {
    const HeadCase cases[] = {
        {"declaration", "<?xml version=\"1.0\"?><a/>", true, 0, 0, 0},
        {"white space first", " \r\n\t<a/>", true, 0, 0, 0},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF<a/>", true, 0, 0, 0},
        {"UTF-16LE", Utf16(u" <a/>", false), true, 0, 0, 0},
        {"UTF-16BE without BOM", Utf16(u"<a/>", true, false), true, 0, 0, 0},
        {"nothing yet", "", true, 0, 0, 0},
        {"white space only", "  \n ", true, 0, 0, 0},
        {"zip archive", "PK\x03\x04\x14\x00", false, 0, 1, 1},
        {"PDF", "%PDF-1.7", false, 0, 1, 1},
        {"text after blank lines", "\r\n\n  dzialka;12/3", false, 5, 3, 3},
        {"UTF-8 letter first", "\xC5\xBB\xC3\xB3\xC5\x82w", false, 0, 1, 1},
        {"UTF-16LE text", Utf16(u"\n x", false), false, 6, 2, 2},
        {"UTF-8 BOM then text", "\xEF\xBB\xBFid;nr", false, 3, 1, 1},
    };
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        size_t offset = 0;
        qint64 line = 0;
        qint64 column = 0;
        EXPECT_EQ(XmlStart::Check(c.head.constData(), size_t(c.head.size()), offset, line, column),
                  c.xml);
        // Offset, line and column are compared only for heads judged not XML.
        if (c.xml)
            continue;
        EXPECT_EQ(offset, c.offset);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(column, c.column);
    }
}

// Sets the memory figure the loader sees for as long as the object lives, and puts back -1 when it
// is destroyed.
struct MemoryFigure {
    explicit MemoryFigure(qint64 bytes) { MemoryInfo::SetAvailableBytesForTests(bytes); }
    ~MemoryFigure() { MemoryInfo::SetAvailableBytesForTests(-1); }
};

// A file of many gigabytes that is no XML is refused from its head: it is neither read nor
// measured against the memory left (which would say "too little memory" instead).
TEST(GmlBadInput, AHugeFileThatIsNoXmlIsRefusedFromItsHead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mapa.zip.gml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "PK\x03\x04" plus " archiwum" is 4 + 9 = 13 bytes.
    ASSERT_EQ(file.write("PK\x03\x04 archiwum"), 13);
    // 16 << 30 bytes is 16 GiB. The test needs the file system to extend the file without writing
    // it, and skips where it cannot.
    if (!file.resize(qint64(16) << 30))
        GTEST_SKIP() << "this file system has no sparse files of 16 GiB";
    file.close();
    // 64 << 20 bytes is 64 MiB, far less than the file's size.
    const MemoryFigure smallMachine(64 << 20);
    TFunGML gml;
    const QString message = GmlFixtures::LoadError(gml, path);
    EXPECT_TRUE(message.contains(QStringLiteral("wiersz 1, kolumna 1"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("nie zaczyna się od znacznika XML")))
        << message.toStdString();
    // The message shows the first bytes in hex, here the zip signature.
    EXPECT_TRUE(message.contains(QStringLiteral("0x50 0x4B 0x03 0x04"))) << message.toStdString();
    EXPECT_FALSE(gml.DokumentOtwarty());
}

TEST(GmlBadInput, APathThatIsNoRegularFileIsRefusedBeforeItIsOpened) {
    QTemporaryDir dir;
    // Makes paths ending in .gml that are not regular files. Each has a kind for the trace, a
    // path, and a phrase the message must contain.
    const SpecialFiles special(dir.path(), QStringLiteral(".gml"));
    ASSERT_FALSE(special.Files().empty());
    for (const SpecialFiles::File& file : special.Files()) {
        SCOPED_TRACE(file.kind);
        TFunGML gml;
        // A good document is loaded first, so each refusal must also leave nothing open.
        GmlFixtures::Load(gml, QStringLiteral("owners.gml"));
        const QString message = GmlFixtures::LoadError(gml, file.path);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Nie można odczytać pliku GML")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(file.phrase)) << message.toStdString();
        EXPECT_FALSE(gml.DokumentOtwarty());
    }
}

} // namespace
