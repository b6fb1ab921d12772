// Templates and attached documents that cannot make proper letters: refused when the letters
// would be garbage, warned about when the letters are made without them.
#include "letters/LetterAssembly.h"
#include "rtf/RtfDocument.h"
#include "services/KError.h"
#include "support/ScriptedDialogs.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A minimal template: its first word PISMO is counted in the output, and its one marker is filled
// per addressee.
const QByteArray kLetter = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\pard "
                           "PISMO \\'abNAZWA\\'bb\\par}";
// The bytes of a literal, NULs included.
template <size_t N>
QByteArray Bytes(const char (&literal)[N]) {
    // N - 1 drops the literal's closing NUL but keeps any NUL inside it. Built from a plain char
    // pointer, a QByteArray would stop at the first NUL.
    return QByteArray(literal, qsizetype(N - 1));
}

const TWlasc kKowalski{"OF1", "Jan Kowalski", "ul. Polna 5¦00-950 Warszawa", "Właściciel"};
const TWlasc kNowak{"OF2", "Anna Nowak", "Zalesie 12", "Władający"};

class LetterInputs : public ::testing::Test {
protected:
    void SetUp() override { Write("Pismo.rtf", kLetter); }

    // Ends with a separator, since Write and the assembly append relative names to it.
    QString Library() const { return m_dir.filePath("Wzory/"); }

    void Write(const QString& relative, const QByteArray& bytes) const {
        const QString path = Library() + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Checks the byte count too, so a short write cannot pass as a bad template.
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The run's output; its warnings in warnings.
    QByteArray Generate(const QString& reference, const QString& attached,
                        QStringList& warnings) const {
        // The loader replaces the list with the same two owners for any parcel, so every
        // successful run makes two letters. The third member of the progress argument collects the
        // warnings.
        GenerateSettings settings;
        settings.DolaczajDokum = attached;
        const LetterAssembly assembly(Library(), settings, [](TWlascList& list, const QString&) {
            list = {kKowalski, kNowak};
        });
        const TDzialki parcels{{"Obręb 1", "12/3", "KW1", "P1", "D"}};
        return assembly.GenerateForTemplate(
            reference, parcels, {"GN.1", QDate(2024, 3, 5), QTime(8, 30)},
            {{}, {}, [&](const QString& warning) { warnings << warning; }});
    }

    QTemporaryDir m_dir;
};

struct AttachedCase {
    QString reference;
    QString reason; // a part of the warning
};

// The attached document is usually the legal instruction: letters without it go out, but the
// user must hear of it.
TEST_F(LetterInputs, AnAttachedDocumentThatCannotBeUsedIsLeftOutWithAWarning) {
    // The three written files give the empty, outside-library and non-RTF cases; "Brak.rtf" and
    // the Windows path are never written.
    Write("Pusty.rtf", "");
    Write("Archiwum.rtf", Bytes("PK\x03\x04\x14\x00\x06\x00"));
    Write("../poza.rtf", kLetter);
    std::vector<AttachedCase> cases = {
        {"Pusty.rtf", "Plik jest pusty."},
        {"Brak.rtf", "Nie ma takiego pliku w bibliotece wzorów"},
        {"..\\poza.rtf", "poza biblioteką wzorów"},
        {"C:\\Wzory\\Pouczenie.rtf", "poza biblioteką wzorów"},
        {"Archiwum.rtf", "nie jest plikiem RTF ani tekstowym"},
    };
    const SpecialFiles special(Library(), ".rtf");
    // The device is a link to /dev/null, which leads out of the library before it is a device.
    for (const SpecialFiles::File& file : special.Files())
        cases.push_back({file.name, QString::fromUtf8(file.kind) == u"device"
                                        ? QStringLiteral("poza biblioteką wzorów")
                                        : file.phrase});
    // A new scope for each case, so the log and dialog checks see only that run.
    for (const AttachedCase& c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        ScriptedDialogsScope scope;
        QStringList warnings;
        const QByteArray output = Generate("Pismo.rtf", c.reference, warnings);
        // Two page starts: both letters are made, and the attachment is dropped rather than
        // stopping the run.
        EXPECT_EQ(output.count("\\pagebb"), 2) << "both letters, without the attachment";
        EXPECT_EQ(RtfDocument::Parse(output).PlainText().count("PISMO"), 2);
        ASSERT_EQ(warnings.size(), 1);
        // The warning quotes the reference exactly as it was given, backslashes included.
        EXPECT_TRUE(warnings[0].startsWith("Uwaga: dołączany dokument „" + c.reference + "”"))
            << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].contains(c.reason)) << warnings[0].toStdString();
        // The log entry has to carry both the [UGR.DD.77] code and the reference.
        EXPECT_TRUE(scope.LogText().contains("[UGR.DD.77]")) << scope.LogText().toStdString();
        EXPECT_TRUE(scope.LogText().contains(c.reference));
        EXPECT_TRUE(scope.Scripted().shown.empty()) << "a warning, not an error dialog";
    }
}

