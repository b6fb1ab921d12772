// kartolist-cli generate, run as a user runs it: a project file, a settings folder of its own
// (KARTOLIST_HOME) with the templates of tests/data/cli/Wzory, and the tiny register male.gml.
#include "rtf/RtfDocument.h"
#include "services/IniFile.h"
#include "support/TestPaths.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Template names are given as the project file stores them, relative to the Wzory folder with
// backslash separators; kWezwanie sits in a subfolder and has a space, and both turn into
// underscores in the proposed output name "Sąsiedzi_Wezwanie_2_GN.6640.12026.rtf".
const QString kPismo = QStringLiteral("Pismo.rtf");
const QString kWezwanie = QStringLiteral("Sąsiedzi\\Wezwanie 2.rtf");
const QString kParcel10 = QStringLiteral("101501_1.0001.10/1"); // Jan Kowalski, Anna Nowak
const QString kParcel11 = QStringLiteral("101501_1.0001.11");   // Jan Kowalski

// One row of the project's "Dzialki" section: key is the INI key, and WriteProject stores id and
// wzor as one value joined by "¦¦", with the field between the separators left empty.
struct Entry {
    QString key; // "D1", "S2" ...
    QString id;
    QString wzor;
};

// status stays -1 only until Run fills it with the process's exit code.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

class GenerateCommand : public ::testing::Test {
protected:
    // Skips every test of the fixture when KARTOLIST_CLI does not name an executable. Otherwise it
    // gives the run its own settings folder holding a copy of the test templates and a
    // Kartolist.ini with Miejscowosc=Zgierz, which is why letters say "Zgierz" unless
    // --miejscowosc is passed.
    void SetUp() override {
        m_cli = qEnvironmentVariable("KARTOLIST_CLI");
        if (m_cli.isEmpty() || !QFileInfo(m_cli).isExecutable())
            GTEST_SKIP() << "kartolist-cli not built (KARTOLIST_CLI not set)";
        ASSERT_TRUE(TestPaths::CopyFolder(TestPaths::Data() + "cli/Wzory", Home() + "Wzory"));
        IniFile settings(Home() + "Kartolist.ini");
        settings.WriteString("TForm_GenerujRTF", "Miejscowosc", "Zgierz");
        QDir().mkpath(Out());
    }

    // Both paths end with "/", so callers append file names directly and OutputFiles can cut
    // Out().size() characters to get a name relative to the output folder.
    QString Home() const { return m_dir.filePath("home/"); }
    QString Out() const { return m_dir.filePath("wyniki/"); }

    // A project over male.gml: work GN.6640.1/2026 on 05.03.2026 at 09:30.
    QString WriteProject(const QList<Entry>& entries) const {
        // Every call writes the same projekt.ktl, which is why the failure loop removes it before
        // writing the next case's rows.
        const QString path = m_dir.filePath("projekt.ktl");
        IniFile project(path);
        // The writes go through the batch and are written together by Commit, before the path is
        // handed to the program.
        IniFile::BatchUpdate batch(project);
        project.WriteString("Dane", "PlikGML", TestPaths::Data() + "cli/male.gml");
        project.WriteString("Dane", "IdRoboty", "GN.6640.1/2026");
        project.WriteString("Dane", "Data", "05.03.2026");
        project.WriteString("Dane", "Godz", "09:30");
        for (const Entry& entry : entries)
            project.WriteString("Dzialki", entry.key, entry.id + "¦¦" + entry.wzor);
        batch.Commit();
        return path;
    }

