// kartolist-cli given what it cannot use: empty arguments, a full disk, a left-out attached
// document. Every case must end with a message, never silently.
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// status stays -1 unless the process exits normally.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

class CliBadInput : public ::testing::Test {
protected:
    void SetUp() override {
        m_cli = qEnvironmentVariable("KARTOLIST_CLI");
        if (m_cli.isEmpty() || !QFileInfo(m_cli).isExecutable())
            GTEST_SKIP() << "kartolist-cli not built (KARTOLIST_CLI not set)";
    }

    // Any program can be run, not only the command line one, so FullDisk can start unshare.
    // KARTOLIST_HOME points inside the test's folder, KARTOLIST_CLI_PATH lets a shell script find
    // the program, and the extra values are inserted last, so they win over the same names.
    CliRun Run(const QString& program, const QStringList& args,
               const QMap<QString, QString>& extra = {}) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KARTOLIST_HOME", m_dir.filePath("home"));
        environment.insert("KARTOLIST_CLI_PATH", m_cli);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            environment.insert(it.key(), it.value());
        process.setProcessEnvironment(environment);
        process.start(program, args);
        EXPECT_TRUE(process.waitForFinished(60000));
        // A crash or kill gives -1 instead of an exit code.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    CliRun Cli(const QStringList& args) const { return Run(m_cli, args); }

    QTemporaryDir m_dir;
    QString m_cli;
};

struct EmptyCase {
    QStringList args;
    int status;
    const char* err; // a part of stderr
};

TEST_F(CliBadInput, AnEmptyFileArgumentIsNamedNotPassedOverInSilence) {
    const QString out = m_dir.filePath("x.rtf");
    const QString gml = TestPaths::Data() + "cli/male.gml";
    // Each case passes an empty string where a file is expected. Commands that check the file end
    // with 2 and a message, the others with the usage text and 1; the last case leaves out the
    // parcel number.
    const EmptyCase cases[] = {
        {{"owners", "", "101501_1.0001.10/1"}, 2, "Nie podano pliku GML."},
        {{"check", "", "101501_1.0001.10/1"}, 2, "Nie podano pliku GML."},
        {{"parcels", ""}, 2, "Nie podano pliku GML."},
        {{"text", ""}, 2, "Nie podano nazwy pliku do odczytu."},
        {{"fill", TestPaths::Data() + "rtf/letter_cp1250.rtf", "-o", ""}, 1, "Użycie:"},
        {{"fill", "", "-o", out}, 1, "Użycie:"},
        {{"generate", ""}, 1, "Użycie:"},
        {{"owners", gml}, 1, "Użycie:"},
    };
    for (const EmptyCase& c : cases) {
        SCOPED_TRACE(c.args.join(" | ").toStdString());
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
    }
    // No case may create the output file, not even the fill with an empty template path.
    EXPECT_FALSE(QFile::exists(out));
}

