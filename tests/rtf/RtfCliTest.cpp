// kartolist-cli text and fill: the engine driven from outside.
#include "rtf/RtfDocument.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The status stays -1, with both texts empty, when the process does not finish within the wait, so
// a hang or a failed start fails every check on the status.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the executable whose path is in KARTOLIST_CLI with the given arguments and waits up to
// 30000 ms; both output streams are read as UTF-8.
CliRun RunCli(const QStringList& args) {
    QProcess process;
    process.start(qEnvironmentVariable("KARTOLIST_CLI"), args);
    CliRun run;
    // On a timeout the streams are never read and the run comes back with status -1.
    if (!process.waitForFinished(30000))
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

class CliTest : public testing::Test {
protected:
    // An unset KARTOLIST_CLI gives an empty path, which does not exist, so the test is skipped
    // rather than failed.
    void SetUp() override {
        if (!QFile::exists(qEnvironmentVariable("KARTOLIST_CLI")))
            GTEST_SKIP() << "kartolist-cli not built (KARTOLIST_CLI is not set or missing)";
    }
    // A fresh temporary folder for each test, removed with the fixture, so written files never
    // meet between tests.
    QTemporaryDir m_dir;
};

TEST_F(CliTest, TextPrintsWhatTheLetterShows) {
    const CliRun run =
        RunCli({QStringLiteral("text"), TestPaths::Data() + "rtf/letter_cp1250.rtf"});
    EXPECT_EQ(run.status, 0);
    // Field marks in «» are printed as written, not filled, and a tab in the letter stays a tab.
    EXPECT_EQ(run.out, QStringLiteral("Biuro geodezyjne\n«MIEJSCOWOSC», dnia «DNIA»\n«nazwa»\n"
                                      "«ADRES1»\nDziałka\t«DZIALKI.W»\t\n"
                                      "Robota «IDROBOTY»: zajęcia «GODZ».\n"));
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(CliTest, TextOfAPlainTextTemplateAndOfABrokenFile) {
    const CliRun plain =
        RunCli({QStringLiteral("text"), TestPaths::Data() + "rtf/letter_utf8.txt"});
    EXPECT_EQ(plain.out, QStringLiteral("Pan «NAZWA»\nŻółw\n"));
    const QString broken = m_dir.filePath(QStringLiteral("broken.rtf"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The group and the document both lack their closing braces: the text still prints and the
    // exit status is 0, with only a message on standard error.
    file.write("{\\rtf1 {\\b cut");
    file.close();
    const CliRun run = RunCli({QStringLiteral("text"), broken});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("cut\n"));
    EXPECT_TRUE(run.err.contains(QStringLiteral("brakuje nawiasów zamykających")));
}

TEST_F(CliTest, FillMakesOneLetter) {
    const QString output = m_dir.filePath(QStringLiteral("pismo.rtf"));
    // A name matches its field whatever its case (idroboty fills IDROBOTY). An empty value leaves
    // a run of dots in the letter, and a name with no field fills nothing.
    const CliRun run = RunCli({QStringLiteral("fill"), TestPaths::Data() + "rtf/letter_cp1250.rtf",
                               QStringLiteral("-o"), output, QStringLiteral("NAZWA=Jan Żółć"),
                               QStringLiteral("idroboty="), QStringLiteral("GODZ=08:30"),
                               QStringLiteral("FOO=bar")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // One line per name, in argument order, as the name was given, a tab, then how many places it
    // filled.
    EXPECT_EQ(run.out, QStringLiteral("NAZWA\t1\nidroboty\t1\nGODZ\t1\nFOO\t0\n"));
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const RtfDocument letter = RtfDocument::Parse(bytes);
    EXPECT_TRUE(letter.Problems().isEmpty());
    EXPECT_TRUE(letter.PlainText().contains(QStringLiteral("\nJan Żółć\n")));
    EXPECT_TRUE(
        letter.PlainText().contains(QStringLiteral("Robota ..................: zajęcia 08:30.")));
    // The page break goes into the first paragraph, after its own properties.
    EXPECT_TRUE(bytes.contains("\\pard\\plain\\qr\\f0\\fs24 \\pagebb \\'abMIEJSCOWOSC"));
}

TEST_F(CliTest, FillUsageAndFailures) {
    // Without -o the fill command ends with status 1.
    EXPECT_EQ(RunCli({QStringLiteral("fill"), TestPaths::Data() + "rtf/letter_cp1250.rtf"}).status,
              1);
    // A value argument without "=" also ends with status 1.
    EXPECT_EQ(RunCli({QStringLiteral("fill"), TestPaths::Data() + "rtf/letter_cp1250.rtf",
                      QStringLiteral("-o"), m_dir.filePath(QStringLiteral("x.rtf")),
                      QStringLiteral("NAZWA")})
                  .status,
              1);
    // An unreadable template gives status 2 and a message, and no output file is left behind.
    const CliRun missing =
        RunCli({QStringLiteral("fill"), m_dir.filePath(QStringLiteral("none.rtf")),
                QStringLiteral("-o"), m_dir.filePath(QStringLiteral("x.rtf"))});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Nie można odczytać pliku")));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("x.rtf"))));
}

} // namespace