    // The child gets the test's environment plus KARTOLIST_HOME pointing at Home(), and runs in
    // Out(), so a run without -o writes its letters into the output folder.
    CliRun Run(const QStringList& args) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KARTOLIST_HOME", Home());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(Out());
        process.start(m_cli, args);
        // An EXPECT rather than an ASSERT, since gtest's ASSERT macros need a void function; after
        // a timeout the test fails but the exit code and output read so far are still returned.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The files of the output folder with their contents.
    QMap<QString, QByteArray> OutputFiles() const {
        QMap<QString, QByteArray> files;
        // Subdirectories and hidden files are listed too, so letters written into a folder come
        // back as "Pisma/…" and a stray hidden leftover shows up in the comparisons of whole maps.
        QDirIterator entries(Out(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            QFile file(entries.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files.insert(file.fileName().mid(Out().size()), file.readAll());
        }
        return files;
    }

    // The letters' text, one line per paragraph; the empty paragraph that ends a letter's
    // section is left out, it is layout, not content.
    static QString TextOf(const QByteArray& rtf) {
        // Runs of blank lines collapse to one line break, e.g. "A\n\nB\n\n" becomes "A\nB\n".
        QString text = RtfDocument::Parse(rtf).PlainText();
        text.replace(QRegularExpression(QStringLiteral("\n{2,}")), QStringLiteral("\n"));
        return text;
    }

    QTemporaryDir m_dir;
    QString m_cli;
};

// status is 1 for the cases that end in the usage text and 2 for the refused inputs.
struct FailureCase {
    const char* name;
    QList<Entry> entries;
    QStringList options; // after "generate PROJECT"; a leading "-" entry replaces the project
    int status;
    QStringList expectedOut; // every line printed on stdout
    QString expectedErr;     // a part of stderr
};

TEST_F(GenerateCommand, FailuresExitWithTheirStatusAndWriteNothing) {
    const QList<Entry> good = {{"D1", kParcel10, kPismo}};
    const QList<FailureCase> cases = {
        {"remarks of every row",
         {{"D1", kParcel10, kPismo},
          {"D2", "101501_1.0001.99", kPismo},
          {"S3", kParcel11, "Brak.rtf"},
          {"S4", kParcel11, "..\\Wzory\\Pismo.rtf"},
          {"S5", kParcel11, Home() + "Wzory/Pismo.rtf"}},
         {},
         2,
         {"2\t101501_1.0001.99\tNie znaleziono działki '101501_1.0001.99'.",
          "3\t101501_1.0001.11\tNieznany wzór pisma.", "4\t101501_1.0001.11\tNieznany wzór pisma.",
          "5\t101501_1.0001.11\tNieznany wzór pisma."},
         "Nie można generować pism"},
        {"empty parcel list", {}, {}, 2, {"Lista działek jest pusta."}, "Nie można generować"},
        {"unsafe template asked for",
         good,
         {"--template", "..\\Wzory\\Pismo.rtf"},
         2,
         {},
         "Nieznany wzór pisma"},
        {"second template missing",
         good,
         {"--template", kPismo, "--template", "Brak.rtf", "-o", "."},
         2,
         {},
         "Brak.rtf"},
        {"missing project file", good, {"-", "brak.ktl"}, 2, {}, "Nie znaleziono pliku projektu"},
        {"a folder as the project", good, {"-", "."}, 2, {}, "to jest folder, nie plik"},
        {"no project", good, {"-"}, 1, {}, "Użycie:"},
        {"two projects", good, {"drugi.ktl"}, 1, {}, "Użycie:"},
        {"unknown option", good, {"--szybko"}, 1, {}, "Użycie:"},
        {"impossible date", good, {"--dnia", "31.02.2026"}, 1, {}, "Użycie:"},
        {"option without value", good, {"-o"}, 1, {}, "Użycie:"},
    };
    // Before each case this file is placed at the default output path; the case passes only if it
    // is still there byte for byte and nothing else was written.
    const QByteArray earlier = "{\\rtf1 wcześniejsze pisma\\par}";
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        QFile::remove(m_dir.filePath("projekt.ktl"));
        QStringList args = {"generate", WriteProject(failure.entries)};
        QStringList options = failure.options;
        // A leading "-" drops both the marker and the project path, so {"-", "brak.ktl"} runs
        // "generate brak.ktl" and {"-"} runs a bare "generate".
        if (!options.isEmpty() && options.first() == u"-") {
            options.removeFirst();
            args.removeLast();
        }
        args += options;
        // Cases that give their own -o keep it; "option without value" thus ends with a bare -o,
        // and the others aim -o at the earlier file so a run that wrote anything would change it.
        if (!args.contains("-o"))
            args += {"-o", Out() + "Pismo_GN.6640.12026.rtf"};
        {
            QFile file(Out() + "Pismo_GN.6640.12026.rtf");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, failure.status) << run.err.toStdString();
        // An empty list means stdout must be empty; otherwise each line is followed by "\n",
        // including the last.
        const QString expectedOut =
            failure.expectedOut.isEmpty() ? QString() : failure.expectedOut.join('\n') + '\n';
        EXPECT_EQ(run.out.toStdString(), expectedOut.toStdString());
        EXPECT_TRUE(run.err.contains(failure.expectedErr)) << run.err.toStdString();
        const QMap<QString, QByteArray> expected = {{"Pismo_GN.6640.12026.rtf", earlier}};
        EXPECT_EQ(OutputFiles(), expected) << OutputFiles().keys().join(' ').toStdString();
    }
}

// With --template only that template's letters are written to the -o file. Without it every
// template in use gets its own file in the -o folder.
TEST_F(GenerateCommand, OneTemplateGoesToTheFileNamedAndSeveralToTheFolderUnderProposedNames) {
    const QString project = WriteProject(
        {{"D1", kParcel10, kPismo}, {"S2", kParcel11, kWezwanie}, {"S3", kParcel11, kPismo}});
    const QString today = QDate::currentDate().toString("dd.MM.yyyy");

    CliRun run = Run({"generate", project, "--template", kPismo, "-o", Out() + "listy.rtf"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QMap<QString, QByteArray> files = OutputFiles();
    ASSERT_EQ(files.keys(), QStringList({"listy.rtf"}));
    // Letters go one per owner: Jan Kowalski owns 10/1 and 11, both with Pismo, so his letter
    // lists "10/1, 11", while Anna Nowak's lists only 10/1. The date is today's because no --dnia
    // is given.
    EXPECT_EQ(TextOf(files.value("listy.rtf")), "PISMO Jan Kowalski|10/1, 11|Zgierz|" + today +
                                                    "\nPISMO Anna Nowak|10/1|Zgierz|" + today +
                                                    "\n");
    // Removed so that the next listing holds only the files written into the folder.
    QFile::remove(Out() + "listy.rtf");

    run = Run({"generate", project, "-o", Out() + "Pisma"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    files = OutputFiles();
    ASSERT_EQ(files.keys(), QStringList({"Pisma/Pismo_GN.6640.12026.rtf",
                                         "Pisma/Sąsiedzi_Wezwanie_2_GN.6640.12026.rtf"}));
    // S2 is the only row with the Wezwanie template, so this file holds a single letter for parcel
    // 11.
    EXPECT_EQ(TextOf(files.value("Pisma/Sąsiedzi_Wezwanie_2_GN.6640.12026.rtf")),
              "SĄSIAD Jan Kowalski|11\n");
    EXPECT_TRUE(run.err.contains("Sąsiedzi_Wezwanie_2_GN.6640.12026.rtf")) << run.err.toStdString();

    // Without -o the letters go to the current folder, replacing earlier files whole.
    QDir(Out() + "Pisma").removeRecursively();
    // 100000 bytes of 'x' is longer than the new letter, so a write that kept the old file's tail
    // would fail the endsWith check.
    QFile earlier(Out() + "Pismo_GN.6640.12026.rtf");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(QByteArray(100000, 'x'));
    earlier.close();
    run = Run({"generate", project, "--template", kPismo});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    files = OutputFiles();
    ASSERT_EQ(files.keys(), QStringList({"Pismo_GN.6640.12026.rtf"}));
    EXPECT_TRUE(files.first().startsWith("{\\rtf1"));
    EXPECT_TRUE(files.first().endsWith("}"));
}

// Options and settings here cover the city, the date, the attached document and the blank letter.
TEST_F(GenerateCommand, OptionsOverrideTheSettingsOfTheSettingsFolder) {
    const QString project = WriteProject({{"D1", kParcel10, kPismo}});
    const QString output = Out() + "listy.rtf";
    CliRun run = Run({"generate", project, "-o", output, "--dnia", "01.02.2027", "--miejscowosc",
                      "Łódź", "--dolacz", "Dodatek.rtf", "--pusty"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The letter for a blank recipient, added by --pusty, shows this run of dots in place of the
    // name and the parcel numbers.
    const QString empty = QStringLiteral("..................");
    // Each letter is followed by the attached Dodatek text for the same recipient, and the blank
    // letter comes last.
    EXPECT_EQ(TextOf(OutputFiles().value("listy.rtf")),
              "PISMO Jan Kowalski|10/1|Łódź|01.02.2027\nDODATEK Jan Kowalski\n"
              "PISMO Anna Nowak|10/1|Łódź|01.02.2027\nDODATEK Anna Nowak\n"
              "PISMO " +
                  empty + "|" + empty + "|Łódź|01.02.2027\nDODATEK " + empty + "\n");

    // The same settings in the settings file give the same letters; the options win over them.
    {
        // Ending the block releases the IniFile before the next run reads Kartolist.ini.
        IniFile settings(Home() + "Kartolist.ini");
        settings.WriteString("TForm_GenerujRTF", "DolaczajDokum", "Dodatek.rtf");
        settings.WriteBool("TForm_GenerujRTF", "DodajPustyDokum", true);
    }
    run = Run({"generate", project, "-o", output, "--dnia", "01.02.2027"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString fromSettings = TextOf(OutputFiles().value("listy.rtf"));
    // Three attachments: one for each of the two owners and one for the blank letter.
    EXPECT_EQ(fromSettings.count("DODATEK"), 3);
    // No --miejscowosc, so the city comes from the Zgierz setting written by SetUp.
    EXPECT_TRUE(fromSettings.contains("PISMO Jan Kowalski|10/1|Zgierz|01.02.2027\n"));
    // An empty --dolacz value overrides the DolaczajDokum setting, so no document is attached.
    run = Run({"generate", project, "-o", output, "--dolacz", "", "--miejscowosc", "Łęczyca"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString overridden = TextOf(OutputFiles().value("listy.rtf"));
    EXPECT_FALSE(overridden.contains("DODATEK"));
    EXPECT_TRUE(overridden.contains("PISMO Jan Kowalski|10/1|Łęczyca|"));
}

// The letters go out without an attached document that cannot be used, and stderr says so.
TEST_F(GenerateCommand, AnAttachedDocumentLeftOutIsWarnedAboutOnStderr) {
    const QString project = WriteProject({{"D1", kParcel10, kPismo}});
    const QString output = Out() + "listy.rtf";
    // One attached document does not exist; the other leads out of the templates folder. The run
    // still succeeds in both cases, with only the two owners' letters.
    for (const char* attached : {"Brak.rtf", "..\\Wzory\\Dodatek.rtf"}) {
        SCOPED_TRACE(attached);
        const CliRun run = Run({"generate", project, "-o", output, "--dolacz", attached});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Uwaga: dołączany dokument „%1” pominięto")
                                         .arg(QString::fromUtf8(attached))))
            << run.err.toStdString();
        const QString text = TextOf(OutputFiles().value("listy.rtf"));
        EXPECT_EQ(text.count("PISMO"), 2);
        EXPECT_FALSE(text.contains("DODATEK"));
    }
}

// Writing the letters over a file the run reads is refused with status 2, and the file is left
// untouched.
TEST_F(GenerateCommand, AnOutputThatIsAnInputOfTheRunIsRefusedAndLeftAsItWas) {
    const QString project = WriteProject({{"D1", kParcel10, kPismo}});
    const QString link = m_dir.filePath("ten_sam_projekt.ktl");
    // A symbolic link makes the project reachable by a second path, so the check has to compare
    // the files themselves, not their names.
    ASSERT_TRUE(QFile::link(project, link));
    struct Case {
        const char* name;
        QString output;
        QStringList extra;
        QString what;
    };
    // In the last case the template is Wezwanie and Pismo.rtf is only attached, so the refusal
    // must name the attached document.
    const QList<Case> cases = {
        {"the project", project, {}, "plik projektu"},
        {"the project by another name", link, {}, "plik projektu"},
        {"the template", Home() + "Wzory/Pismo.rtf", {}, "wzór pisma"},
        {"the attached document",
         Home() + "Wzory/Pismo.rtf",
         {"--template", kWezwanie, "--dolacz", kPismo},
         "dokument dołączany"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bytes are read before the run to compare with the file afterwards.
        QFile before(c.output);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        const CliRun run = Run(QStringList{"generate", project, "-o", c.output} + c.extra);
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.what)) << run.err.toStdString();
        QFile after(c.output);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), bytes);
    }
}

} // namespace
