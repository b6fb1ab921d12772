/*
 * Tests LetterAssembly on a template library kept in a temporary directory: a letter template in a
 * subfolder, an attached document and an empty file. Assembly() builds an assembly whose addressee
 * loader answers from fixed owners per parcel id, and fixes today's date. Each test generates RTF,
 * parses it back to plain text and splits it at each letter's first word, or counts "\pagebb" to
 * count the pages started. Together they cover how markers are filled, where attachments and the
 * blank letter go, how often the loader is asked, and which attachments and templates are left out
 * or refused.
 */
#include "letters/LetterAssembly.h"
#include "rtf/RtfDocument.h"
#include "services/KError.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The markers are spelled in several ways: hex escapes, Unicode escapes, a bold group splitting
// NAZWA, lower and mixed case, a trailing space inside the name, and an unknown FOO. The "|"
// separators let the expectations check each value in its place.
const QByteArray kTemplate =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Calibri;}}"
    "\\pard\\qr LIST \\'ab{\\b NA}ZWA\\'bb|\\'abAdres1\\'bb|\\'abADRES2\\'bb|"
    "\\u171?dzialki.w\\u187?|\\'abIDROBOTY\\'bb|\\'abNAZWA \\'bb|\\'abFOO\\'bb"
    "\\par \\'abMIEJSCOWOSC\\'bb \\'abDNIA\\'bb \\'abnazwa\\'bb \\'abNazwa\\'bb\\par}";
// Its first word tells attachments apart in the plain text, and its one marker shows that each
// attachment is filled for its own addressee.
const QByteArray kAttached = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\pard "
                             "ZA\\'a3\\'a5CZNIK \\'abNAZWA\\'bb\\par}";

// Kowalski's address has two lines. Nowak's has one, so his ADRES2 prints as dots.
const TWlasc kKowalski{"OF1", "Jan Kowalski", "ul. Polna 5¦00-950 Warszawa", "Właściciel"};
const TWlasc kNowak{"OF2", "Anna Nowak", "Zalesie 12", "Władający"};

class LetterAssemblyTest : public ::testing::Test {
protected:
    // The template sits in a subfolder, and the tests name it with a backslash,
    // "Podziały\\Zawiadomienie.rtf", which must resolve under the library.
    void SetUp() override {
        Write("Podziały/Zawiadomienie.rtf", kTemplate);
        Write("Załącznik.rtf", kAttached);
        Write("Pusty.rtf", "");
    }

