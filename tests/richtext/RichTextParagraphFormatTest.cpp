// The paragraph-format record and the paragraph attributes on a selection, as the editor's
// numbering selector, ruler and dialogs use them.
#include "RichTextFixtures.h"

#include "richtext/RichTextCharacterFormat.h"
#include "richtext/RichTextParagraphFormat.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

using namespace RichTextFixtures;

// Three paragraphs whose indents are given in twips. The first has left 567 and first line -283.
// The second has left 1134, which reads as about 56.7 points, rounded to 57. The third has space
// before 120, which the spacing tests expect to survive untouched.
std::unique_ptr<QTextDocument> ThreeParagraphs() {
    return Read("\\pard\\plain\\li567\\fi-283 Pierwszy\\par\\pard\\plain\\li1134 Drugi\\par"
                "\\pard\\plain\\sb120 Trzeci\\par");
}

// Selects from the start of firstBlock up to the last character of lastBlock. The length counts
// the paragraph separator, hence the -1, so the selection stops before the mark.
QTextCursor Select(QTextDocument& document, int firstBlock, int lastBlock) {
    QTextCursor cursor(document.findBlockByNumber(firstBlock));
    const QTextBlock last = document.findBlockByNumber(lastBlock);
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    return cursor;
}

// Quick numbering as the numbering selector runs it.
void QuickNumbering(const QTextCursor& selection, int type) {
    // Numbering sets indents of 4 mm and 6 mm, which are 11.34 and 17.01 points, rounded to 11 and
    // 17.
    if (type != 0) {
        RichTextParagraphFormat::SetIndents(
            selection, RichTextUnits::Nearest(RichTextUnits::MillimetresToPoints(4)),
            RichTextUnits::Nearest(RichTextUnits::MillimetresToPoints(6)), 0);
        PARAFORMAT2 record;
        record.dwMask = 0xA020;
        record.wNumbering = std::uint16_t(type);
        record.wNumberingStart = 1;
        record.wNumberingStyle = PARAFORMAT2::kStylePeriod;
        RichTextParagraphFormat::Write(selection, record);
    } else {
        // Type 0 clears the indents as well as the numbering, since a record with only the
        // numbering mask leaves wNumbering at its default.
        RichTextParagraphFormat::SetIndents(selection, 0, 0, 0);
        PARAFORMAT2 record;
        record.dwMask = PARAFORMAT2::kMaskNumbering;
        RichTextParagraphFormat::Write(selection, record);
    }
}

TEST(RichTextParagraphFormatTest, QuickNumberingNumbersAndRemovesWithTheIndents) {
    auto document = ThreeParagraphs();
    const QTextCursor caret(document->findBlockByNumber(0));
    QuickNumbering(caret, 2);
    const QTextBlock first = document->findBlockByNumber(0);
    ASSERT_TRUE(first.textList());
    // With start 1 and the period style, the first item shows as "1.".
    EXPECT_EQ(first.textList()->itemText(first), QStringLiteral("1."));
    const auto attributes = RichTextParagraphFormat::ReadAttributes(caret);
    EXPECT_EQ(attributes.firstIndent, 11);
    EXPECT_EQ(attributes.leftOffset, 17);
    const PARAFORMAT2 record = RichTextParagraphFormat::Read(caret);
    EXPECT_EQ(record.wNumbering, 2);
    EXPECT_EQ(record.wNumberingStart, 1);
    EXPECT_EQ(record.wNumberingStyle, PARAFORMAT2::kStylePeriod);
    // Only the caret's paragraph is numbered, so the next paragraph stays outside the list.
    EXPECT_FALSE(document->findBlockByNumber(1).textList());

    QuickNumbering(caret, 0);
    EXPECT_FALSE(document->findBlockByNumber(0).textList());
    const auto cleared = RichTextParagraphFormat::ReadAttributes(caret);
    EXPECT_EQ(cleared.firstIndent, 0);
    EXPECT_EQ(cleared.leftOffset, 0);
    EXPECT_EQ(RichTextParagraphFormat::Read(caret).wNumbering, 0);
    // Both the numbering and its removal go through the document, so it is marked modified.
    EXPECT_TRUE(document->isModified());
}

