// Real RTF files from many writers, read in place from the shared corpus.
#include "rtf/RtfOutputBuilder.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

namespace {

// Files with a fault of their own, and the words that must name it.
const QHash<QString, QString> kBrokenFiles = {
    {QStringLiteral("rtfpipe_RtfParserTest_fail_1.rtf"),
     QStringLiteral("dalsze dane są pominięte")},
    {QStringLiteral("rtfpipe_RtfParserTest_fail_4.rtf"), QStringLiteral("pusty")},
    {QStringLiteral("striprtf_issue_20.rtf"), QStringLiteral("Nieznana strona kodowa 0")},
    // One closing brace too many before Word's theme data.
    {QStringLiteral("striprtf_ansicpg1250.rtf"), QStringLiteral("dalsze dane są pominięte")},
    // Two documents and a note in one file.
    {QStringLiteral("striprtf_encoding.rtf"), QStringLiteral("dalsze dane są pominięte")},
    {QStringLiteral("striprtf_sample_3.rtf"), QStringLiteral("Nadmiarowy nawias")},
};

// The file's name without its folder, and its bytes exactly as read.
struct CorpusFile {
    QString name;
    QByteArray bytes;
};

// Only *.rtf files, in name order. A file that cannot be opened is skipped without a word, so the
// count check in the first test is what notices a thinned corpus.
std::vector<CorpusFile> ReadCorpus() {
    std::vector<CorpusFile> files;
    const QDir folder(TestPaths::Shared() + QStringLiteral("rtf-corpus"));
    for (const QString& name :
         folder.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.push_back({name, file.readAll()});
    }
    return files;
}

// Each problem as "offset: message", joined with "; ". No problems give an empty string, which the
// tests take as a clean read.
QString Problems(const RtfDocument& document) {
    QStringList messages;
    for (const RtfProblem& problem : document.Problems())
        messages << QStringLiteral("%1: %2").arg(problem.offset).arg(problem.message);
    return messages.join(u"; ");
}

TEST(RtfCorpus, EveryFileReadsAndWritesBackUnchanged) {
    KL_REQUIRE_SHARED("rtf-corpus");
    const std::vector<CorpusFile> files = ReadCorpus();
    // At least 80 files, so a missing or misplaced folder fails instead of passing with nothing
    // checked.
    ASSERT_GE(files.size(), 80u);
    for (const CorpusFile& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        const RtfDocument document = RtfDocument::Parse(file.bytes);
        EXPECT_EQ(document.ToBytes(), file.bytes);
        const QString problems = Problems(document);
        // A listed broken file must name its fault by the given words, matched as a substring; any
        // other file must report nothing.
        if (kBrokenFiles.contains(file.name))
            EXPECT_TRUE(problems.contains(kBrokenFiles.value(file.name))) << problems.toStdString();
        else
            EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
        // The text view keeps one source offset for each UTF-16 unit of its text.
        EXPECT_EQ(document.TextView().sourceOffsets.size(),
                  std::size_t(document.TextView().text.size()));
    }
}

TEST(RtfCorpus, ReplacedTextReadsBack) {
    KL_REQUIRE_SHARED("rtf-corpus");
    // The value carries non-ASCII marks, braces, a backslash and a tab, so the replacement must be
    // escaped when written and decoded when read back.
    const QString value = QStringLiteral("«ę» {\\}\t");
    for (const CorpusFile& file : ReadCorpus()) {
        SCOPED_TRACE(file.name.toStdString());
        RtfDocument document = RtfDocument::Parse(file.bytes);
        QString expected = document.TextView().text;
        // The expected text is the text view with every "e" replaced whatever its case. The reread
        // document must match it, so ReplaceText matches case-insensitively too.
        expected.replace(QStringLiteral("e"), value, Qt::CaseInsensitive);
        document.ReplaceText(QStringLiteral("e"), value);
        EXPECT_EQ(RtfDocument::Parse(document.ToBytes()).TextView().text, expected);
    }
}

TEST(RtfCorpus, FilledLettersJoinIntoADocumentThatReadsCleanly) {
    KL_REQUIRE_SHARED("rtf-corpus");
    const std::vector<CorpusFile> files = ReadCorpus();
    RtfOutputBuilder builder;
    QStringList texts;
    for (const CorpusFile& file : files) {
        RtfDocument letter = RtfDocument::FromTemplateBytes(file.bytes);
        letter.SetPageBreakBefore();
        letter.ReplaceField(QStringLiteral("nazwa"), QStringLiteral("Zażółć Gęślą"));
        letter.ReplaceText(QStringLiteral("the"), QStringLiteral("ŁÓDŹ"));
        builder.Append(letter);
        // Each letter goes in twice, so the same template also follows itself.
        builder.Append(letter);
        texts << letter.PlainText() << letter.PlainText();
    }
    const RtfDocument output = builder.ToDocument();
    EXPECT_TRUE(output.Problems().isEmpty()) << Problems(output).toStdString();
    // Every letter's text comes out in order, whatever the code page of its file.
    const QString text = output.PlainText();
    qsizetype from = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Trimmed, because joining puts section breaks, which read as newlines, between the
        // letters.
        const QString part = texts.at(i).trimmed();
        // Searching from the end of the last match checks the order. A part that is not found
        // leaves "from" unchanged, so later parts are still searched.
        const qsizetype at = text.indexOf(part, from);
        // Each file gave two texts, so text 5 belongs to file 2.
        EXPECT_GE(at, 0) << files[std::size_t(i / 2)].name.toStdString();
        if (at >= 0)
            from = at + part.size();
    }
}

} // namespace