// A usable attachment doubles the page starts from 2 to 4. Neither case may log any "UGR." code.
TEST_F(LetterInputs, AUsableAttachedDocumentOrNoneGivesNoWarning) {
    Write("Pouczenie.rtf", kLetter);
    for (const QString& attached : {QString(), QStringLiteral("Pouczenie.rtf")}) {
        ScriptedDialogsScope scope;
        QStringList warnings;
        const QByteArray output = Generate("Pismo.rtf", attached, warnings);
        EXPECT_EQ(output.count("\\pagebb"), attached.isEmpty() ? 2 : 4);
        EXPECT_TRUE(warnings.isEmpty());
        EXPECT_FALSE(scope.LogText().contains("UGR."));
    }
}

struct TemplateCase {
    const char* name;
    QByteArray bytes;
};

TEST_F(LetterInputs, ATemplateThatIsNeitherRtfNorTextIsRefused) {
    // Each case overwrites Zly.rtf and must be refused with a message naming the first offending
    // byte in hex.
    const TemplateCase cases[] = {
        {"zip archive (docx, odt)", Bytes("PK\x03\x04\x14\x00\x06\x00\x08\x00")},
        {"old Word document", Bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")},
        {"NUL inside text", Bytes("Pan \x00 «NAZWA»")},
        {"control character inside text", "Pan \x01 «NAZWA»"},
        {"UTF-16 text", Bytes("\xFF\xFEP\x00"
                              "a\x00n\x00")},
        {"PDF with binary data", Bytes("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n\x00\x01")},
        {"end-of-file mark not at the end", "Pan \x1A «NAZWA»"},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Zly.rtf", c.bytes);
        QStringList warnings;
        try {
            Generate("Zly.rtf", {}, warnings);
            ADD_FAILURE() << "refused";
        } catch (const KError& error) {
            EXPECT_TRUE(error.Message().startsWith(
                "Wzór pisma „Zly.rtf” nie jest plikiem RTF ani tekstowym (bajt 0x"))
                << error.Message().toStdString();
        }
    }
}

// Control bytes in RTF text would be copied into every letter; \bin data may hold any byte,
// and what follows the closing brace is never read.
TEST_F(LetterInputs, RtfWithControlBytesInItsTextIsRefused) {
    // Each case has a control byte outside a "\bin" run's own data: in plain text, after the
    // binary group closes, or after "\\\\bin2", which is an escaped backslash followed by text
    // rather than a binary run.
    const std::pair<const char*, QByteArray> cases[] = {
        {"NUL in the text", Bytes("{\\rtf1 PISMO\x00 «NAZWA}\\par}")},
        {"control byte after a binary picture", Bytes("{\\rtf1 {\\bin2 \x00\x01}\x02}")},
        {"escaped backslash before bin", Bytes("{\\rtf1 \\\\bin2 \x00\x01}")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Write("Zly.rtf", bytes);
        QStringList warnings;
        try {
            Generate("Zly.rtf", {}, warnings);
            ADD_FAILURE() << "refused";
        } catch (const KError& error) {
            EXPECT_TRUE(error.Message().startsWith(
                u"Wzór pisma „Zly.rtf” jest uszkodzonym plikiem RTF (bajt sterujący 0x"))
                << error.Message().toStdString();
        }
    }
}

// The refusal names the template as it is, whatever placeholder-like text its name holds.
TEST_F(LetterInputs, TheRefusalNamesATemplateWhoseNameHoldsAPercentSign) {
    // "Pan " is four bytes, so the NUL is reported at position 4. The exact-match check shows that
    // "%1" in the name is printed as it is and not replaced.
    Write("Zly %1.rtf", Bytes("Pan \x00"));
    QStringList warnings;
    try {
        Generate("Zly %1.rtf", {}, warnings);
        ADD_FAILURE() << "refused";
    } catch (const KError& error) {
        EXPECT_EQ(error.Message(), u"Wzór pisma „Zly %1.rtf” nie jest plikiem RTF ani tekstowym "
                                   u"(bajt 0x00 na pozycji 4). Zapisz wzór w formacie RTF.");
    }
}

TEST_F(LetterInputs, RtfWithBinaryDataAndTextWithLayoutCharactersMakeLetters) {
    // Binary data inside "\bin", tab and form feed, a byte order mark, a closing end-of-file mark,
    // and a NUL after the last brace are all accepted. Each case must make both letters without a
    // warning.
    const TemplateCase cases[] = {
        {"RTF with a binary picture",
         Bytes("{\\rtf1 PISMO {\\*\\blipuid {\\bin4 \x00\x01\x02\x03}} «NAZWA}\\par}")},
        {"Windows-1250 text with tab and form feed", "PISMO\t\xABNAZWA\xBB\r\n\f\xA3\xF3\x64\xBC"},
        {"UTF-8 text with a byte order mark", "\xEF\xBB\xBFPISMO «NAZWA»\n"},
        {"DOS text with its end-of-file mark", "PISMO \xABNAZWA\xBB\r\n\x1A"},
        {"RTF ended by a NUL, as writers in C leave it", Bytes("{\\rtf1 PISMO «NAZWA}\\par}\x00")},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogsScope scope;
        Write("Dobry.rtf", c.bytes);
        QStringList warnings;
        const QByteArray output = Generate("Dobry.rtf", {}, warnings);
        EXPECT_EQ(RtfDocument::Parse(output).PlainText().count("PISMO"), 2);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
}

TEST_F(LetterInputs, ATemplateWithoutTextMakesItsBlankLettersWithAWarning) {
    // No bytes, only blanks, or RTF with no text all still make the two letters, with one warning
    // and its log code.
    const TemplateCase cases[] = {
        {"no bytes", ""},
        {"white space", " \r\n\t\r\n"},
        {"RTF without text", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\par}"},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogsScope scope;
        Write("Pusty.rtf", c.bytes);
        QStringList warnings;
        const QByteArray output = Generate("Pusty.rtf", {}, warnings);
        EXPECT_EQ(output.count("\\pagebb"), 2);
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings[0], "Uwaga: wzór pisma „Pusty.rtf” nie zawiera tekstu, więc pisma z "
                               "niego będą pustymi stronami.");
        EXPECT_TRUE(scope.LogText().contains("[UGR.PW.58]"));
    }
}

TEST_F(LetterInputs, ATemplateThatIsNoRegularFileIsRefusedBeforeItIsOpened) {
    const SpecialFiles special(Library(), ".rtf");
    // Guards against an empty list, which would let the loop below pass without checking anything.
    ASSERT_FALSE(special.Files().empty());
    for (const SpecialFiles::File& file : special.Files()) {
        SCOPED_TRACE(file.kind);
        QStringList warnings;
        try {
            // The special file is used as the template here, not as the attachment, so it must
            // raise a KError instead of a warning.
            Generate(file.name, {}, warnings);
            ADD_FAILURE() << "refused";
        } catch (const KError& error) {
            // The device is a link to /dev/null: it leads out of the library first.
            const QString reason = QString::fromUtf8(file.kind) == u"device"
                                       ? QStringLiteral("dowiązaniem do pliku poza biblioteką")
                                       : file.phrase;
            EXPECT_TRUE(error.Message().contains(reason)) << error.Message().toStdString();
        }
    }
}

} // namespace