// Every command that reads a template says when it has no text (its letters would be blank
// pages) and refuses one that is not RTF or text, as the letter run and the editor do.
TEST_F(CliBadInput, ATemplateWithoutTextIsWarnedAboutAndABinaryOneRefused) {
    const QString empty = m_dir.filePath("pusty.rtf");
    const QString binary = m_dir.filePath("archiwum.rtf");
    // The first is RTF with one empty paragraph and no text; the second is five bytes that are
    // neither RTF nor text.
    for (const auto& [path, bytes] : {std::pair{empty, QByteArray("{\\rtf1\\ansi\\pard\\par}")},
                                      std::pair{binary, QByteArray("PK\x03\x04\x14", 5)}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString out = m_dir.filePath("wynik.rtf");
    for (const QStringList& command :
         {QStringList{"text"}, QStringList{"fill"}, QStringList{"resave"}}) {
        SCOPED_TRACE(command.first().toStdString());
        const auto withTemplate = [&](const QString& path) {
            // text takes only the template; fill and resave also need an output.
            return command.first() == u"text" ? QStringList{"text", path}
                                              : QStringList{command.first(), path, "-o", out};
        };
        const CliRun blank = Cli(withTemplate(empty));
        // A template without text still succeeds with status 0, but a warning is written.
        EXPECT_EQ(blank.status, 0) << blank.err.toStdString();
        EXPECT_TRUE(blank.err.contains(u"nie zawiera tekstu")) << blank.err.toStdString();
        const CliRun refused = Cli(withTemplate(binary));
        EXPECT_EQ(refused.status, 2) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(u"nie jest plikiem RTF ani tekstowym"))
            << refused.err.toStdString();
    }
}

// A disk with 64 KiB, in a mount namespace of the test's own. Needs user namespaces (or root)
// and util-linux's unshare; the test skips where they are not allowed.
class FullDisk : public CliBadInput {
protected:
    void SetUp() override {
        CliBadInput::SetUp();
        // GTEST_SKIP in the base SetUp only leaves that function, so the skip has to be checked
        // here.
        if (IsSkipped())
            return;
        const QString probe = m_dir.filePath("probe");
        QDir().mkpath(probe);
        // A probe mount of a 64 KiB tmpfs in new user and mount namespaces; if it fails, the test
        // is skipped.
        const CliRun run =
            Run("unshare", {"-rm", "sh", "-c", "mount -t tmpfs -o size=64k none " + probe});
        if (run.status != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (unshare -rm: "
                         << run.err.trimmed().toStdString() << ")";
    }
};

struct DiskCase {
    const char* name;
    qsizetype templateBytes;
    bool fillTheDiskFirst;
};

// The new letters must never replace the old file unless every byte of them is on the disk.
// Outputs up to 16 KiB once fitted in Qt's buffer, failed only at its flush and were renamed
// over the old file as an empty one, with success reported.
TEST_F(FullDisk, TheOldOutputStaysByteForByteAndTheReasonIsGiven) {
    // Two outputs written to a disk already filled and one large output that fills the disk while
    // being written.
    const DiskCase cases[] = {
        {"small output, disk already full", 3000, true},
        {"output of 16 KiB, disk already full", 16 * 1024 - 200, true},
        {"large output, disk fills while writing", 200 * 1024, false},
    };
    // The script mounts a fresh tmpfs over DISK and exits with 99 if it cannot. It writes the old
    // output, optionally fills the disk with dd, runs fill, and copies the result and the folder
    // listing to KEEP, because the mount disappears with the namespace.
    const QString script =
        QStringLiteral("mount -t tmpfs -o size=64k none \"$DISK\" || exit 99\n"
                       "printf 'stare pisma' > \"$DISK/pisma.rtf\"\n"
                       "if [ \"$FILL\" = 1 ]; then dd if=/dev/zero of=\"$DISK/wypelnienie\" bs=1k "
                       "2>/dev/null; fi\n"
                       "\"$KARTOLIST_CLI_PATH\" fill \"$TEMPLATE\" -o \"$DISK/pisma.rtf\"\n"
                       "status=$?\n"
                       "cp \"$DISK/pisma.rtf\" \"$KEEP/po.rtf\"\n"
                       "ls -A \"$DISK\" > \"$KEEP/lista\"\n"
                       "exit $status\n");
    for (const DiskCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same folders serve every case; each run mounts a new tmpfs over DISK, so nothing
        // carries over from the case before.
        const QString disk = m_dir.filePath("dysk");
        const QString keep = m_dir.filePath("zachowane");
        QDir().mkpath(disk);
        QDir().mkpath(keep);
        const QString templatePath = m_dir.filePath("wzor.txt");
        QFile templateFile(templatePath);
        ASSERT_TRUE(templateFile.open(QIODevice::WriteOnly));
        // The template is that many 'x' characters, so the output's size follows templateBytes.
        templateFile.write(QByteArray(c.templateBytes, 'x'));
        templateFile.close();

        const CliRun run = Run("unshare", {"-rm", "sh", "-c", script},
                               {{"DISK", disk},
                                {"KEEP", keep},
                                {"TEMPLATE", templatePath},
                                {"FILL", c.fillTheDiskFirst ? "1" : "0"}});
        // 99 comes only from the script's failed mount, never from the program, so it stops this
        // case before the checks.
        ASSERT_NE(run.status, 99) << run.err.toStdString();
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Nie można zapisać pliku:")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Brak miejsca na dysku.")) << run.err.toStdString();
        QFile after(keep + "/po.rtf");
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), "stare pisma");
        QFile listing(keep + "/lista");
        ASSERT_TRUE(listing.open(QIODevice::ReadOnly));
        // The listing must match exactly, so any leftover temporary file fails the test.
        const QString expected = c.fillTheDiskFirst ? "pisma.rtf\nwypelnienie\n" : "pisma.rtf\n";
        EXPECT_EQ(QString::fromUtf8(listing.readAll()), expected)
            << "no temporary file is left behind";
    }
}

} // namespace