// One record applied to a two-paragraph selection puts both paragraphs into one list.
TEST(RichTextParagraphFormatTest, NumberingDialogRecordKeepsIndentsAndOnlyMaskedFields) {
    auto document = ThreeParagraphs();
    const QTextCursor both = Select(*document, 0, 1);
    PARAFORMAT2 record;
    record.dwMask = 0xE020;
    record.wNumbering = 4;
    record.wNumberingStart = 3;
    record.wNumberingStyle = PARAFORMAT2::kStyleParentheses;
    // 6 mm is 6 × 56.69 = 340.16 twips, rounded to 340, which reads back as 340 × 0.01764 = 5.997,
    // or 6 mm.
    record.wNumberingTab = RichTextUnits::Nearest(6 * 56.6929133858);
    record.dySpaceBefore = 999; // not in the mask: not applied
    RichTextParagraphFormat::Write(both, record);
    const QTextBlock first = document->findBlockByNumber(0);
    const QTextBlock second = document->findBlockByNumber(1);
    ASSERT_TRUE(first.textList());
    EXPECT_EQ(first.textList(), second.textList());
    // Qt 6.4 shows every list from 1; the file numbers from the start number.
    EXPECT_TRUE(RichTextExport::Write(*document).contains("{\\pntext\\pard\\plain (D)\\tab}"));
    const PARAFORMAT2 read = RichTextParagraphFormat::Read(QTextCursor(second));
    EXPECT_EQ(read.wNumberingTab, 340);
    EXPECT_EQ(RichTextUnits::Nearest(read.wNumberingTab * 0.0176388889), 6);
    // The second paragraph's original has no space before, so 0 shows that the unmasked 999 was
    // never applied.
    EXPECT_EQ(read.dySpaceBefore, 0);
    // "Bez numeracji" keeps the paragraphs' indents.
    PARAFORMAT2 none;
    none.dwMask = 0xE020;
    none.wNumberingStyle = PARAFORMAT2::kStylePlain;
    RichTextParagraphFormat::Write(both, none);
    EXPECT_FALSE(document->findBlockByNumber(0).textList());
    EXPECT_EQ(RichTextParagraphFormat::ReadAttributes(QTextCursor(document->findBlockByNumber(1)))
                  .firstIndent,
              57);
}

TEST(RichTextParagraphFormatTest, NumberingStartsAgainOnlyWhenAsked) {
    auto document = ThreeParagraphs();
    // Numbering the next paragraph the same way continues the existing list, as the equality on
    // the next line checks.
    QuickNumbering(QTextCursor(document->findBlockByNumber(0)), 2);
    QuickNumbering(QTextCursor(document->findBlockByNumber(1)), 2);
    EXPECT_EQ(document->findBlockByNumber(1).textList(), document->findBlockByNumber(0).textList());
    PARAFORMAT2 again;
    again.dwMask = 0xE020;
    again.wNumbering = 2;
    again.wNumberingStart = 5;
    // The new-number style with start 5 splits the paragraph into its own list instead of
    // continuing the previous one.
    again.wNumberingStyle = PARAFORMAT2::kStyleNewNumber;
    RichTextParagraphFormat::Write(QTextCursor(document->findBlockByNumber(1)), again);
    const QTextBlock second = document->findBlockByNumber(1);
    ASSERT_TRUE(second.textList());
    EXPECT_NE(second.textList(), document->findBlockByNumber(0).textList());
    EXPECT_EQ(RichTextParagraphFormat::Read(QTextCursor(second)).wNumberingStyle,
              PARAFORMAT2::kStyleNewNumber);
    EXPECT_EQ(RichTextParagraphFormat::Read(QTextCursor(second)).wNumberingStart, 5);
}

// rule and lineSpacing are written, and readRule and readSpacing are what Read must then return.
struct SpacingCase {
    const char* name;
    std::uint8_t rule;
    std::int32_t lineSpacing;
    std::uint8_t readRule;
    std::int32_t readSpacing;
};

// Line spacing as the paragraph dialog shows it, in tenths of a line.
int Tenths(const PARAFORMAT2& record) {
    switch (record.bLineSpacingRule) {
    case 0:
        return 10;
    case 1:
        return 15;
    case 2:
        return 20;
    default:
        return RichTextUnits::Nearest(record.dyLineSpacing / 2.0);
    }
}

