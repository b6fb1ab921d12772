// kartolist-cli resave: a template read and written as the editor does it, from outside.
#include "RichTextFixtures.h"

#include "support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Status stays -1 and the message stays empty when the process has not finished within 60 seconds,
// so a hung tool fails every status check.
struct CliRun {
    int status = -1;
    QString err;
};

// Runs the tool named by KARTOLIST_CLI with "resave" in front of the given arguments. The exit
// code and the standard error are read only after the process has finished.
CliRun Resave(const QStringList& args) {
    QProcess process;
    process.start(qEnvironmentVariable("KARTOLIST_CLI"), QStringList{"resave"} + args);
    CliRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitCode();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A missing or unreadable file gives empty bytes, so an output that was never written compares
// unequal to any expected content.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RichTextResaveCliTest : public testing::Test {
protected:
    // Each test is skipped when KARTOLIST_CLI names no existing file.
    void SetUp() override {
        if (!QFile::exists(qEnvironmentVariable("KARTOLIST_CLI")))
            GTEST_SKIP() << "kartolist-cli not built (KARTOLIST_CLI is not set or missing)";
    }
    // Each test gets a fresh temporary directory, and all outputs go there.
    QTemporaryDir m_dir;
};

TEST_F(RichTextResaveCliTest, WritesWhatTheEditorSaves) {
    const QString input = TestPaths::Data() + "rtf-lo/word-letter.rtf";
    const QString output = m_dir.filePath("out.rtf");
    const CliRun run = Resave({input, "-o", output});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The expected bytes come from the library's own import and export of the same input, so the
    // tool must match the editor's save byte for byte.
    const QByteArray expected = RichTextExport::Write(*RichTextImport::Read(ReadBytes(input)));
    EXPECT_EQ(ReadBytes(output), expected);
}

TEST_F(RichTextResaveCliTest, FailsPlainlyAndLeavesTheOutputAlone) {
    const QString output = m_dir.filePath("out.rtf");
    QFile existing(output);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("poprzedni");
    existing.close();
    // A missing input must exit with 2, print a message, and leave the earlier "poprzedni" output
    // unchanged.
    const CliRun missing = Resave({m_dir.filePath("nie-ma.rtf"), "-o", output});
    EXPECT_EQ(missing.status, 2);
    EXPECT_FALSE(missing.err.isEmpty());
    EXPECT_EQ(ReadBytes(output), QByteArray("poprzedni"));
    // An output folder that does not exist: nothing is written, the message names the file.
    const QString nowhere = m_dir.filePath("brak/out.rtf");
    const CliRun unwritable = Resave({TestPaths::Data() + "rtf-lo/lo-letter.rtf", "-o", nowhere});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_TRUE(unwritable.err.contains("out.rtf")) << unwritable.err.toStdString();
    // A single argument without -o exits with 1, apart from the 2 used for file failures.
    EXPECT_EQ(Resave({"tylko-jeden"}).status, 1);
}

} // namespace
