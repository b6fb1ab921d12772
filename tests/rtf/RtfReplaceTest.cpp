// Marker replacement: found in the decoded text, written back into the token stream.
#include "rtf/RtfDocument.h"

#include <gtest/gtest.h>

namespace {

struct ReplaceCase {
    const char* name;
    const char* rtf;
    const char16_t* field;
    const char16_t* value;
    const char* expected; // the written bytes
};

const ReplaceCase kReplaceCases[] = {
    {"plain marker", "{\\rtf1 A \\'abNAZWA\\'bb B}", u"NAZWA", u"Jan", "{\\rtf1 A Jan B}"},
    {"case does not matter", "{\\rtf1 \\'abNazwa\\'bb}", u"nAzWa", u"x", "{\\rtf1 x}"},
    {"marker across groups takes the first character's formatting",
     "{\\rtf1\\ansicpg1250 {\\b \\'abNA}ZWA\\'bb!}", u"NAZWA", u"Jan",
     "{\\rtf1\\ansicpg1250 {\\b Jan}!}"},
    {"marker split by an italic group", "{\\rtf1 \\'abNAZ{\\i WA}\\'bb}", u"NAZWA", u"J",
     "{\\rtf1 J{\\i }}"},
    {"unicode spelling of the guillemets", "{\\rtf1\\uc1 \\u171\\'abX\\u187\\'bb}", u"X", u"1",
     "{\\rtf1\\uc1 1}"},
    {"literal cp1252 guillemets",
     "{\\rtf1\\ansi \xab"
     "X\xbb}",
     u"X", u"1", "{\\rtf1\\ansi 1}"},
    {"every occurrence", "{\\rtf1 \\'abX\\'bb-\\'abX\\'bb-\\'abx\\'bb}", u"X", u"1",
     "{\\rtf1 1-1-1}"},
    {"other markers stay", "{\\rtf1 \\'abFOO\\'bb \\'abX \\'bb}", u"X", u"1",
     "{\\rtf1 \\'abFOO\\'bb \\'abX \\'bb}"},
    {"escaping", "{\\rtf1 \\'abX\\'bb}", u"X", u"a\\b{c}\td\ne",
     "{\\rtf1 a\\\\b\\{c\\}\\tab d\\line e}"},
    {"non-ascii as \\u with a cp1250 fallback", "{\\rtf1\\ansi\\ansicpg1250\\uc1 \\'abX\\'bb}",
     u"X", u"Łódź", "{\\rtf1\\ansi\\ansicpg1250\\uc1 \\u321\\'a3\\u243\\'f3d\\u378\\'9f}"},
    {"fallback follows \\uc", "{\\rtf1\\uc2 \\'abX\\'bb}", u"X", u"ą", "{\\rtf1\\uc2 \\u261??}"},
    {"no fallback under \\uc0", "{\\rtf1\\uc0 \\'abX\\'bb}", u"X", u"ą1", "{\\rtf1\\uc0 \\u261 1}"},
    {"character beyond the font's code page", "{\\rtf1\\ansi \\'abX\\'bb}", u"X", u"ą",
     "{\\rtf1\\ansi \\u261?}"},
    {"surrogate pair", "{\\rtf1 \\'abX\\'bb}", u"X", u"\U0001F600", "{\\rtf1 \\u-10179?\\u-8704?}"},
    {"a control word does not swallow the value", "{\\rtf1\\b\\'abX\\'bb}", u"X", u"old",
     "{\\rtf1\\b old}"},
    {"a control word does not swallow the text after a removed marker",
     "{\\rtf1 \\'abX{\\i Y}\\b\\'bbold}", u"XY", u"", "{\\rtf1 {\\i }\\b old}"},
    {"value that holds its own marker", "{\\rtf1 \\'abX\\'bb}", u"X", u"a\u00ABX\u00BBb",
     "{\\rtf1 a\\u171\\'abX\\u187\\'bbb}"},
    {"marker in a header", "{\\rtf1{\\header \\'abX\\'bb}}", u"X", u"1", "{\\rtf1{\\header 1}}"},
    {"marker in a field instruction stays",
     "{\\rtf1{\\field{\\*\\fldinst \\'abX\\'bb}{\\fldrslt y}}}", u"X", u"1",
     "{\\rtf1{\\field{\\*\\fldinst \\'abX\\'bb}{\\fldrslt y}}}"},
    {"empty value removes the marker", "{\\rtf1 a\\'abX\\'bb b}", u"X", u"", "{\\rtf1 a b}"},
    // A word right behind "\*", line ends between or not, would make the group an ignorable
    // destination and hide the value: an empty group stands between.
    {"value right behind \\* and a line end", "{\\rtf1{\\*\n\\'abX\\'bb}}", u"X", u"ą",
     "{\\rtf1{\\*\n{}\\u261?}}"},
    // A marker that opened its group, blanks before it or not: "\*" or a destination word
    // behind it would name the group's destination once it is gone.
    {"removed marker that opened a group before \\*", "{\\rtf1 a{\\'abX\\'bb\\*\\foo c}d}", u"X",
     u"", "{\\rtf1 a{{}\\*\\foo c}d}"},
    {"removed marker behind a blank before \\*", "{\\rtf1{ \\'abX\\'bb\\*\\foo c}}", u"X", u"",
     "{\\rtf1{ {}\\*\\foo c}}"},
    {"removed marker behind a blank before a destination word", "{\\rtf1{ \\'abX\\'bb\\pict 0a}}",
     u"X", u"", "{\\rtf1{ {}\\pict 0a}}"},
};

class ReplaceTable : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTable, WritesTheValueInPlaceOfTheMarker) {
    const ReplaceCase& c = GetParam();
    RtfDocument document = RtfDocument::Parse(QByteArray(c.rtf));
    document.ReplaceField(QString::fromUtf16(c.field), QString::fromUtf16(c.value));
    EXPECT_EQ(document.ToBytes(), QByteArray(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceTable, testing::ValuesIn(kReplaceCases));

TEST(Replace, ValueReadsBackAsText) {
    RtfDocument document =
        RtfDocument::Parse("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Arial;}}\\uc1 "
                           "Pan \\'abNAZWA\\'bb.}");
    const QString value = QStringLiteral("Zażółć gęślą jaźń \U0001F600 {x}\\");
    EXPECT_EQ(document.ReplaceField(QStringLiteral("nazwa"), value), 1);
    const RtfDocument reread = RtfDocument::Parse(document.ToBytes());
    EXPECT_TRUE(reread.Problems().isEmpty());
    EXPECT_EQ(reread.TextView().text, QStringLiteral("Pan ") + value + u'.');
}

TEST(Replace, CountsReplacementsAndLeavesAnUnchangedDocumentAlone) {
    const QByteArray rtf = "{\\rtf1 \\'abA\\'bb \\'abA\\'bb \\'abB\\'bb}";
    RtfDocument document = RtfDocument::Parse(rtf);
    EXPECT_EQ(document.ReplaceField(QStringLiteral("C"), QStringLiteral("x")), 0);
    EXPECT_EQ(document.ToBytes(), rtf);
    EXPECT_EQ(document.ReplaceField(QStringLiteral("A"), QStringLiteral("\u00ABA\u00BB")), 2);
    EXPECT_EQ(document.ReplaceField(QStringLiteral("B"), QString()), 1);
    EXPECT_EQ(document.TextView().text, QStringLiteral("\u00ABA\u00BB \u00ABA\u00BB "));
}

TEST(Replace, LaterFieldFillsAMarkerInsideAnEarlierValue) {
    RtfDocument document = RtfDocument::Parse("{\\rtf1 \\'abMIEJSCOWOSC\\'bb}");
    document.ReplaceField(QStringLiteral("MIEJSCOWOSC"), QStringLiteral("\u00ABNAZWA\u00BB"));
    document.ReplaceField(QStringLiteral("NAZWA"), QStringLiteral("Jan"));
    EXPECT_EQ(document.PlainText(), QStringLiteral("Jan"));
}

// Text replaced across a word and a \' without digits: the \' goes (text after it would
// complete it into a byte), and the word gets its delimiter before the text that follows.
TEST(Replace, TextAcrossAWordAndABrokenHexByteKeepsTheWordApart) {
    RtfDocument document = RtfDocument::Parse("{\\rtf1 94\\c\\'&u}");
    ASSERT_EQ(document.PlainText(), QStringLiteral("94&u"));
    document.ReplaceText(QStringLiteral("4&"), QStringLiteral("x"));
    EXPECT_EQ(document.ToBytes(), QByteArray("{\\rtf1 9x\\c u}"));
    EXPECT_EQ(RtfDocument::Parse(document.ToBytes()).PlainText(), QStringLiteral("9xu"));
}

// A letter as the run fills it: the page break first, then every field in turn, all written
// into the tokens at once. The page break and the first value stand at one place, markers
// stand side by side, a later field fills a marker inside an earlier value and one across a
// group.
TEST(Replace, ALetterFilledAsTheRunFillsIt) {
    RtfDocument letter = RtfDocument::Parse(
        "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Arial;}}\\f0\\pard\\'abA\\'bb"
        "\\'abB\\'bb{\\b \\'abC}\\'bb x\\par\\pard \\'abA\\'bb\\'ab\\'abB\\'bb\\'bb\\par}");
    ASSERT_TRUE(letter.SetPageBreakBefore());
    EXPECT_EQ(letter.ReplaceField(QStringLiteral("A"), QStringLiteral("Jan")), 2);
    EXPECT_EQ(letter.ReplaceField(QStringLiteral("B"), QStringLiteral("\u00ABC\u00BBy")), 2);
    EXPECT_EQ(letter.ReplaceField(QStringLiteral("C"), QStringLiteral("Łódź")), 3);
    EXPECT_EQ(
        letter.ToBytes(),
        QByteArray("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Arial;}}\\f0\\pard"
                   "\\pagebb Jan\\u321\\'a3\\u243\\'f3d\\u378\\'9fy{\\b \\u321\\'a3\\u243\\'f3d"
                   "\\u378\\'9f} x\\par\\pard \\pard Jan\\'ab\\u321\\'a3\\u243\\'f3d\\u378\\'9f"
                   "y\\'bb\\par}"));
    EXPECT_EQ(RtfDocument::Parse(letter.ToBytes()).PlainText(),
              QStringLiteral("JanŁódźyŁódź x\nJan\u00ABŁódźy\u00BB\n"));
}

TEST(Replace, MultiByteCodePageMarker) {
    // Shift_JIS text around a marker: the pairs of bytes stay whole.
    RtfDocument document = RtfDocument::Parse(
        "{\\rtf1\\ansi\\ansicpg932\\uc2 \\'82\\'a0\\u171\\'81\\'e1X\\u187\\'81\\'e2\\'82\\'a2}");
    ASSERT_EQ(document.PlainText(), QStringLiteral("\u3042\u00ABX\u00BB\u3044"));
    document.ReplaceField(QStringLiteral("X"), QStringLiteral("ą"));
    EXPECT_EQ(document.PlainText(), QStringLiteral("\u3042ą\u3044"));
}

// Each letter of an output is a section of its own: its page count is the section's. The name
// changes only where it names the field; the shown result and the text stay.
TEST(RtfPageCountTest, PageCountFieldsCountTheirSectionsPages) {
    RtfDocument letter =
        RtfDocument::Parse("{\\rtf1{\\footer Strona {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} z "
                           "{\\field{\\*\\fldinst NUMPAGES \\\\* MERGEFORMAT}{\\fldrslt 2}}\\par}"
                           "{\\field{\\*\\fldinst {\\b NUMPAGES}}{\\fldrslt 2}} NUMPAGES w tekscie "
                           "{\\field{\\*\\fldinst DOCPROPERTY NUMPAGESX}{\\fldrslt x}}\\par}");
    EXPECT_EQ(letter.CountPagesPerSection(), 2);
    const QByteArray bytes = letter.ToBytes();
    EXPECT_EQ(bytes.count("SECTIONPAGES"), 2) << bytes.constData();
    EXPECT_TRUE(bytes.contains("{\\*\\fldinst SECTIONPAGES \\\\* MERGEFORMAT}{\\fldrslt 2}"))
        << bytes.constData();
    EXPECT_TRUE(bytes.contains("NUMPAGESX"));
    EXPECT_TRUE(letter.PlainText().contains(u"NUMPAGES w tekscie"));
    EXPECT_EQ(letter.CountPagesPerSection(), 0) << "nothing left to change";
}

} // namespace
