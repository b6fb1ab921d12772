/*
 * Tests IniFile on real and damaged project files. Reads match section and key names ignoring
 * case, trim values, let the first of duplicates win, and fall back to defaults for anything that
 * is not a number. Writes change only the lines they must. The fixture gives each test a fresh
 * temporary folder and helpers that write and read raw bytes, so every check compares the exact
 * bytes on disk. Writes reach the disk at once unless an IniFile::BatchUpdate is open, which holds
 * them until its Commit.
 */
#include "services/IniFile.h"
#include "services/KError.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // Writes the raw bytes under name in the test folder and returns the path; an open failure is
    // recorded, but the path is still returned.
    QString WriteBytes(const QByteArray& bytes, const QString& name = QStringLiteral("t.ini")) {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Returns an empty array for a file that cannot be opened, so it matches only an expectation
    // of empty contents.
    static QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, ReadsWindows1250ProjectWithBrokenBarAndKeepsItByteForByte) {
    // The data file is copied first, so the writes below change only the copy.
    const QString source = TestPaths::Data() + "services/projekt-cp1250.ktl";
    const QString path = PathOf("projekt.ktl");
    ASSERT_TRUE(QFile::copy(source, path));
    const QByteArray original = ReadBytes(path);

    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("dane", "plikgml", {}), QStringLiteral("C:\\Dane\\Gmina Łódź.gml"));
    // The broken bar is decoded from Windows-1250 together with the rest of the value.
    EXPECT_EQ(ini.ReadString("Dzialki", "D1", {}),
              QStringLiteral("221101_1.0001.34¦D¦Wzory\\Zawiadomienie.rtf"));
    EXPECT_EQ(ini.ReadString("Obce", "klucz", {}), QStringLiteral("wartość"));
    EXPECT_EQ(ini.ReadSection("Dzialki"), QStringList({"D1", "S3"}));

    ini.WriteString("Dane", "IdRoboty", "GK.6640.12.2024");
    EXPECT_EQ(ReadBytes(path), original) << "an unchanged value must not rewrite the file";

    ini.WriteString("Dane", "IdRoboty", "GK.1");
    // Only the changed line differs; every other byte stays as it was, encoding and line ends
    // included.
    QByteArray expected = original;
    expected.replace("IdRoboty=GK.6640.12.2024", "IdRoboty=GK.1");
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(IniFileTest, NamesIgnoreCaseValuesAreTrimmedAndTheFirstOfDuplicatesCounts) {
    const QString path = WriteBytes("stray=before any section\r\n"
                                    "[Ogolne]\r\n  AutoPlik  =  1  \r\nno equals sign\r\n"
                                    "autoplik=0\r\n[OGOLNE]\r\nDefPlikGML=second\r\n");
    // Lines before the first section and lines without '=' are skipped, and a repeated key or
    // section is ignored after its first occurrence. That is why DefPlikGML in the second [OGOLNE]
    // is never seen.
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("ogolne", "AUTOPLIK", "x"), "1");
    EXPECT_TRUE(ini.ReadBool("Ogolne", "AutoPlik", false));
    EXPECT_EQ(ini.ReadString("Ogolne", "DefPlikGML", "none"), "none");
    EXPECT_EQ(ini.ReadString("", "stray", "none"), "none");
    // The key keeps the spelling of its first line, AutoPlik, not the later autoplik.
    EXPECT_EQ(ini.ReadSection("Ogolne"), QStringList({"AutoPlik"}));
}

// As the Windows profile functions read it: a path with a NUL in it would name no file and
// make Qt complain in English.
TEST_F(IniFileTest, AValueEndsAtANul) {
    // The length of 31 bytes keeps the NUL inside the literal.
    IniFile ini(WriteBytes(QByteArray("[Dane]\r\nPlikGML=/tmp/a\0b.gml \r\n", 31)));
    EXPECT_EQ(ini.ReadString("Dane", "PlikGML", "none"), "/tmp/a");
}

TEST_F(IniFileTest, IntegersAndFlagsFallBackToTheDefaultForNoNumber) {
    struct Case {
        const char* value;
        int expected;
    };
    // Surrounding blanks and a sign are accepted, and 0x or $ marks a hexadecimal number ($10 is
    // 16). A partial number, an empty value, a lone sign or prefix, or a value beyond the int
    // range all give the default 99.
    const Case cases[] = {{"12", 12},  {" -3 ", -3}, {"+4", 4},          {"0x1A", 26},
                          {"$10", 16}, {"abc", 99},  {"12abc", 99},      {"", 99},
                          {"-", 99},   {"0x", 99},   {"99999999999", 99}};
    IniFile ini(PathOf("ints.ini"));
    // The batch is never committed, so nothing reaches the disk, yet each read sees the pending
    // value.
    IniFile::BatchUpdate batch(ini);
    for (const Case& c : cases) {
        ini.WriteString("S", "K", c.value);
        EXPECT_EQ(ini.ReadInteger("S", "K", 99), c.expected) << "value '" << c.value << "'";
    }
    ini.WriteString("S", "Flag", "2");
    // A nonzero number, 2 here, reads as true, while a value that is no number gives whichever
    // default is passed.
    EXPECT_TRUE(ini.ReadBool("S", "Flag", false));
    ini.WriteString("S", "Flag", "nie");
    EXPECT_TRUE(ini.ReadBool("S", "Flag", true));
    EXPECT_FALSE(ini.ReadBool("S", "Flag", false));
    EXPECT_EQ(ini.ReadInteger("S", "Missing", 7), 7);
}

