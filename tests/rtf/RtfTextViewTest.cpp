// The decoded text: what a reader of the document sees, character by character.
#include "rtf/RtfDocument.h"
#include "rtf/RtfTextDecoder.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString Text(const char* rtf) {
    return RtfDocument::Parse(QByteArray(rtf)).TextView().text;
}

struct TextCase {
    const char* name;
    const char* rtf;
    const char16_t* text;
};

const TextCase kTextCases[] = {
    {"plain", "{\\rtf1 Hello world}", u"Hello world"},
    {"delimiting blank is not text", "{\\rtf1\\b Bold\\b0  next}", u"Bold next"},
    {"line ends are not text", "{\\rtf1 a\r\nb\nc}", u"abc"},
    {"ansicpg 1250", "{\\rtf1\\ansi\\ansicpg1250 \\'b9\\'e6\\'9c}", u"ąćś"},
    {"font charset beats ansicpg",
     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset238 B;}}"
     "\\f1 \\'b9{\\f0 \\'b9}}",
     u"ą¹"},
    {"default font charset", "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f1\\fcharset204 B;}}\\'e0}", u"а"},
    {"plain returns to default font",
     "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset238 A;}{\\f1\\fcharset0 "
     "B;}}\\f1\\'b9\\plain\\'b9}",
     u"¹ą"},
    {"unicode with fallback", "{\\rtf1\\uc1\\u261\\'b9x}", u"ąx"},
    {"negative unicode", "{\\rtf1\\u-3913?}", u"\uF0B7"},
    {"uc scoped to group", "{\\rtf1{\\uc2\\u228\\'E8a}\\u228 bc}", u"ääc"},
    {"uc0 has no fallback", "{\\rtf1\\uc0\\u261 x}", u"ąx"},
    {"fallback ends at group end", "{\\rtf1\\uc3\\u261{x}y}", u"ąxy"},
    {"surrogate pair", "{\\rtf1\\uc1\\u-10187 ?\\u-9157 ?}", u"\U0001D43B"},
    {"unpaired surrogate", "{\\rtf1\\uc1\\u-10187 ?x}", u"\uFFFDx"},
    {"character words",
     "{\\rtf1 a\\~b\\-c\\_d\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
     u"a\u00A0b\u00ADc\u2011d\u2014\u2013\u2022\u2018\u2019\u201C\u201D"},
    {"escaped braces", "{\\rtf1 \\{x\\}\\\\}", u"{x}\\"},
    {"breaks", "{\\rtf1 a\\tab b\\line c\\par d\\page e\\cell f\\row}",
     u"a\tb\u2028c\nd\fe\u0007f\n"},
    {"backslash line end is a paragraph", "{\\rtf1 a\\\nb}", u"a\nb"},
    {"tables are hidden",
     "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
     "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}x}",
     u"x"},
    {"ignorable destination", "{\\rtf1 a{\\*\\unknown hidden}b}", u"ab"},
    {"picture", "{\\rtf1 a{\\pict\\pngblip 0123abcd}b}", u"ab"},
    {"binary data", "{\\rtf1 a{\\pict\\bin4 }{x}}b}", u"ab"},
    {"field result, not instruction",
     "{\\rtf1 a{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}b}", u"alinkb"},
    {"header, footer and footnote are text",
     "{\\rtf1{\\header H\\par}{\\footer F\\par}a{\\footnote N}b}", u"H\nF\naNb"},
    {"list labels are not text", "{\\rtf1{\\listtext 1.\\tab}{\\pntext 2.}Item}", u"Item"},
    {"upr reads the unicode twin", "{\\rtf1{\\upr{ansi}{\\*\\ud{uni}}}}", u"uni"},
    {"text after the document is not read", "{\\rtf1 a}b", u"a"},
    {"symbol font", "{\\rtf1{\\fonttbl{\\f2\\fcharset2 Symbol;}}\\f2 \\'b7}", u"\uF0B7"},
    {"font table inside another destination names no font",
     "{\\rtf1{\\fonttbl{\\f2\\fcharset2 Symbol;}}{\\stylesheet{\\fonttbl{\\f2\\fcharset0 "
     "Arial;}}}\\f2 \\'b7}",
     u"\uF0B7"},
    // LibreOffice, too, takes a page header's font table for no font of the document.
    {"font table inside a page header names no font",
     "{\\rtf1{\\fonttbl{\\f1\\fcharset238 Arial;}}{\\header{\\fonttbl{\\f1\\fcharset2 "
     "Symbol;}}H\\par}\\f1 \\'bf}",
     u"H\nż"},
    {"font table of an upr pair's unicode twin",
     "{\\rtf1{\\upr{\\fonttbl{\\f1\\fcharset0 A;}}{\\*\\ud{\\fonttbl{\\f1\\fcharset238 "
     "A;}}}}\\f1 \\'bf}",
     u"ż"},
    // A font number given twice: the later entry's charset where it gives one, the earlier's
    // where it does not (as LibreOffice reads it).
    {"font number given twice",
     "{\\rtf1\\ansicpg1250{\\fonttbl{\\f0\\fcharset2 Symbol;}{\\f0\\fcharset238 A;}}\\f0 \\'bf}",
     u"ż"},
    {"font number given twice, the later without charset",
     "{\\rtf1\\ansicpg1250{\\fonttbl\\f0\\fcharset2 Symbol;\\f0 Arial;}\\f0 \\'bf}", u"\uF0BF"},
    // A font entry's words in any order, as LibreOffice reads them (checked with each).
    {"font charset before its number",
     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\fcharset204\\f1 Arial;}}\\f1\\'c0}", u"\u0410"},
    {"the last font charset of an entry wins",
     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f1\\fcharset238\\fcharset204 Arial;}}\\f1\\'c0}",
     u"\u0410"},
    {"a charset before a number is not the earlier font's",
     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset238 Arial;}{\\fcharset204\\f1 "
     "Arial;}}{\\f0\\'c0}{\\f1\\'c0}}",
     u"\u0154\u0410"},
    {"a group inside an entry names no charset of it",
     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f1\\fcharset204{\\fcharset238} Arial;}}\\f1\\'c0}",
     u"\u0410"},
    {"an entry's first number is its number",
     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f1\\f2\\fcharset204 Arial;}}\\f1\\'c0}", u"\u0410"},
    {"a group inside a font written without one",
     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl\\f1{\\*\\panose 02}\\fcharset204 Arial;}\\f1\\'c0}",
     u"\u0410"},
    // LibreOffice shows a \ud group outside an \upr pair as text, and so does the editor.
    {"ud group standing alone", "{\\rtf1 a{\\*\\ud b}c}", u"abc"},
    {"shift_jis pair", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0x}", u"\u3042x"},
    {"mac roman", "{\\rtf1\\mac \\'8a}", u"ä"},
};

