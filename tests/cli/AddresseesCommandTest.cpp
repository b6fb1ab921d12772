// kartolist-cli addressees, run as a user runs it: the demo project's list set beside its
// letters, and the failures that must write nothing.
#include "rtf/RtfDocument.h"
#include "services/FileIO.h"
#include "services/IniFile.h"
#include "support/TestPaths.h"
#include "support/core/ProjectFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// status stays -1 unless a finished process sets it.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

class AddresseesCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The command line program's path comes from KARTOLIST_CLI; without an executable there,
        // every test here is skipped.
        m_cli = qEnvironmentVariable("KARTOLIST_CLI");
        if (m_cli.isEmpty() || !QFileInfo(m_cli).isExecutable())
            GTEST_SKIP() << "kartolist-cli not built (KARTOLIST_CLI not set)";
        ASSERT_TRUE(m_project.IsValid());
        ASSERT_TRUE(m_out.isValid());
    }

    // KARTOLIST_HOME is the fixture's settings folder, for this process and its children.
    CliRun Run(const QStringList& args) const {
        QProcess process;
        // Running in the temporary output folder means any file the program writes by a relative
        // name lands where the "writes nothing" check looks.
        process.setWorkingDirectory(m_out.path());
        process.start(m_cli, args);
        // The limit is two minutes; on a timeout the test fails, but the exit code and output are
        // still read.
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString Out(const QString& name) const { return m_out.filePath(name); }

    ProjectFixture m_project;
    QTemporaryDir m_out;
    QString m_cli;
};

// One letter as it prints its addressee: name, the two address lines, «DZIALKI.W».
struct PrintedAddressee {
    QString nazwa, adres1, adres2, dzialki;
    // The defaulted equality compares all four fields, so whole lists of addressees can be
    // compared with EXPECT_EQ.
    friend bool operator==(const PrintedAddressee&, const PrintedAddressee&) = default;
};

// Google Test finds this PrintTo and prints a mismatching addressee as its fields joined by " | ".
void PrintTo(const PrintedAddressee& a, std::ostream* os) {
    *os << (QStringList{a.nazwa, a.adres1, a.adres2, a.dzialki}.join(" | ")).toStdString();
}

// The addressees of the demo's letters in their order, read from the letters' own text.
QList<PrintedAddressee> LettersAddressees(const QByteArray& letters) {
    const QString text = RtfDocument::FromTemplateBytes(letters).PlainText();
    // After the "Nr roboty:" line, the three lines are captured as name and address, then
    // "ZAWIADOMIENIE", one skipped line, and the parcels up to the final full stop. Being static,
    // the pattern is compiled once.
    static const QRegularExpression block(QStringLiteral(
        "Nr roboty: [^\\n]*\\n([^\\n]*)\\n([^\\n]*)\\n([^\\n]*)\\nZAWIADOMIENIE\\n"
        "(?:[^\\n]*\\n){1}[^\\n]*właściciela lub władającego działki nr ([^\\n]*)\\.\\n"));
    QList<PrintedAddressee> printed;
    for (const QRegularExpressionMatch& match : block.globalMatch(text))
        printed.append(
            {match.captured(1), match.captured(2), match.captured(3), match.captured(4)});
    return printed;
}

// The rows of a CSV file without quoted fields (asserted): the demo's data has none.
QList<QStringList> CsvRows(const QByteArray& bytes) {
    // The file must start with the UTF-8 byte order mark; mid(3) drops it before decoding.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.contains('"'));
    QList<QStringList> rows;
    // Rows end in CRLF and fields are split on semicolons; the empty piece after the last CRLF is
    // skipped.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    for (const QString& line : lines)
        if (!line.isEmpty())
            rows.append(line.split(u';'));
    return rows;
}

TEST_F(AddresseesCommand, TheDemoListNamesTheLettersAddresseesInTheirOrder) {
    ASSERT_TRUE(m_project.CopyDemoSettings()); // the attached document and the empty one on
    const QString project = m_project.WriteDemoProject();
    // The letters are generated first; their text is the reference the lists are checked against.
    const CliRun letters = Run({"generate", project, "-o", Out("Pisma.rtf")});
    ASSERT_EQ(letters.status, 0) << letters.err.toStdString();
    const CliRun csv = Run({"addressees", project, "-o", Out("lista.csv")});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    // Nothing goes to standard output; the letter count is reported on standard error.
    EXPECT_EQ(csv.out, QString());
    EXPECT_TRUE(csv.err.contains("(pisma: 8)")) << csv.err.toStdString();

    QList<PrintedAddressee> printed = LettersAddressees(FileIO::ReadAll(Out("Pisma.rtf")));
    ASSERT_EQ(printed.size(), 9) << "eight addressees and the empty document";
    const QString dots(18, u'.');
    // The empty document prints 18 dots in every field; it is taken off so that only the eight
    // real addressees remain to compare.
    EXPECT_EQ(printed.takeLast(), (PrintedAddressee{dots, dots, dots, dots}));

    const QList<QStringList> rows = CsvRows(FileIO::ReadAll(Out("lista.csv")));
    // One header row and eight addressees.
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows.first(), (QStringList{"Lp.", "Adresat", "Adres", "Kod pocztowy", "Miejscowość",
                                         "Działki", "Wzór pisma", "Numer nadawczy"}));
    QList<PrintedAddressee> listed;
    // The loop starts at 1 to skip the header, so the number in "Lp." equals the row index.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList& row = rows[i];
        ASSERT_EQ(row.size(), 8);
        EXPECT_EQ(row[0], QString::number(i));
        EXPECT_EQ(row[6], u"Podziały » Zawiadomienie o ustaleniu granic.rtf");
        EXPECT_EQ(row[7], QString());
        EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d\\d$").match(row[3]).hasMatch())
            << row[3].toStdString();
        // The postal code and town are joined with a space to rebuild the letter's second address
        // line.
        listed.append({row[1], row[2], row[3] + u' ' + row[4], row[5]});
    }
    EXPECT_EQ(listed, printed);

    // The upper-case extension still gives the RTF book, which is read back here as RTF.
    const CliRun rtf = Run({"addressees", project, "-o", Out("ksiazka.RTF")});
    ASSERT_EQ(rtf.status, 0) << rtf.err.toStdString();
    const QString book =
        RtfDocument::FromTemplateBytes(FileIO::ReadAll(Out("ksiazka.RTF"))).PlainText();
    // from moves forward after each hit, so every addressee must appear after the one before, in
    // the letters' order.
    qsizetype from = 0;
    for (const PrintedAddressee& addressee : std::as_const(printed)) {
        // The book's cells, as its text has them: tab after tab, the address on two lines.
        from = book.indexOf(u'\t' + addressee.nazwa + u'\t' + addressee.adres1 + u'\n' +
                                addressee.adres2 + u'\t',
                            from);
        ASSERT_GE(from, 0) << addressee.nazwa.toStdString() << " in the order of the letters";
    }
}