TEST_F(IniFileTest, WritesKeepLayoutCommentsAndUnknownSections) {
    const QString path = WriteBytes("[A]\r\n; comment\r\nKey=1\r\n\r\n[B]\r\nx=y\r\n");
    IniFile ini(path);
    ini.WriteString("a", "key", "2"); // existing: keeps its spelling
    ini.WriteInteger("A", "New", 5);  // new: after the last line of A, before the blank
    ini.WriteBool("C", "Flag", true); // new section at the end
    ini.WriteBool("C", "Off", false);
    EXPECT_EQ(ReadBytes(path), QByteArray("[A]\r\n; comment\r\nKey=2\r\nNew=5\r\n\r\n[B]\r\nx=y\r\n"
                                          "[C]\r\nFlag=1\r\nOff=0\r\n"));

    ini.DeleteKey("A", "NEW");
    ini.EraseSection("b");
    // EraseSection removes B's keys but leaves its header line, and ReadSection then finds nothing
    // under it.
    EXPECT_EQ(ReadBytes(path), QByteArray("[A]\r\n; comment\r\nKey=2\r\n\r\n[B]\r\n"
                                          "[C]\r\nFlag=1\r\nOff=0\r\n"));
    EXPECT_TRUE(ini.ReadSection("B").isEmpty());
    // A fresh IniFile reads what was written, so the writes reached the disk.
    EXPECT_EQ(IniFile(path).ReadString("C", "Flag", {}), "1");
}

TEST_F(IniFileTest, TextOutsideWindows1250IsWrittenAsUtf8WithBom) {
    const QString path = PathOf("utf8.ini");
    IniFile ini(path);
    ini.WriteString("Ogolne", "Plik", "Zażółć ¦ gęślą");
    // Text that fits Windows-1250 is written without the UTF-8 byte order mark.
    EXPECT_FALSE(ReadBytes(path).startsWith("\xEF\xBB\xBF")) << "fits Windows-1250";
    ini.WriteString("Ogolne", "Plik", "Ωμέγα \u2603 ż");
    EXPECT_TRUE(ReadBytes(path).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(IniFile(path).ReadString("Ogolne", "Plik", {}), "Ωμέγα \u2603 ż");
    // Once the value fits Windows-1250 again, the mark is dropped and the value is written as a
    // single byte.
    ini.WriteString("Ogolne", "Plik", "ż");
    EXPECT_EQ(ReadBytes(path), QByteArray("[Ogolne]\r\nPlik=\xBF\r\n"));
}

TEST_F(IniFileTest, DamagedFilesAreReadAndRewrittenWithoutLoss) {
    const QByteArray longLine = "Long=" + QByteArray(10 * 1024 * 1024, 'x');
    // The cases are a file with no section header, an embedded NUL, stray bytes after a mark, a 10
    // MiB line, malformed headers and keys, and a second mark inside a value.
    const QByteArray cases[] = {
        QByteArray("no sections at all\nk=v\n"),
        QByteArray("[A]\r\nnul=a\0b\r\n", 16),
        QByteArray("\xEF\xBB\xBF[A]\r\nbad=\xC3\x28 \xFF\xFE \xE2\x82\r\nok=\xC5\xBC\r\n"),
        QByteArray("[A]\r\n") + longLine + "\r\n",
        QByteArray("[A\r\nk=v\r\n[]\r\n=v\r\n"),
        QByteArray("\xEF\xBB\xBF[A]\r\nk=\xEF\xBB\xBF\xDB\r\n"), // a second mark is text
    };
    for (const QByteArray& bytes : cases) {
        const QString path = WriteBytes(bytes);
        IniFile ini(path);
        ini.WriteString("Zmiana", "K", "v");
        const QByteArray written = ReadBytes(path);
        // The expected bytes are the input with every line end made CRLF and a final CRLF added.
        // CRLF is first turned into LF so it is not doubled; for example, "k=v\n" becomes
        // "k=v\r\n".
        QByteArray normalised = bytes;
        normalised.replace("\r\n", "\n").replace('\n', "\r\n");
        if (!normalised.endsWith("\r\n"))
            normalised += "\r\n";
        EXPECT_EQ(written, normalised + "[Zmiana]\r\nK=v\r\n") << bytes.left(40).toStdString();
    }
}

TEST_F(IniFileTest, BatchWritesOnceAndFailuresNameThePath) {
    const QString path = PathOf("batch.ini");
    IniFile ini(path);
    {
        IniFile::BatchUpdate batch(ini);
        for (int i = 0; i < 1000; ++i)
            ini.WriteString("Dzialki", QStringLiteral("D%1").arg(i), "x");
        // While the batch is open nothing is written, not even the file's creation.
        EXPECT_FALSE(QFile::exists(path));
        batch.Commit();
    }
    EXPECT_EQ(IniFile(path).ReadSection("Dzialki").size(), 1000);
    {
        IniFile::BatchUpdate abandoned(ini); // left by an exception: nothing is written
        ini.EraseSection("Dzialki");
    }
    EXPECT_EQ(IniFile(path).ReadSection("Dzialki").size(), 1000);

    // The folder does not exist, so the first write must throw a KError that names the path.
    IniFile unwritable(PathOf("missing-folder/Kartolist.ini"));
    try {
        unwritable.WriteString("A", "B", "C");
        FAIL() << "a write into a missing folder must fail";
    } catch (const KError& error) {
        EXPECT_TRUE(error.Message().contains("missing-folder/Kartolist.ini"));
    }
}

} // namespace
