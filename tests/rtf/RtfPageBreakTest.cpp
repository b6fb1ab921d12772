// Page break before the first paragraph of a document's body.
#include "rtf/RtfDocument.h"

#include <gtest/gtest.h>

namespace {

struct PageBreakCase {
    const char* name;
    const char* rtf;
    const char* expected;
};

const PageBreakCase kPageBreakCases[] = {
    {"after the paragraph's own properties", "{\\rtf1\\pard\\qc\\sb240 Text\\par}",
     "{\\rtf1\\pard\\qc\\sb240 \\pagebb Text\\par\\pard\\qc\\sb240 }"},
    {"headers and tables come first",
     "{\\rtf1{\\fonttbl{\\f0 A;}}{\\header\\pard H\\par}\\pard\\f0 T\\par}",
     "{\\rtf1{\\fonttbl{\\f0 A;}}{\\header\\pard H\\par}\\pard\\f0 \\pagebb T\\par\\pard }"},
    {"first run in a group of its own", "{\\rtf1\\pard{\\b Bold} text\\par}",
     "{\\rtf1\\pard\\pagebb {\\b Bold} text\\par\\pard }"},
    {"paragraph in a group", "{\\rtf1{\\pard\\ql T\\par}}",
     "{\\rtf1{\\pard\\ql \\pagebb T\\par\\pard\\ql }}"},
    {"table first: the first cell's paragraph",
     "{\\rtf1\\trowd\\cellx1000\\pard\\intbl A\\cell\\row\\pard B\\par}",
     "{\\rtf1\\trowd\\cellx1000\\pard\\intbl \\pagebb A\\cell\\pard\\intbl \\row\\pard B\\par}"},
    {"section break first", "{\\rtf1\\sectd\\sbkpage\\pard\\sect\\pard T\\par}",
     "{\\rtf1\\sectd\\sbkpage\\pard\\pagebb \\sect\\pard \\pard T\\par}"},
    {"empty first paragraph", "{\\rtf1\\pard\\par T\\par}",
     "{\\rtf1\\pard\\pagebb \\par \\pard T\\par}"},
    {"a \\pard after the text still counts", "{\\rtf1 T\\pard\\qr\\par}",
     "{\\rtf1 T\\pard\\pagebb \\qr\\par\\pard\\qr }"},
    {"first paragraph without an end", "{\\rtf1\\pard T}", "{\\rtf1\\pard \\pagebb T}"},
    {"field result first", "{\\rtf1\\pard{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}",
     "{\\rtf1\\pard\\pagebb {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par\\pard }"},
    {"paragraph inside a field result: in front of the field",
     "{\\rtf1\\pard\\s2 {\\field{\\*\\fldinst TOC}{\\fldrslt {\\b One}{\\b\\par }Two\\par }}\\par}",
     "{\\rtf1\\pard\\s2 \\pagebb {\\field{\\*\\fldinst TOC}{\\fldrslt {\\b One}{\\b\\par "
     "\\pard\\s2 }Two\\par }}\\par}"},
    // Paragraph properties last until \pard: behind the first paragraph's end, those in force
    // come again without the page break, so the paragraphs that follow do not each start a page.
    {"later paragraphs without their own \\pard", "{\\rtf1\\pard Eins\\par Zwei\\par}",
     "{\\rtf1\\pard \\pagebb Eins\\par \\pard Zwei\\par}"},
    {"paragraph properties come again, character ones do not",
     "{\\rtf1\\pard\\s2\\qc\\li720\\b Eins\\b0\\tx1000\\par Zwei\\par}",
     "{\\rtf1\\pard\\s2\\qc\\li720\\b \\pagebb Eins\\b0\\tx1000\\par "
     "\\pard\\s2\\qc\\li720\\tx1000 Zwei\\par}"},
    {"legacy numbering comes again",
     "{\\rtf1\\pard{\\*\\pn\\pnlvlbody\\pndec}\\fi-360 Eins\\par Zwei\\par}",
     "{\\rtf1\\pard{\\*\\pn\\pnlvlbody\\pndec}\\fi-360 \\pagebb Eins\\par "
     "\\pard{\\*\\pn\\pnlvlbody\\pndec}\\fi-360 Zwei\\par}"},
    // A word right behind "\*" makes its group an ignorable destination, line ends between
    // or not: the page break goes in front of the group, whose text stays.
    {"text right behind \\* and a line end", "{\\rtf{\\*\nz", "{\\rtf\\pagebb {\\*\nz"},
    {"escaped brace, then text behind \\* and line ends", "{\\rtf{\\{\\rtf{\\*\n*\nz",
     "{\\rtf{\\pagebb \\{\\rtf{\\*\n*\nz"},
    {"text right behind \\*", "{\\rtf1\\pard{\\*z}\\par}",
     "{\\rtf1\\pard\\pagebb {\\*z}\\par\\pard }"},
    // The properties written again end with a group: no blank behind its "}", it would be text.
    {"numbering group last before the end", "{\\rtf{\\pn}\\\n",
     "{\\rtf{\\pn}\\pagebb \\\n\\pard{\\pn}"},
    // A line feed written as \uN is text, not a paragraph's end: nothing goes between it and
    // the fallback character readers skip.
    {"line feed as \\uN with its fallback", "{\\rtf\\u10p", "{\\rtf\\pagebb \\u10p"},
    {"line feed as \\uN then a paragraph", "{\\rtf1\\pard A\\u10?B\\par C\\par}",
     "{\\rtf1\\pard \\pagebb A\\u10?B\\par \\pard C\\par}"},
    // A \pard that is part of a \uN's fallback (\uc2: "\pard" and "\'93") is skipped by
    // readers: the page break goes behind the whole fallback.
    {"\\pard inside a \\uN fallback", "{\\rtf1{\\uc2\\u228\\pard\\'93hi\\par}}",
     "{\\rtf1{\\uc2\\u228\\pard\\'93\\pagebb hi\\par\\pard }}"},
};

class PageBreakTable : public testing::TestWithParam<PageBreakCase> {};

TEST_P(PageBreakTable, GoesIntoTheFirstParagraph) {
    RtfDocument document = RtfDocument::Parse(QByteArray(GetParam().rtf));
    const QString text = document.PlainText();
    EXPECT_TRUE(document.SetPageBreakBefore());
    EXPECT_EQ(document.ToBytes(), QByteArray(GetParam().expected)) << GetParam().name;
    // The page break changes no text.
    EXPECT_EQ(RtfDocument::Parse(document.ToBytes()).PlainText(), text) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PageBreakTable, testing::ValuesIn(kPageBreakCases));

TEST(PageBreak, DocumentWithoutParagraph) {
    RtfDocument document = RtfDocument::Parse("{\\rtf1{\\fonttbl{\\f0 A;}}}");
    EXPECT_FALSE(document.SetPageBreakBefore());
    EXPECT_EQ(document.ToBytes(), QByteArray("{\\rtf1{\\fonttbl{\\f0 A;}}}"));
}

} // namespace