TEST_F(AddresseesCommand, FailuresExitWithTheirStatusAndWriteNothing) {
    ASSERT_TRUE(
        TestPaths::CopyFolder(TestPaths::Data() + "cli/Wzory", m_project.TemplatesFolder()));
    // An attached document is set, so the run can be checked against overwriting it.
    m_project.WriteSetting("TForm_GenerujRTF", "DolaczajDokum", "Dodatek.rtf");
    const QString gml = TestPaths::Data() + "cli/male.gml";
    // The good project has one parcel; the remarks project adds a parcel number the GML file
    // lacks; the empty project has no parcels.
    const QString good = m_project.WriteProject("dobry.ktl", gml, {{"IdRoboty", "GN.1"}},
                                                {{"D1", "101501_1.0001.10/1¦¦Pismo.rtf"}});
    const QString remarks = m_project.WriteProject(
        "uwagi.ktl", gml, {},
        {{"D1", "101501_1.0001.10/1¦¦Pismo.rtf"}, {"D2", "101501_1.0001.99¦¦Pismo.rtf"}});
    const QString empty = m_project.WriteProject("pusty.ktl", gml, {}, {});
    const QString attached = m_project.TemplatesFolder() + "Dodatek.rtf";
    const QString pismo = m_project.TemplatesFolder() + "Pismo.rtf";
    struct Case {
        const char* name;
        QStringList args;
        int status;
        QString expectedOut;
        QString expectedErr;
    };
    // Usage errors end with status 1, refusals with status 2; only the remarks case prints to
    // standard output, the remark line with its tab-separated fields.
    const QList<Case> cases = {
        {"no output", {good}, 1, {}, "Użycie:"},
        {"no project", {"-o", Out("a.csv")}, 1, {}, "Użycie:"},
        {"unknown option", {good, "-o", Out("a.csv"), "--pusty"}, 1, {}, "Użycie:"},
        {"option without value", {good, "-o"}, 1, {}, "Użycie:"},
        {"missing project", {Out("brak.ktl"), "-o", Out("a.csv")}, 2, {}, "Nie znaleziono"},
        {"unknown form", {good, "-o", Out("a.xlsx")}, 2, {}, "rozszerzenia nazwy"},
        {"over a template", {good, "-o", pismo}, 2, {}, "wzór pisma tego generowania"},
        {"over the attached document", {good, "-o", attached}, 2, {}, "dokument dołączany"},
        {"template not in use",
         {good, "-o", Out("a.csv"), "--template", "Sąsiedzi\\Wezwanie 2.rtf"},
         2,
         {},
         "Żadna działka projektu nie ma wzoru pisma „Sąsiedzi\\Wezwanie 2.rtf”"},
        {"remarks",
         {remarks, "-o", Out("a.csv")},
         2,
         "2\t101501_1.0001.99\tNie znaleziono działki '101501_1.0001.99'.\n",
         "Nie można sporządzić listy adresatów: "},
        {"empty parcel list",
         {empty, "-o", Out("a.csv")},
         2,
         {},
         "Nie można sporządzić listy adresatów: "},
    };
    // Both files are read before the runs, so they can be checked as unchanged after every case.
    const QByteArray pismoBytes = FileIO::ReadAll(pismo);
    const QByteArray attachedBytes = FileIO::ReadAll(attached);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Run(QStringList{"addressees"} + c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_EQ(run.out, c.expectedOut);
        EXPECT_TRUE(run.err.contains(c.expectedErr)) << run.err.toStdString();
        // Each case must leave the output folder without any file, a partial or temporary one
        // included.
        EXPECT_EQ(QDir(m_out.path()).entryList(QDir::Files), QStringList());
    }
    EXPECT_EQ(FileIO::ReadAll(pismo), pismoBytes);
    EXPECT_EQ(FileIO::ReadAll(attached), attachedBytes);

    // The same project with a proper output writes it.
    EXPECT_EQ(Run({"addressees", good, "-o", Out("a.csv")}).status, 0);
    EXPECT_TRUE(QFile::exists(Out("a.csv")));
}

} // namespace