class TextViewTable : public testing::TestWithParam<TextCase> {};

TEST_P(TextViewTable, DecodesAsAReaderSeesIt) {
    EXPECT_EQ(Text(GetParam().rtf), QString::fromUtf16(GetParam().text)) << GetParam().name;
}

// Walks the tokens as a reader of the stream does and compares every character and its
// source with the whole decoding.
void ExpectStreamAsWholeDecoding(const QByteArray& rtf) {
    const RtfDocument document = RtfDocument::Parse(rtf);
    const RtfTokenList& tokens = document.Tokens();
    const RtfDecodedText whole = RtfTextDecoder::Decode(tokens);
    RtfTextStream stream(tokens);
    std::size_t taken = 0;
    for (std::size_t token = 0; token < tokens.size(); ++token) {
        while (stream.Next(token)) {
            ASSERT_LT(taken, whole.sources.size()) << "token " << token;
            const RtfCharSource& expected = whole.sources[taken];
            const RtfCharSource& actual = stream.Source();
            ASSERT_EQ(stream.Char(), whole.view.text[qsizetype(taken)]) << "character " << taken;
            ASSERT_EQ(actual.token, expected.token) << "character " << taken;
            ASSERT_EQ(actual.byte, expected.byte) << "character " << taken;
            ASSERT_EQ(actual.endToken, expected.endToken) << "character " << taken;
            ASSERT_EQ(actual.endByte, expected.endByte) << "character " << taken;
            ASSERT_EQ(actual.token, token) << "character " << taken << " came late";
            stream.Take();
            ++taken;
        }
    }
    EXPECT_EQ(taken, whole.sources.size());
}

