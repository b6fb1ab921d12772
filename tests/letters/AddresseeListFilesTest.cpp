// The addressee list as the surveyor opens it: the CSV file read by Python's csv module (as a
// spreadsheet reads it: ";" between fields, quoted fields over several lines), the posting book
// printed by LibreOffice Writer.
#include "letters/AddresseeList.h"
#include "letters/AddresseeListCsv.h"
#include "letters/AddresseeListFile.h"
#include "letters/PostingBookRtf.h"
#include "services/FileIO.h"
#include "services/KError.h"
#include "support/LibreOffice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The template reference, with a backslash between folder and file, and the caption that rows
// carry for it, with » in place of the backslash.
const QString kReference = QStringLiteral("Podziały\\Zawiadomienie o ustaleniu granic.rtf");
const QString kCaption = QStringLiteral("Podziały » Zawiadomienie o ustaleniu granic.rtf");

// Addressees that a careless file writer or reader would get wrong, each owner of one parcel.
const TWlascList kTricky{
    {"A1", "Kowalski; Jan", "ul. Długa 5; lok. 2¦95-100 Zgierz", "Właściciel"},
    {"A2", "Spółdzielnia \"Łąka\"", "Zalesie 12¦Zgierz", "Właściciel"}, // no postal code
    {"A3", "Zakład Energetyczny\nOddział Łódź", "Piotrkowska 1¦90-001 Łódź", "Władający"},
    {"A4", "Źdźbło Żaneta Ćma Śnieg Ńo Ąę Óó", "Bąkowiec 22", "Właściciel"}, // one line
    {"A5", "=HYPERLINK(\"http://example.invalid\")", "", "Właściciel"},      // no address
    {"A6", "\"Cudzysłów\" na początku", "Rynek 1¦99-100 Łęczyca", "Gospodarz"},
};

// Every addressee owns the parcel of its number: A1 owns 1, A2 owns 2 ...
AddresseeList TrickyList() {
    // Parcel number i + 1 carries kTricky[i].Id; for example, parcel "3" is looked up as "A3". The
    // loader appends a matching owner only if the list does not already hold its Id.
    TDzialki parcels;
    for (qsizetype i = 0; i < kTricky.size(); ++i)
        parcels.append({"Obręb", QString::number(i + 1), "", kTricky.at(i).Id, "D"});
    const TemplateParcels run(parcels, [](TWlascList& list, const QString& id) {
        for (const TWlasc& owner : kTricky)
            if (owner.Id == id && !list.ContainsId(id))
                list.append(owner);
    });
    AddresseeList list;
    list.SetIdRoboty(QStringLiteral("GK.6640.15.2026"));
    list.AppendRun(run, kReference);
    return list;
}

// The rows of a CSV file as Python's csv module reads them; empty (with a failure) when the
// script did not run.
QList<QStringList> ReadWithPython(const QString& python, const QString& path) {
    // utf-8-sig drops the byte order mark, and newline='' lets the csv module keep line breaks
    // inside quoted fields. The rows are printed to stdout as a JSON array of arrays.
    const QString script =
        QStringLiteral("import csv, json, sys\n"
                       "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                       "    json.dump(list(csv.reader(f, delimiter=';')), sys.stdout)\n");
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script, path});
    // A run longer than 30 s or a non-zero exit adds a non-fatal failure and returns no rows, so
    // the caller's comparison fails as well.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "python3 failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    QList<QStringList> rows;
    // Output that is not a JSON array yields no rows.
    for (const QJsonValue& row : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields.append(field.toString());
        rows.append(fields);
    }
    return rows;
}

TEST(AddresseeListCsvTest, ASpreadsheetReaderGetsEveryFieldBack) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The test is skipped rather than failed when python3 is not on the path.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not found; scripts/deps.sh installs it";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.csv"));
    AddresseeListFile::Write(path, TrickyList());
    const QByteArray bytes = FileIO::ReadAll(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFLp.;Adresat;")) << "UTF-8 with a byte order mark";
    // The file ends with ";\r\n" because the last column of the last row is empty.
    EXPECT_TRUE(bytes.endsWith(";\r\n")) << "the registered-mail number is empty";

    // Each address is split at ¦: the part before it becomes Adres, and the part after gives the
    // postal code and town. A2 has no code, so only the town is filled; A4 has one line, so both
    // are empty. A5 starts with "=", so an apostrophe is put before it.
    const QList<QStringList> expected{
        {"Lp.", "Adresat", "Adres", "Kod pocztowy", "Miejscowość", "Działki", "Wzór pisma",
         "Numer nadawczy"},
        {"1", "Kowalski; Jan", "ul. Długa 5; lok. 2", "95-100", "Zgierz", "1", kCaption, ""},
        {"2", "Spółdzielnia \"Łąka\"", "Zalesie 12", "", "Zgierz", "2", kCaption, ""},
        {"3", "Zakład Energetyczny\nOddział Łódź", "Piotrkowska 1", "90-001", "Łódź", "3", kCaption,
         ""},
        {"4", "Źdźbło Żaneta Ćma Śnieg Ńo Ąę Óó", "Bąkowiec 22", "", "", "4", kCaption, ""},
        // A formula from the register is text in the spreadsheet.
        {"5", "'=HYPERLINK(\"http://example.invalid\")", "", "", "", "5", kCaption, ""},
        {"6", "\"Cudzysłów\" na początku", "Rynek 1", "99-100", "Łęczyca", "6", kCaption, ""},
    };
    EXPECT_EQ(ReadWithPython(python, path), expected);
}

