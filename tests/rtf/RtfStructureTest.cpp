// Reading any bytes: every byte kept, faults named, no depth limit.
#include "rtf/RtfOutputBuilder.h"

#include <gtest/gtest.h>

namespace {

// One row of the fault table: the bytes to read and a fragment that some problem message must
// contain.
struct FaultCase {
    const char* name;
    QByteArray rtf;
    const char* message; // part of the problem's message
};

const FaultCase kFaultCases[] = {
    {"empty", "", "pusty"},
    {"no rtf header", "Hello {\\b world}", "nie zaczyna się od {\\rtf"},
    {"cut file", "{\\rtf1{\\b bold", "brakuje nawiasów zamykających } (2)"},
    {"closing brace too many", "{\\rtf1 a}}", "Nadmiarowy nawias"},
    {"data after the end", "{\\rtf1 a}{\\b b}", "dalsze dane są pominięte"},
    {"cut binary data", "{\\rtf1{\\pict\\bin100 abc}}", "\\bin"},
    {"bad hex", "{\\rtf1 \\'zz}", "cyfr szesnastkowych"},
    {"backslash at the end", "{\\rtf1 a\\", "znakiem \\"},
    {"unknown code page", "{\\rtf1\\ansi\\ansicpg4711 a}", "Nieznana strona kodowa 4711"},
};

class FaultTable : public testing::TestWithParam<FaultCase> {};

// The problems' messages are joined with '|' so the fragment may match any one of them, and the
// same joined string is printed when the check fails.
TEST_P(FaultTable, IsNamedAndTheBytesAreKept) {
    const FaultCase& c = GetParam();
    const RtfDocument document = RtfDocument::Parse(c.rtf);
    QStringList messages;
    for (const RtfProblem& problem : document.Problems())
        messages << problem.message;
    EXPECT_TRUE(messages.join(u'|').contains(QString::fromUtf8(c.message)))
        << c.name << ": " << messages.join(u'|').toStdString();
    // A fault is reported but never repaired: the written bytes equal the read bytes exactly,
    // whichever fault the case holds.
    EXPECT_EQ(document.ToBytes(), c.rtf);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultTable, testing::ValuesIn(kFaultCases));

TEST(Structure, WellFormedDocumentHasNoProblems) {
    EXPECT_TRUE(
        RtfDocument::Parse("{\\rtf1\\ansi{\\fonttbl{\\f0 A;}} x\\par}\r\n").Problems().isEmpty());
}

// A damaged file may hold a fault in every few bytes: the first hundred are named, the rest
// counted in one message, so the list stays small however many there are.
TEST(Structure, ManyFaultsAreCountedNotListed) {
    // Each row gives the number of faults written, the problems expected and the last message's
    // fragment. For example, 250000 faults give the first 100 named plus one summary, 101 in all,
    // counting 250000 - 100 = 249900 further ones.
    const struct {
        int faults;
        qsizetype problems;
        const char* last; // part of the last problem's message
    } cases[] = {
        {100, 100, "cyfr szesnastkowych"},
        {101, 101, "Oraz 1 dalszych"},
        {250000, 101, "Oraz 249900 dalszych"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faults);
        // Each "\'zq" is one hex escape without hex digits, so the number of faults equals the
        // number of repetitions.
        QByteArray rtf = "{\\rtf1 ";
        for (int k = 0; k < c.faults; ++k)
            rtf += "\\'zq";
        rtf += "}";
        const RtfDocument document = RtfDocument::Parse(rtf);
        ASSERT_EQ(document.Problems().size(), c.problems);
        EXPECT_TRUE(document.Problems().last().message.contains(QString::fromUtf8(c.last)))
            << document.Problems().last().message.toStdString();
        EXPECT_EQ(document.ToBytes(), rtf);
    }
}

// At this depth the document is read, written back, has a field replaced, gets a page break and is
// appended to an output.
TEST(Structure, HundredThousandNestedGroups) {
    constexpr int kDepth = 100000;
    const QByteArray rtf =
        "{\\rtf1 " + QByteArray(kDepth, '{') + "\\'abX\\'bb" + QByteArray(kDepth, '}') + "\\par}";
    RtfDocument document = RtfDocument::Parse(rtf);
    EXPECT_TRUE(document.Problems().isEmpty());
    EXPECT_EQ(document.ToBytes(), rtf);
    EXPECT_EQ(document.ReplaceField(QStringLiteral("X"), QStringLiteral("ok")), 1);
    EXPECT_TRUE(document.SetPageBreakBefore());
    RtfOutputBuilder builder;
    builder.Append(document);
    // The second document is nothing but unclosed opening braces, a cut file, and it is still
    // appended after the first.
    builder.Append(RtfDocument::Parse(QByteArray(kDepth, '{')));
    const RtfDocument output = builder.ToDocument();
    // The second document starts with the section break that ends the first.
    EXPECT_EQ(output.PlainText(), QStringLiteral("ok\n\n"));
}

TEST(Structure, EveryByteIsKept) {
    QByteArray bytes;
    // A fixed arithmetic sequence of byte values, with no closing brace behind it, so arbitrary
    // bytes must survive reading.
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 7919 + i / 13) & 0xFF);
    const QByteArray rtf = "{\\rtf1 " + bytes;
    EXPECT_EQ(RtfDocument::Parse(rtf).ToBytes(), rtf);
}

TEST(Structure, PlainTextTemplate) {
    // Plain bytes behind a UTF-8 byte order mark: CRLF becomes a paragraph end, and the written
    // document gets a font table and a font size.
    const RtfDocument utf8 =
        RtfDocument::FromTemplateBytes("\xEF\xBB\xBFPan \xC2\xAB"
                                       "NAZWA\xC2\xBB\r\n\tZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n");
    EXPECT_TRUE(utf8.Problems().isEmpty());
    EXPECT_EQ(utf8.PlainText(), QStringLiteral("Pan «NAZWA»\n\tZażółć\n"));
    EXPECT_TRUE(utf8.ToBytes().contains("\\fcharset238 Calibri;"));
    EXPECT_TRUE(utf8.ToBytes().contains("\\fs24"));
    // Without a byte order mark these bytes read as cp1250 text, and a final paragraph end is
    // added although the input has no line end.
    const RtfDocument cp1250 = RtfDocument::FromTemplateBytes("Za\xbf\xf3\xb3\xe6 \xab"
                                                              "X\xbb");
    EXPECT_EQ(cp1250.PlainText(), QStringLiteral("Zażółć «X»\n"));
}

} // namespace