class RichTextLineSpacingTest : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(RichTextLineSpacingTest, WritesAndReadsTheRule) {
    auto document = ThreeParagraphs();
    const QTextCursor caret(document->findBlockByNumber(2));
    PARAFORMAT2 record;
    record.dwMask = PARAFORMAT2::kMaskLineSpacing;
    record.bLineSpacingRule = GetParam().rule;
    record.dyLineSpacing = GetParam().lineSpacing;
    RichTextParagraphFormat::Write(caret, record);
    const PARAFORMAT2 read = RichTextParagraphFormat::Read(caret);
    EXPECT_EQ(read.bLineSpacingRule, GetParam().readRule);
    EXPECT_EQ(read.dyLineSpacing, GetParam().readSpacing);
    // Space before was not in the mask.
    EXPECT_EQ(read.dySpaceBefore, 120);
    // And it survives the file, as the paragraph dialog reads it (tenths of a line; an RTF
    // file says one and a half lines as 1.5 times a line).
    const PARAFORMAT2 saved =
        RichTextParagraphFormat::Read(QTextCursor(RoundTrip(*document)->findBlockByNumber(2)));
    EXPECT_EQ(Tenths(saved), Tenths(read));
    // Rules 3 and up must keep their rule through the file, while rules below 3 need only equal
    // tenths.
    if (read.bLineSpacingRule >= 3) {
        EXPECT_EQ(saved.bLineSpacingRule, read.bLineSpacingRule);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, RichTextLineSpacingTest,
                         ::testing::Values(SpacingCase{"single", 0, 0, 0, 0},
                                           SpacingCase{"oneAndHalf", 1, 0, 1, 0},
                                           SpacingCase{"double", 2, 0, 2, 0},
                                           SpacingCase{"multiple30", 5, 30, 5, 30},
                                           SpacingCase{"multiple40", 5, 40, 5, 40},
                                           SpacingCase{"atLeast", 3, 300, 3, 300},
                                           SpacingCase{"exactly", 4, 280, 4, 280}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextParagraphFormatTest, ParagraphDialogSpacingAndOptions) {
    auto document = ThreeParagraphs();
    const QTextCursor both = Select(*document, 0, 1);
    PARAFORMAT2 spacing;
    spacing.dwMask = PARAFORMAT2::kMaskSpaceBefore | PARAFORMAT2::kMaskSpaceAfter;
    // 3 mm is 170.08 twips, rounded to 170, which reads back as 2.999 mm, rounded to 3.
    spacing.dySpaceBefore = RichTextUnits::Nearest(3 * 56.6929133858);
    spacing.dySpaceAfter = 0;
    RichTextParagraphFormat::Write(both, spacing);
    PARAFORMAT2 options;
    // kMaskKeep is in the mask but its effect bit is not set, so keeping is cleared. Read must
    // then return exactly the page-break effect.
    options.dwMask = PARAFORMAT2::kMaskPageBreakBefore | PARAFORMAT2::kMaskKeep;
    options.wEffects = PARAFORMAT2::kEffectPageBreakBefore;
    // This second Write has a different mask, so it leaves the spacing written just before
    // untouched.
    RichTextParagraphFormat::Write(both, options);
    for (int block : {0, 1}) {
        const PARAFORMAT2 read =
            RichTextParagraphFormat::Read(QTextCursor(document->findBlockByNumber(block)));
        EXPECT_EQ(read.dySpaceBefore, 170);
        EXPECT_EQ(RichTextUnits::Nearest(read.dySpaceBefore * 0.0176388889), 3);
        EXPECT_EQ(read.wEffects, PARAFORMAT2::kEffectPageBreakBefore);
    }
    // The third paragraph lies outside the selection and keeps its own space before of 120.
    EXPECT_EQ(
        RichTextParagraphFormat::Read(QTextCursor(document->findBlockByNumber(2))).dySpaceBefore,
        120);
}

TEST(RichTextParagraphFormatTest, SelectionEndingAfterAParagraphMarkLeavesTheNextParagraph) {
    auto document = ThreeParagraphs();
    QTextCursor selection(document->findBlockByNumber(0));
    // The selection ends just after the first paragraph's mark, at the start of the second
    // paragraph, which must stay unchanged.
    selection.setPosition(document->findBlockByNumber(1).position(), QTextCursor::KeepAnchor);
    RichTextParagraphFormat::SetAlignment(selection, RichTextParagraphFormat::Alignment::Center);
    EXPECT_EQ(RichTextParagraphFormat::ReadAttributes(QTextCursor(document->findBlockByNumber(0)))
                  .alignment,
              RichTextParagraphFormat::Alignment::Center);
    EXPECT_EQ(RichTextParagraphFormat::ReadAttributes(QTextCursor(document->findBlockByNumber(1)))
                  .alignment,
              RichTextParagraphFormat::Alignment::Left);
}

TEST(RichTextParagraphFormatTest, AttributesInWholePointsFromTheRuler) {
    auto document = ThreeParagraphs();
    const QTextCursor caret(document->findBlockByNumber(1));
    // Ruler positions in millimetres: first line 10, other lines 5, right 0, a tab at 25.
    const int first = RichTextUnits::Nearest(RichTextUnits::MillimetresToPoints(10));
    const int others = RichTextUnits::Nearest(RichTextUnits::MillimetresToPoints(5));
    // SetIndents takes the first-line indent and then the other lines' offset from it: 28 and 14
    // points give an offset of -14.
    RichTextParagraphFormat::SetIndents(caret, first, others - first, 0);
    RichTextParagraphFormat::SetTabs(
        caret, {RichTextUnits::Nearest(RichTextUnits::MillimetresToPoints(25))});
    const auto attributes = RichTextParagraphFormat::ReadAttributes(caret);
    EXPECT_EQ(attributes.firstIndent, 28);
    EXPECT_EQ(attributes.leftOffset, -14);
    EXPECT_EQ(attributes.tabs, QList<int>{71});
    EXPECT_EQ(RichTextUnits::Nearest(RichTextUnits::PointsToMillimetres(attributes.firstIndent)),
              10);
    // The other lines sit at 28 - 14 = 14 points, which is 4.94 mm, rounded to 5.
    EXPECT_EQ(RichTextUnits::Nearest(RichTextUnits::PointsToMillimetres(attributes.firstIndent +
                                                                        attributes.leftOffset)),
              5);
}

TEST(RichTextCharacterFormatTest, ReadsAndSetsTheSelectionsFormatMarkingTheDocument) {
    auto document = Read("\\pard\\plain\\f0\\fs24 Zwykly {\\b\\i Gruby}\\par");
    document->setModified(false);
    QTextCursor word(document.get());
    // Positions 7 to 12 cover "Gruby", since "Zwykly" and its space take 7 characters.
    word.setPosition(7);
    word.setPosition(12, QTextCursor::KeepAnchor);
    RichTextCharacterFormat::Format format = RichTextCharacterFormat::Read(word);
    EXPECT_EQ(format.fontName, QStringLiteral("Arial"));
    // \fs24 is in half-points, so the size is 12.
    EXPECT_EQ(format.size, 12);
    EXPECT_EQ(format.style, RichTextCharacterFormat::Bold | RichTextCharacterFormat::Italic);
    // No colour in the source reads as an invalid QColor.
    EXPECT_FALSE(format.color.isValid());
    RichTextCharacterFormat::SetStyle(word, RichTextCharacterFormat::Underline);
    EXPECT_TRUE(document->isModified());
    RichTextCharacterFormat::SetSize(word, 13);
    RichTextCharacterFormat::SetFontName(word, QStringLiteral("Calibri"));
    RichTextCharacterFormat::SetColor(word, QColor()); // "Automatycznie" is black
    format = RichTextCharacterFormat::Read(word);
    // SetStyle replaces the style rather than adding to it, so bold and italic are gone.
    EXPECT_EQ(format.style, RichTextCharacterFormat::Underline);
    EXPECT_EQ(format.size, 13);
    EXPECT_EQ(format.fontName, QStringLiteral("Calibri"));
    EXPECT_EQ(format.color, QColor(Qt::black));
    // The rest of the paragraph is untouched.
    EXPECT_EQ(RichTextCharacterFormat::Read(QTextCursor(document.get())).style, 0);
}

} // namespace