TEST(AddresseeListCsvTest, FieldsAreQuotedOnlyWhereNeeded) {
    // A field is quoted when it holds ";", a double quote, CR or LF, with inner quotes doubled. A
    // leading "+", "-", "@" or "=" gets an apostrophe. "=1;2" needs both, and the apostrophe sits
    // inside the quotes. "=" elsewhere changes nothing.
    const std::pair<QString, QString> cases[] = {
        {"Jan Kowalski", "Jan Kowalski"},
        {"", ""},
        {"a;b", "\"a;b\""},
        {"a\"b", "\"a\"\"b\""},
        {"a\r\nb", "\"a\r\nb\""},
        {"a\nb", "\"a\nb\""},
        {"+48 42 716", "'+48 42 716"},
        {"-1", "'-1"},
        {"@SUMA", "'@SUMA"},
        {"=1;2", "\"'=1;2\""},
        {"a=b", "a=b"},
        {"3/1, 3/3", "3/1, 3/3"},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(AddresseeListCsv::Field(text), field) << text.toStdString();
}

TEST(AddresseeListFileTest, TheExtensionChoosesTheFormAndAnyOtherWritesNothing) {
    QTemporaryDir dir;
    const AddresseeList list = TrickyList();
    // The extension is matched regardless of case, and the bytes written must equal those of the
    // chosen form.
    const std::pair<QString, QByteArray> written[] = {
        {"lista.csv", AddresseeListCsv::ToBytes(list)},
        {"LISTA.CSV", AddresseeListCsv::ToBytes(list)},
        {"ksiazka.rtf", PostingBookRtf::ToBytes(list)},
        {"Książka.Rtf", PostingBookRtf::ToBytes(list)},
    };
    for (const auto& [name, bytes] : written) {
        AddresseeListFile::Write(dir.filePath(name), list);
        EXPECT_EQ(FileIO::ReadAll(dir.filePath(name)), bytes) << name.toStdString();
    }
    // Only the last suffix counts, so "lista.csv.bak" is refused. A refused name throws KError,
    // creates no file and has a non-empty reason.
    for (const QString name : {"lista.txt", "lista", "lista.csv.bak"}) {
        const QString path = dir.filePath(name);
        EXPECT_THROW(AddresseeListFile::Write(path, list), KError) << name.toStdString();
        EXPECT_FALSE(QFile::exists(path)) << name.toStdString();
        EXPECT_FALSE(AddresseeListFile::UnknownFormReason(path).isEmpty());
    }
    // The ".rtf" of the reference is dropped, and the backslash and blanks become underscores. "/"
    // is removed from the job number ("GN.6640.12/2024" gives "GN.6640.122024"), and "_adresaci"
    // is appended.
    EXPECT_EQ(AddresseeListFile::ProposedFileName(kReference, "GN.6640.12/2024"),
              "Podziały_Zawiadomienie_o_ustaleniu_granic_GN.6640.122024_adresaci");
}

// Values that could end or open an RTF group or change the font go in as text.
TEST(PostingBookRtfTest, ValuesAreTextAndPolishLettersUnicodeWithTheirCodePageByte) {
    TDzialki parcels{{"O", "1", "", "X", "D"}};
    const TemplateParcels run(parcels, [](TWlascList& list, const QString&) {
        list.append({"X", "Ala}{\\b ż", "Łąkowa 1¦95-100 Zgierz", "Właściciel"});
    });
    AddresseeList list;
    list.AppendRun(run, "Pismo.rtf");
    const QByteArray rtf = PostingBookRtf::ToBytes(list);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    // 16838 by 11906 twips is 297 by 210 mm.
    EXPECT_TRUE(rtf.contains("\\paperw16838\\paperh11906")) << "A4";
    EXPECT_TRUE(rtf.contains("\\landscape"));
    EXPECT_TRUE(rtf.contains("Ala\\}\\{\\\\b \\u380\\'bf")) << rtf.toStdString();
    // Ł (321, \'a3) and ą (261, \'b9) take the same form, and the ¦ between the two address lines
    // becomes \line.
    EXPECT_TRUE(rtf.contains("\\u321\\'a3\\u261\\'b9kowa 1\\line 95-100 Zgierz"));
    EXPECT_EQ(rtf.count("\\row"), 3) << "the captions in both page headers and the one row";
    for (const char byte : rtf)
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << "plain ASCII, every other as \\uN";
}

// A list long enough for several pages, printed: every row once, in order, the header on
// every page, the page A4 landscape.
TEST(PostingBookRtfTest, LibreOfficePrintsEveryRowAndTheHeaderOnEveryPage) {
    KL_REQUIRE_LIBREOFFICE();
    QTemporaryDir dir;
    LibreOffice::KeepFilesWhenAsked(dir);
    constexpr int kCount = 45;
    TDzialki parcels;
    TWlascList owners;
    for (int i = 1; i <= kCount; ++i) {
        const QString id = QStringLiteral("P%1").arg(i);
        parcels.append({"O", QString::number(i), "", id, "S"});
        // Addressees reuse kTricky in turn; i = 7 gives (7 - 1) % 6 = 0, so the name is
        // "Adresat007 " followed by kTricky[0].Nazwa. The padded number keeps each of the 45 names
        // distinct.
        const TWlasc& tricky = kTricky.at((i - 1) % kTricky.size());
        owners.append({id, QStringLiteral("Adresat%1 ").arg(i, 3, 10, QChar(u'0')) + tricky.Nazwa,
                       tricky.Adres, tricky.Typ});
    }
    // Unlike TrickyList, this loader appends every owner with the Id and does no ContainsId check.
    const TemplateParcels run(parcels, [&owners](TWlascList& list, const QString& id) {
        for (const TWlasc& owner : owners)
            if (owner.Id == id)
                list.append(owner);
    });
    AddresseeList list;
    list.SetIdRoboty(QStringLiteral("GK.6640.15.2026"));
    list.AppendRun(run, kReference);
    const QString path = dir.filePath(QStringLiteral("ksiazka.rtf"));
    AddresseeListFile::Write(path, list);

    const QList<LibreOffice::Result> pdf = LibreOffice::ConvertToPdf({path}, dir.path());
    ASSERT_TRUE(pdf.first().Ok()) << pdf.first().error.toStdString();
    const QStringList pages = LibreOffice::PdfPageTexts(pdf.first().output);
    ASSERT_GE(pages.size(), 2) << "45 rows of at least 1 cm do not fit on one page";
    const QStringList words = LibreOffice::PdfPageWords(pdf.first().output);
    ASSERT_EQ(words.size(), pages.size());
    // The first line of each page's words is its size in points; 841.9 by 595.3 is A4 landscape.
    for (const QString& page : words)
        EXPECT_TRUE(page.startsWith(QStringLiteral("841.9x595.3\n"))) << "A4 landscape";

    // Texts are compared with blanks removed, so line wrapping in the PDF text does not affect the
    // matches.
    const QString header = LibreOffice::WithoutBlanks(
        QStringLiteral("Adresat (imię i nazwisko lub nazwa) Dokładne miejsce doręczenia"));
    QString all;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString page = LibreOffice::WithoutBlanks(pages[i]);
        EXPECT_TRUE(page.contains(header)) << "the header on page " << i + 1;
        EXPECT_TRUE(page.contains(LibreOffice::WithoutBlanks(QStringLiteral("Numer nadawczy"))));
        EXPECT_TRUE(page.contains(
            QStringLiteral("Książkanadawcza–strona%1z%2").arg(i + 1).arg(pages.size())))
            << "the footer of page " << i + 1;
        all += page;
    }
    EXPECT_TRUE(all.contains(QStringLiteral("Nrroboty:GK.6640.15.2026")));
    EXPECT_TRUE(
        all.contains(LibreOffice::WithoutBlanks(QStringLiteral("Wzór pisma: ") + kCaption)));
    EXPECT_TRUE(all.contains(QStringLiteral("Liczbaprzesyłek:45")));
    // Each row's name is searched from just after the previous row's name, so the rows must appear
    // in list order and each name exactly once. The address must begin within four characters
    // after the end of the name.
    qsizetype from = 0;
    for (const AddresseeRow& row : list.Rows()) {
        SCOPED_TRACE(row.Nazwa.toStdString());
        const QString name = LibreOffice::WithoutBlanks(row.Nazwa);
        const qsizetype at = all.indexOf(name, from);
        ASSERT_GE(at, 0) << "printed, after the row before it";
        EXPECT_EQ(all.count(name), 1);
        const QString place = LibreOffice::WithoutBlanks(row.Adres1 + row.Adres2);
        EXPECT_TRUE(all.mid(at, name.size() + place.size() + 4).contains(place));
        from = at + name.size();
    }
}

} // namespace