TEST_P(TextViewTable, StreamReadsWhatTheWholeDecodingReads) {
    ExpectStreamAsWholeDecoding(GetParam().rtf);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextViewTable, testing::ValuesIn(kTextCases));

// Long enough that taken characters are dropped many times, with the pieces that make a
// character wait for later tokens: double-byte pairs, fallbacks, surrogate pairs.
TEST(TextStream, LongDocumentReadsAsTheWholeDecoding) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg932\\uc2 ";
    for (int i = 0; i < 3000; ++i) {
        rtf += "ab\\'82\\'a0\\'82";
        rtf += (i % 7 == 0) ? "{\\b\\'a0}" : "\\'a0";
        rtf += "\\u261\\'b9\\'b9\\u-10187 ??\\u-9157 ??\\par\n";
        if (i % 11 == 0)
            rtf += "{\\uc1\\u261 x\\u-10187 ?}y";
    }
    rtf += "}";
    ExpectStreamAsWholeDecoding(rtf);
}

TEST(TextStream, CorpusReadsAsTheWholeDecoding) {
    KL_REQUIRE_SHARED("rtf-corpus");
    const QDir folder(TestPaths::Shared() + QStringLiteral("rtf-corpus"));
    const QStringList names = folder.entryList({QStringLiteral("*.rtf")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ExpectStreamAsWholeDecoding(file.readAll());
    }
}

TEST(TextView, EveryCharacterKnowsWhereItIsSpelt) {
    const QByteArray rtf = "{\\rtf1\\ansicpg1250\\uc1 a\\u261\\'b9{\\b\\'e6}}";
    const RtfTextView view = RtfDocument::Parse(rtf).TextView();
    ASSERT_EQ(view.text, QStringLiteral("aąć"));
    ASSERT_EQ(view.sourceOffsets.size(), 3u);
    EXPECT_EQ(view.sourceOffsets[0], rtf.indexOf(" a") + 1);
    EXPECT_EQ(view.sourceOffsets[1], rtf.indexOf("\\u261"));
    EXPECT_EQ(view.sourceOffsets[2], rtf.indexOf("\\'e6"));
}

TEST(TextView, PlainTextShowsBreaksAsLinesAndCellsAsTabs) {
    const RtfDocument document = RtfDocument::Parse("{\\rtf1 a\\line b\\par c\\cell d\\cell\\row}");
    EXPECT_EQ(document.PlainText(), QStringLiteral("a\nb\nc\td\t\n"));
}

// The plain text read as a stream, in pieces, for a long document (the command line's
// `text`): the same text, breaks and cells shown alike, no surrogate pair cut in two.
TEST(TextView, PlainTextReadInPiecesIsThePlainText) {
    // Four characters, then blocks of eleven whose fifth is the first half of a pair: the
    // 65,536th character of the text is one.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\uc1 wxyz";
    for (int i = 0; i < 9000; ++i)
        rtf += "ab\\'b9 \\u-10179?\\u-8704?\\line\\tab c\\cell\\par\n";
    rtf += "}";
    const RtfDocument document = RtfDocument::Parse(rtf);
    QString read;
    int pieces = 0;
    document.ReadPlainText([&](QStringView piece) {
        ASSERT_FALSE(piece.isEmpty());
        EXPECT_FALSE(piece.back().isHighSurrogate()) << "piece " << pieces;
        read += piece;
        ++pieces;
    });
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(read, document.PlainText());
    EXPECT_EQ(read.count(u'\n'), 2 * 9000);
}

} // namespace