    // Creates any missing parent folders. A relative path such as "../poza.rtf" puts the file
    // outside the library.
    void Write(const QString& relative, const QByteArray& bytes) {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The loader gives parcel P1 both Kowalski and Nowak and any other id only Kowalski. It
    // appends just owners not yet listed, so for m_parcels the letters go to Kowalski, then Nowak.
    LetterAssembly Assembly(GenerateSettings settings = {}) const {
        LetterAssembly assembly(
            m_dir.path() + "/", settings, [](TWlascList& list, const QString& id) {
                const TWlascList owners =
                    id == "P1" ? TWlascList{kKowalski, kNowak} : TWlascList{kKowalski};
                for (const TWlasc& owner : owners)
                    if (!list.contains(owner))
                        list.append(owner);
            });
        assembly.SetToday(QDate(2026, 12, 13));
        return assembly;
    }

    // The text of each letter (letters are told apart by their first word).
    static QStringList Letters(const QByteArray& output, const QString& firstWord) {
        const QString text = RtfDocument::Parse(output).PlainText();
        QStringList letters = text.split(firstWord);
        letters.removeFirst();
        return letters;
    }

    QTemporaryDir m_dir;
    // P1 is divided and has land register number KW1; P2 is a neighbour without one.
    const TDzialki m_parcels{{"Obręb 1", "12/3", "KW1", "P1", "D"},
                             {"Obręb 1", "45", "", "P2", "S"}};
    // The empty work id makes «IDROBOTY» print as dots.
    const WorkParameters m_work{"", QDate(2024, 3, 5), QTime(8, 30)};
};

TEST_F(LetterAssemblyTest, OneLetterPerAddresseeWithEveryMarkerFilled) {
    std::vector<int> reports;
    // The count callback's value is stored negated so it can be told from the position reports:
    // {-2, 1, 2} means two letters announced, then positions 1 and 2.
    const LetterProgress progress{[&](int count) { reports.push_back(-count); },
                                  [&](int position) { reports.push_back(position); }};
    const QByteArray output =
        Assembly().GenerateForTemplate("Podziały\\Zawiadomienie.rtf", m_parcels, m_work, progress);
    EXPECT_EQ(reports, std::vector<int>({-2, 1, 2}));
    const QStringList letters = Letters(output, "LIST ");
    ASSERT_EQ(letters.size(), 2);
    // Traced: NAZWA split by bold, "Adres1" and "dzialki.w" are filled. The empty IDROBOTY gives
    // dots. «NAZWA » with its blank and the unknown «FOO» are left as they are.
    EXPECT_TRUE(letters[0].startsWith("Jan Kowalski|ul. Polna 5|00-950 Warszawa|12/3, 45|"
                                      "..................|«NAZWA »|«FOO»"))
        << letters[0].toStdString();
    // The lower- and mixed-case «nazwa» and «Nazwa» are both filled with the name.
    EXPECT_TRUE(letters[0].contains("MIEJSCOWOŚĆ 13.12.2026 Jan Kowalski Jan Kowalski"));
    EXPECT_TRUE(letters[1].startsWith("Anna Nowak|Zalesie 12|..................|12/3|"))
        << letters[1].toStdString();
    // Two letters give two page starts: the first letter starts a page too.
    EXPECT_EQ(output.count("\\pagebb"), 2) << "every letter, the first included, starts a page";
    EXPECT_TRUE(RtfDocument::Parse(output).Problems().isEmpty());
}

TEST_F(LetterAssemblyTest, AttachedDocumentFollowsEachLetterAndTheBlankLetterComesLast) {
    GenerateSettings settings;
    settings.DolaczajDokum = "Załącznik.rtf";
    settings.DodajPustyDokum = true;
    settings.Miejscowosc = "Zgierz «NAZWA» «MIEJSCOWOSC»";
    int count = 0;
    const QByteArray output = Assembly(settings).GenerateForTemplate(
        "Podziały\\Zawiadomienie.rtf", m_parcels, m_work, {[&](int n) { count = n; }, {}});
    // With DodajPustyDokum the count is 3: two addressees plus the blank letter.
    EXPECT_EQ(count, 3);
    const QString text = RtfDocument::Parse(output).PlainText();
    const QStringList order = {"LIST Jan Kowalski",       "ZAŁĄCZNIK Jan Kowalski",
                               "LIST Anna Nowak",         "ZAŁĄCZNIK Anna Nowak",
                               "LIST ..................", "ZAŁĄCZNIK .................."};
    // Each part must come after the one before. indexOf returns -1 when a part is missing, which
    // fails EXPECT_GE; the next search starts one past the last match.
    qsizetype from = 0;
    for (const QString& part : order) {
        const qsizetype at = text.indexOf(part, from);
        EXPECT_GE(at, from) << part.toStdString() << " in order";
        from = at + 1;
    }
    // Six page starts: three letters, each followed by its attachment.
    EXPECT_EQ(output.count("\\pagebb"), 6);
    EXPECT_TRUE(text.contains("Zgierz Jan Kowalski «MIEJSCOWOSC»"))
        << "a later field's marker in a value is filled, the value's own marker stays";
    const QString blankLetter = Letters(output, "LIST ").last();
    EXPECT_TRUE(blankLetter.startsWith("..................|..................|..................|"
                                       "..................|"))
        << blankLetter.toStdString();
}

TEST_F(LetterAssemblyTest, EachParcelIsAskedForOnceAndTheAttachedDocumentPrintsTheSameParcels) {
    // The attachment prints DZIALKI.W, so the test can compare it with the letter's own parcel
    // list.
    Write("Wykaz.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard "
                       "WYKAZ \\'abNAZWA\\'bb: \\'abDZIALKI.W\\'bb|\\par}");
    const TWlasc zielinski{"OF3", "Ewa Zielińska", "Leśna 1", "Właściciel"};
    // Kowalski on the first and the last parcel, Nowak on the second and the third.
    const QHash<QString, TWlascList> owners{{"P1", {kKowalski}},
                                            {"P2", {kNowak, zielinski}},
                                            {"P3", {zielinski, kNowak}},
                                            {"P4", {kNowak, kKowalski}}};
    // Counts how often the loader is asked about each parcel id.
    QHash<QString, int> asked;
    GenerateSettings settings;
    settings.DolaczajDokum = "Wykaz.rtf";
    settings.DodajPustyDokum = true;
    // Owners are added by Id, so the letters come in the order addressees first appear across P1
    // to P4: Kowalski, Nowak, Zielińska.
    LetterAssembly assembly(m_dir.path() + "/", settings, [&](TWlascList& list, const QString& id) {
        ++asked[id];
        for (const TWlasc& owner : owners.value(id))
            if (!list.ContainsId(owner.Id))
                list.append(owner);
    });
    const TDzialki parcels{{"O", "1", "", "P1", "D"},
                           {"O", "2", "", "P2", "S"},
                           {"O", "3", "", "P3", "S"},
                           {"O", "4", "", "P4", "S"}};
    const QByteArray output =
        assembly.GenerateForTemplate("Podziały\\Zawiadomienie.rtf", parcels, m_work);
    // Four letters and four attachments, yet each parcel is asked about once: owners loaded once
    // are reused for every letter and attachment.
    EXPECT_EQ(asked, (QHash<QString, int>{{"P1", 1}, {"P2", 1}, {"P3", 1}, {"P4", 1}}))
        << "four letters and their attachments, one question per parcel";
    const QStringList letters = Letters(output, "LIST ");
    const QStringList attachments = Letters(output, "WYKAZ ");
    // Nowak is on P2, P3 and P4, and Zielińska on P2 and P3. In the blank letter DZIALKI.W prints
    // as dots and is followed by the empty IDROBOTY's dots.
    const QStringList expected[] = {{"Jan Kowalski|", "1, 4|", "Jan Kowalski: 1, 4|"},
                                    {"Anna Nowak|", "2, 3, 4|", "Anna Nowak: 2, 3, 4|"},
                                    {"Ewa Zielińska|", "2, 3|", "Ewa Zielińska: 2, 3|"},
                                    {"..................|",
                                     "..................|..................|",
                                     "..................: ..................|"}};
    ASSERT_EQ(letters.size(), 4);
    ASSERT_EQ(attachments.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QStringList& parts = expected[i];
        EXPECT_TRUE(letters[i].startsWith(parts[0])) << letters[i].toStdString();
        EXPECT_TRUE(letters[i].contains(u'|' + parts[1])) << letters[i].toStdString();
        EXPECT_TRUE(attachments[i].startsWith(parts[2])) << attachments[i].toStdString();
    }
}

TEST_F(LetterAssemblyTest, AnEmptyOrMissingAttachmentIsLeftOutAndNoAddresseesMakeNoLetter) {
    // An empty file, a missing file and a path outside the library all give only the two letters'
    // page starts: the attachment is dropped, and the run goes on.
    for (const char* attachment : {"Pusty.rtf", "Brak.rtf", "..\\poza.rtf"}) {
        GenerateSettings settings;
        settings.DolaczajDokum = attachment;
        const QByteArray output = Assembly(settings).GenerateForTemplate(
            "Podziały\\Zawiadomienie.rtf", m_parcels, m_work);
        EXPECT_EQ(output.count("\\pagebb"), 2) << attachment;
    }
    // With no parcels there are no addressees: the output is still an RTF document, but without
    // any text.
    const QByteArray empty =
        Assembly().GenerateForTemplate("Podziały\\Zawiadomienie.rtf", {}, m_work);
    EXPECT_TRUE(empty.startsWith("{\\rtf"));
    EXPECT_EQ(RtfDocument::Parse(empty).PlainText().trimmed(), "");
}

TEST_F(LetterAssemblyTest, RefusesTemplatesOutsideTheLibraryAndMissingOnes) {
    // The file really exists just outside the library, so "..\\poza.rtf" is refused for where it
    // points, not because it is missing.
    Write("../poza.rtf", kTemplate);
    // Neither a Windows absolute path nor a Unix one may reach outside the library, and each
    // refusal must carry a message.
    for (const char* reference : {"..\\poza.rtf", "Brak.rtf", "C:\\Wzory\\a.rtf", "/etc/passwd"}) {
        try {
            Assembly().GenerateForTemplate(reference, m_parcels, m_work);
            ADD_FAILURE() << reference << " must be refused";
        } catch (const KError& error) {
            EXPECT_FALSE(error.Message().isEmpty());
        }
    }
}

} // namespace
