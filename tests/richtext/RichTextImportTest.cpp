// RTF -> QTextDocument: what the editor shows of each kind of formatting.
#include "RichTextFixtures.h"

#include "richtext/RichTextParagraphFormat.h"
#include "richtext/RichTextProperty.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

using namespace RichTextFixtures;

QByteArray PngHex(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

TEST(RichTextImportTest, ReadsCharacterFormats) {
    const auto document =
        Read("\\pard\\plain\\f1\\fs28 Zwykly {\\b Gruby}{\\i Pochyly}{\\ul Podkreslony}"
             "{\\strike Skreslony}{\\cf1 Czerwony}{\\highlight2 Tlo}{\\f0\\fs20 Arial10}"
             "{\\super Gora}{\\sub Dol}\\par");
    const QTextCharFormat plain = CharFormatOf(*document, "Zwykly");
    EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 14.0);
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    EXPECT_EQ(CharFormatOf(*document, "Gruby").fontWeight(), QFont::Bold);
    EXPECT_TRUE(CharFormatOf(*document, "Pochyly").fontItalic());
    EXPECT_TRUE(CharFormatOf(*document, "Podkreslony").fontUnderline());
    EXPECT_TRUE(CharFormatOf(*document, "Skreslony").fontStrikeOut());
    EXPECT_EQ(CharFormatOf(*document, "Czerwony").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(CharFormatOf(*document, "Tlo").background().color(), QColor(0, 0, 255));
    const QTextCharFormat arial = CharFormatOf(*document, "Arial10");
    EXPECT_EQ(arial.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_DOUBLE_EQ(arial.fontPointSize(), 10.0);
    EXPECT_EQ(CharFormatOf(*document, "Gora").verticalAlignment(),
              QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(CharFormatOf(*document, "Dol").verticalAlignment(), QTextCharFormat::AlignSubScript);
}

// A font name may spell a brace or a backslash as "\{", "\}" or "\\"; the name keeps it, and
// a resave finds the font again by that name.
TEST(RichTextImportTest, ReadsEscapedCharactersOfAFontName) {
    const auto document = RichTextImport::Read(
        "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 A\\{b\\}\\\\c;}}\\f0 x\\par}");
    EXPECT_EQ(CharFormatOf(*document, "x").fontFamilies().toStringList(),
              QStringList{QStringLiteral("A{b}\\c")});
    const QByteArray saved = RichTextExport::Write(*document);
    EXPECT_EQ(saved.count("A\\{b\\}\\\\c;"), 1) << saved.constData();
}

// A save leaves control characters out of a font's name, so the reading does too: otherwise
// the name read and the name written differ, and every save adds a font.
TEST(RichTextImportTest, FontNamesLeaveOutControlCharacters) {
    const struct {
        const char* entry;
        const char* family;
    } cases[] = {
        {"A\x7f"
         "B;",
         "AB"},
        {"A\\'7fB\\'09;", "AB"},
        {"A\\u127?\\u8232?B;", "AB"},
        {"\x7f", "Times New Roman"},
    };
    for (const auto& example : cases) {
        const QByteArray rtf = QByteArray("{\\rtf1{\\fonttbl\\f0 ") + example.entry + "}x\\par}";
        const auto document = RichTextImport::Read(rtf);
        EXPECT_EQ(CharFormatOf(*document, "x").fontFamilies().toStringList(),
                  QStringList{QString::fromLatin1(example.family)})
            << example.entry;
        const QByteArray saved = RichTextExport::Write(*document);
        EXPECT_EQ(RichTextExport::Write(*RichTextImport::Read(saved)), saved) << example.entry;
    }
}

TEST(RichTextImportTest, DecodesCodePagesAndUnicode) {
    // Windows-1250 bytes in a \fcharset238 font, \uN with a fallback, a Cyrillic font's byte.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}"
        "{\\f1\\fswiss\\fcharset204 Arial Cyr;}}\\pard\\plain Za\\'bf\\'f3\\'b3\\'e6 "
        "\\u380\\'bfe {\\f1\\'c0}\\par}";
    const auto document = RichTextImport::Read(rtf);
    EXPECT_EQ(document->toPlainText(), QStringLiteral("Zażółć że А"));
}

struct ParagraphCase {
    const char* name;
    const char* words;
    int firstIndent, leftOffset, rightIndent; // points
    RichTextParagraphFormat::Alignment alignment;
};

class RichTextImportParagraphTest : public ::testing::TestWithParam<ParagraphCase> {};

TEST_P(RichTextImportParagraphTest, ReadsIndentsAndAlignmentInPoints) {
    const ParagraphCase& c = GetParam();
    const auto document = Read(QByteArray("\\pard\\plain") + c.words + " Akapit\\par");
    const auto attributes = RichTextParagraphFormat::ReadAttributes(QTextCursor(document.get()));
    EXPECT_EQ(attributes.firstIndent, c.firstIndent);
    EXPECT_EQ(attributes.leftOffset, c.leftOffset);
    EXPECT_EQ(attributes.rightIndent, c.rightIndent);
    EXPECT_EQ(attributes.alignment, c.alignment);
}

using Align = RichTextParagraphFormat::Alignment;
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextImportParagraphTest,
    ::testing::Values(ParagraphCase{"plain", "", 0, 0, 0, Align::Left},
                      // first line at 28 pt, the other lines at 14 pt
                      ParagraphCase{"indented", "\\li280\\fi280", 28, -14, 0, Align::Left},
                      ParagraphCase{"hanging", "\\li567\\fi-567\\qc", 0, 28, 0, Align::Center},
                      ParagraphCase{"right", "\\ri1440\\qr", 0, 0, 72, Align::Right},
                      ParagraphCase{"justified", "\\qj", 0, 0, 0, Align::Justify}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextImportTest, ReadsSpacingLineSpacingAndPageFlow) {
    const auto document = Read("\\pard\\plain\\sb170\\sa340\\sl360\\slmult1 Poltora\\par"
                               "\\pard\\plain\\sl-300\\slmult0\\pagebb\\keep\\keepn Dokladnie\\par"
                               "\\pard\\plain\\sl300\\slmult0 Conajmniej\\par");
    const QTextBlockFormat first = BlockOf(*document, "Poltora").blockFormat();
    EXPECT_EQ(RichTextUnits::PixelsToWholeTwips(first.topMargin()), 170);
    EXPECT_EQ(RichTextUnits::PixelsToWholeTwips(first.bottomMargin()), 340);
    EXPECT_EQ(first.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_DOUBLE_EQ(first.lineHeight(), 150.0);
    const QTextBlockFormat exact = BlockOf(*document, "Dokladnie").blockFormat();
    EXPECT_EQ(exact.lineHeightType(), QTextBlockFormat::FixedHeight);
    EXPECT_EQ(RichTextUnits::PixelsToWholeTwips(exact.lineHeight()), 300);
    EXPECT_EQ(exact.pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_TRUE(exact.nonBreakableLines());
    EXPECT_TRUE(exact.boolProperty(RichTextProperty::KeepWithNext));
    const QTextBlockFormat least = BlockOf(*document, "Conajmniej").blockFormat();
    EXPECT_EQ(least.lineHeightType(), QTextBlockFormat::MinimumHeight);
}

TEST(RichTextImportTest, ReadsTabStopsWithKindsAndLeaders) {
    const auto document =
        Read("\\pard\\plain\\tx1440\\tqc\\tx2880\\tldot\\tqr\\tx4320\\tqdec\\tx5760 A\\tab B\\par");
    const QTextBlockFormat format = BlockOf(*document, "A").blockFormat();
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    ASSERT_EQ(tabs.size(), 4);
    EXPECT_DOUBLE_EQ(tabs[0].position, 96.0);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_EQ(tabs[1].type, QTextOption::CenterTab);
    EXPECT_EQ(tabs[2].type, QTextOption::RightTab);
    EXPECT_EQ(tabs[3].type, QTextOption::DelimiterTab);
    EXPECT_EQ(format.property(RichTextProperty::TabLeaders).value<QList<int>>(),
              (QList<int>{0, 0, 1, 0}));
    EXPECT_EQ(BlockOf(*document, "A").text(), QStringLiteral("A\tB"));
}

TEST(RichTextImportTest, ReadsListTableListsWithTheirStartAndText) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
        "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc4\\levelstartat3"
        "{\\leveltext\\'03(\\'00);}{\\levelnumbers\\'02;}}{\\listlevel\\levelnfc23"
        "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}}\\listid7}}"
        "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
        "{\\listtext c)\\tab}\\pard\\ls1\\li720\\fi-360 Pierwszy\\par"
        "{\\listtext d)\\tab}Drugi\\par"
        "{\\listtext \\'95\\tab}\\pard\\ls1\\ilvl1\\li1440\\fi-360 Punkt\\par"
        "\\pard Zwykly\\par}";
    const auto document = RichTextImport::Read(rtf);
    const QTextBlock first = BlockOf(*document, "Pierwszy");
    ASSERT_TRUE(first.textList());
    EXPECT_EQ(first.text(), QStringLiteral("Pierwszy")); // the number is the list's, not text
    const QTextListFormat format = first.textList()->format();
    EXPECT_EQ(format.style(), QTextListFormat::ListLowerAlpha);
    EXPECT_EQ(format.numberPrefix(), QStringLiteral("("));
    EXPECT_EQ(format.numberSuffix(), QStringLiteral(")"));
    EXPECT_EQ(format.intProperty(RichTextProperty::ListStart), 3);
    EXPECT_EQ(BlockOf(*document, "Drugi").textList(), first.textList());
    ASSERT_TRUE(BlockOf(*document, "Punkt").textList());
    EXPECT_EQ(BlockOf(*document, "Punkt").textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_FALSE(BlockOf(*document, "Zwykly").textList());
}

// A list table has one byte for the length of a level's text: a longer label from the file is
// cut so that it can be written back, and the resave resaves to itself.
TEST(RichTextImportTest, ListLabelsFitTheListTable) {
    const QByteArray text(300, 'x');
    const QByteArray bodies[] = {
        "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb " + text + "}}A\\par",
        "\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxtb " + text + "}{\\pntxta " + text + "}}A\\par",
    };
    for (const QByteArray& body : bodies) {
        const auto document = Read(body);
        const QTextList* list = BlockOf(*document, "A").textList();
        ASSERT_TRUE(list);
        const QTextListFormat format = list->format();
        EXPECT_LE(format.stringProperty(RichTextProperty::ListBullet).size(), 255);
        EXPECT_LE(format.numberPrefix().size() + format.numberSuffix().size() + 1, 255);
        const QByteArray saved = RichTextExport::Write(*document);
        EXPECT_EQ(RichTextExport::Write(*RichTextImport::Read(saved)), saved);
    }
}

// A list label holds what can be printed: a broken or zero \' or a control character in it
// has no spelling in a list table, and a bullet of nothing but that is the plain bullet.
TEST(RichTextImportTest, ListLabelsKeepOnlyPrintableCharacters) {
    const struct {
        QByteArray body;
        QString bullet, prefix;
    } cases[] = {
        {"\\pard{\\*\\pn\\pnlvlblt{\\pntxtb \\'}}A\\par", {}, {}},
        {"\\pard{\\*\\pn\\pnlvlblt{\\pntxtb \\'00}}A\\par", {}, {}},
        {"\\pard{\\*\\pn\\pnlvlblt{\\pntxtb \\'07-\\'0a}}A\\par", QStringLiteral("-"), {}},
        {"\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxtb \\'1f(}}A\\par", {}, QStringLiteral("(")},
    };
    for (const auto& [body, bullet, prefix] : cases) {
        SCOPED_TRACE(body.constData());
        const auto document = Read(body);
        const QTextList* list = BlockOf(*document, "A").textList();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->format().stringProperty(RichTextProperty::ListBullet), bullet);
        EXPECT_EQ(list->format().numberPrefix(), prefix);
        // The plain bullet is written as U+2022 and read back as that character: from the
        // resave on, the bytes stay the same.
        const QByteArray resaved =
            RichTextExport::Write(*RichTextImport::Read(RichTextExport::Write(*document)));
        EXPECT_EQ(RichTextExport::Write(*RichTextImport::Read(resaved)), resaved);
    }
}

TEST(RichTextImportTest, ReadsLegacyNumbering) {
    const auto document =
        Read("\\pard{\\pntext\\f0 A)\\tab}{\\*\\pn\\pnlvlbody\\pnucltr\\pnstart1\\pnindent360"
             "{\\pntxta )}}\\li360\\fi-360 Jeden\\par"
             "\\pard{\\pntext\\f0 B)\\tab}{\\*\\pn\\pnlvlbody\\pnucltr\\pnstart1\\pnindent360"
             "{\\pntxta )}}\\li360\\fi-360 Dwa\\par"
             "\\pard{\\pntext\\f0 \\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}Kropka\\par"
             "\\pard Zwykly\\par");
    const QTextBlock one = BlockOf(*document, "Jeden");
    ASSERT_TRUE(one.textList());
    EXPECT_EQ(one.textList()->format().style(), QTextListFormat::ListUpperAlpha);
    EXPECT_EQ(one.textList()->format().numberSuffix(), QStringLiteral(")"));
    EXPECT_EQ(one.textList()->format().intProperty(RichTextProperty::ListNumberTab), 360);
    EXPECT_EQ(BlockOf(*document, "Dwa").textList(), one.textList());
    ASSERT_TRUE(BlockOf(*document, "Kropka").textList());
    EXPECT_EQ(BlockOf(*document, "Kropka").textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_FALSE(BlockOf(*document, "Zwykly").textList());
    EXPECT_EQ(document->toPlainText(), QStringLiteral("Jeden\nDwa\nKropka\nZwykly"));
}

TEST(RichTextImportTest, ReadsTablesWithWidthsBordersShadingAndMergedCells) {
    // Row 1: a cell merged across two columns, then a cell that starts a vertical merge.
    // Row 2: two cells, then the continued vertical merge.
    const auto document =
        Read("\\trowd\\trgaph108\\clmgf\\clbrdrt\\brdrs\\brdrw20\\brdrcf1\\cellx2000"
             "\\clmrg\\cellx4000\\clvmgf\\clcbpat2\\cellx6000"
             "\\pard\\intbl Szeroka\\cell\\cell Wysoka\\cell\\row"
             "\\trowd\\trgaph108\\cellx2000\\cellx4000\\clvmrg\\cellx6000"
             "\\pard\\intbl A\\cell B\\cell\\cell\\row"
             "\\pard Po tabeli\\par");
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable*>(frame);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_EQ(RichTextUnits::PixelsToWholeTwips(widths[0].rawValue()), 2000);
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(0, 2).rowSpan(), 2);
    const QTextTableCellFormat wide = table->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_EQ(RichTextUnits::PixelsToWholeTwips(wide.topBorder()), 20);
    EXPECT_EQ(wide.topBorderBrush().color(), QColor(255, 0, 0));
    EXPECT_EQ(wide.leftBorderStyle(), QTextFrameFormat::BorderStyle_None);
    EXPECT_EQ(table->cellAt(0, 2).format().background().color(), QColor(0, 0, 255));
    EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("B"));
    EXPECT_EQ(BlockOf(*document, "Po tabeli").text(), QStringLiteral("Po tabeli"));
    // No paragraph of its own before the table.
    EXPECT_TRUE(document->begin().blockFormat().boolProperty(RichTextProperty::TableSpacer));
}

// \brdrtbl after a cell's border word says the cell has no border there; Word writes it for
// every side of a table whose style draws none.
TEST(RichTextImportTest, ACellBorderOfNoLineIsNotDrawn) {
    const struct {
        const char* border;
        double width; // twips
    } cases[] = {
        {"\\clbrdrt\\brdrs\\brdrw15", 15},
        {"\\clbrdrt\\brdrtbl", 0},
        {"\\clbrdrt\\brdrtbl\\brdrw30", 0},
        {"\\clbrdrt\\brdrnone", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.border);
        const auto document = Read("\\trowd" + QByteArray(c.border) +
                                   "\\cellx2000\\pard\\intbl A\\cell\\row\\pard B\\par");
        QTextTable* table = nullptr;
        for (QTextFrame* frame : document->rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable*>(frame);
        ASSERT_TRUE(table);
        const QTextTableCellFormat cell = table->cellAt(0, 0).format().toTableCellFormat();
        EXPECT_DOUBLE_EQ(RichTextUnits::PixelsToTwips(cell.topBorder()), c.width);
        const QByteArray saved = RichTextExport::Write(*document);
        EXPECT_EQ(saved.contains("\\clbrdrt"), c.width > 0) << saved.constData();
    }
}

TEST(RichTextImportTest, ShowsPicturesAndKeepsTheirBytes) {
    const QByteArray png =
        "{\\pict\\pngblip\\picw4\\pich2\\picwgoal1440\\pichgoal720 " + PngHex(4, 2) + "}";
    const QByteArray wmf = "{\\pict\\wmetafile8\\picw2000\\pich1000\\picwgoal2880\\pichgoal1440 "
                           "0100090000036e00000000000000}";
    const auto document = Read("\\pard " + png + " i " + wmf + "\\par");
    std::vector<QTextImageFormat> images;
    for (QTextBlock::iterator it = document->begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            images.push_back(it.fragment().charFormat().toImageFormat());
    ASSERT_EQ(images.size(), 2u);
    EXPECT_DOUBLE_EQ(images[0].width(), 96.0);
    EXPECT_DOUBLE_EQ(images[0].height(), 48.0);
    EXPECT_EQ(images[0].property(RichTextProperty::KeptRtf).toByteArray(), png);
    const QImage shown =
        document->resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(4, 2));
    // A metafile Qt cannot draw: a placeholder of its size, its bytes kept.
    EXPECT_DOUBLE_EQ(images[1].width(), 192.0);
    EXPECT_EQ(images[1].property(RichTextProperty::KeptRtf).toByteArray(), wmf);
    const QImage placeholder =
        document->resource(QTextDocument::ImageResource, QUrl(images[1].name())).value<QImage>();
    EXPECT_EQ(placeholder.size(), QSize(192, 96)); // small enough to be held as it is
}

TEST(RichTextImportTest, ShowsFieldResultsAndKeepsWhatItCannotShow) {
    const auto document = Read("{\\header\\pard\\plain Naglowek\\par}\\pard\\plain Przed "
                               "{\\*\\bkmkstart Zakladka}{\\*\\bkmkend Zakladka}"
                               "{\\field{\\*\\fldinst { PAGE }}{\\fldrslt {7}}} po.\\par");
    EXPECT_EQ(document->toPlainText(), QStringLiteral("Przed \uFFFC\uFFFC7 po."));
    const QTextFrameFormat root = document->rootFrame()->frameFormat();
    EXPECT_TRUE(root.property(RichTextProperty::FirstSectionRtf)
                    .toByteArray()
                    .contains("{\\header\\pard\\plain Naglowek\\par}"));
    const QTextCharFormat field = CharFormatOf(*document, "7");
    EXPECT_EQ(field.property(RichTextProperty::FieldInstruction).toByteArray(),
              QByteArray("{\\*\\fldinst { PAGE }}"));

    // A file cut off inside the result still shows the result's text, as the file written
    // back (with its braces closed) does.
    const auto cut = RichTextImport::Read("{\\rtf1 a{\\field{\\*\\fldinst PAGE}{\\fldrslt 7");
    EXPECT_EQ(cut->toPlainText(), QStringLiteral("a7"));
    EXPECT_EQ(RichTextImport::Read(RichTextExport::Write(*cut))->toPlainText(), u"a7");

    // Of an \upr pair only the \ud twin is shown; nothing of the 8-bit twin is kept either.
    const auto pair = Read("\\pard b{\\upr{\\field{\\*\\fldinst PAGE}{\\fldrslt 8}}"
                           "{\\*\\ud{\\field{\\*\\fldinst PAGE}{\\fldrslt 9}}}}\\par");
    EXPECT_EQ(pair->toPlainText(), QStringLiteral("b9"));
    EXPECT_EQ(RichTextImport::Read(RichTextExport::Write(*pair))->toPlainText(), u"b9");
}

// Readers find a group's destination past blanks and line ends (and past a "\*"): what such a
// group holds is neither shown nor kept, before or after a resave.
TEST(RichTextImportTest, FindsDestinationsPastBlanksAndLineEnds) {
    const char* rtfs[] = {
        "{\\rtf1{\n\\fonttbl{\\f0 Arial;}{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}a}",
        "{\\rtf1 a{\\* \\unknown{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}\\par}",
    };
    for (const char* rtf : rtfs) {
        SCOPED_TRACE(rtf);
        const auto document = RichTextImport::Read(rtf);
        EXPECT_EQ(document->toPlainText().remove(QChar::ObjectReplacementCharacter), u"a");
        EXPECT_EQ(RichTextImport::Read(RichTextExport::Write(*document))
                      ->toPlainText()
                      .remove(QChar::ObjectReplacementCharacter),
                  u"a");
    }
}

TEST(RichTextImportTest, LeavesOutCharactersNoWriterCanSpell) {
    // Found by fuzzing: the saved file lost what was shown.
    const struct {
        const char* rtf;
        const char16_t* shown;
    } cases[] = {
        // DEL as a byte and as \'7f, NUL, bell and form feed as \uN, and the object character,
        // which would pass for a kept piece.
        {"{\\rtf1 a\x7f b\\'7fc\\u0 ?d\\u7 ?e\\u12 ?f\\u65532 ?g\\par}", u"a bcdef\uFFFDg"},
        // The same in text read before the body (the \ud twin of an \upr pair among the
        // header's groups), whose paragraph mark comes in one piece with it; \u without its
        // number reads as NUL.
        {"{\\rtf1{\\upr{x}{\\*\\ud a\\u0 ?b\\u-c\\par}}d\\par}", u"abc\nd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        const auto document = RichTextImport::Read(c.rtf);
        EXPECT_EQ(document->toPlainText(), QString::fromUtf16(c.shown));
        EXPECT_EQ(RichTextImport::Read(RichTextExport::Write(*document))->toPlainText(),
                  document->toPlainText());
    }
}

TEST(RichTextImportTest, ReadsPlainTextTemplatesAndEmptyInput) {
    EXPECT_EQ(RichTextImport::Read("Pierwsza\r\nDruga")->toPlainText(),
              QStringLiteral("Pierwsza\nDruga"));
    EXPECT_TRUE(RichTextImport::Read("")->toPlainText().isEmpty());
    QList<QString> problems;
    const auto cut = RichTextImport::Read("{\\rtf1\\ansi {\\b Urwany", &problems);
    EXPECT_EQ(cut->toPlainText(), QStringLiteral("Urwany"));
    EXPECT_FALSE(problems.isEmpty());

    // Nothing after the first outermost group is read, so nothing there is kept either.
    const auto after = RichTextImport::Read("{\\rtfx a}{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}");
    EXPECT_EQ(after->toPlainText(), QStringLiteral("a"));
    EXPECT_EQ(RichTextImport::Read(RichTextExport::Write(*after))->toPlainText(), u"a");
}

} // namespace
