// The paragraph dialog: its value rules without a window, the bridge that reads and writes the
// paragraphs of a selection, the dialog itself offscreen and its command in the editor.
#include "EditorHarness.h"

#include "core/AppFolders.h"
#include "core/AppSession.h"
#include "editor/ParagraphValues.h"
#include "editor/TabStopsText.h"
#include "editor/TemplateLibraryPanel.h"
#include "editor/Unit_Akapit.h"
#include "editor/Unit_EdytorWzorow.h"
#include "editor/Unit_Numerowanie.h"
#include "richtext/PARAFORMAT2.h"
#include "richtext/RichTextParagraphFormat.h"
#include "support/ScriptedDialogs.h"
#include "widgets/BlankableSpinBox.h"
#include "widgets/MixedCheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextList>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using ParaFormat = RichTextParagraphFormat;
using Sample = ParaFormat::Sample;
using Check = ParagraphValues::Check;

// Indents in points. firstIndent is where the first line starts and leftOffset is the distance of
// the other lines from it, so (28, -14) puts the other lines at 14 points.
Sample Paragraph(int firstIndent, int leftOffset) {
    Sample sample;
    sample.attributes.firstIndent = firstIndent;
    sample.attributes.leftOffset = leftOffset;
    return sample;
}

// Spacing before and after in twips. With rule 5, lineSpacing counts twentieths of a line, as the
// tests below show (30 is 1.5 lines).
Sample WithSpacing(int before, int after, std::uint8_t rule, int lineSpacing) {
    Sample sample;
    sample.record.dySpaceBefore = before;
    sample.record.dySpaceAfter = after;
    sample.record.bLineSpacingRule = rule;
    sample.record.dyLineSpacing = lineSpacing;
    return sample;
}

Sample WithEffects(std::uint16_t effects) {
    Sample sample;
    sample.record.wEffects = effects;
    return sample;
}

// Tab stop positions in points.
Sample WithTabs(const QList<int>& points) {
    Sample sample;
    sample.attributes.tabs = points;
    return sample;
}

// A document of plain paragraphs.
std::unique_ptr<QTextDocument> Paragraphs(const QStringList& texts) {
    auto document = std::make_unique<QTextDocument>();
    document->setPlainText(texts.join(u'\n'));
    // Clears the modified flag, so a later isModified() reflects only what the test changes.
    document->setModified(false);
    return document;
}

QTextCursor Blocks(QTextDocument& document, int first, int last) {
    QTextCursor cursor(document.findBlockByNumber(first));
    const QTextBlock end = document.findBlockByNumber(last);
    // length() counts the paragraph mark, so the selection ends just before block last's mark and
    // touches exactly blocks first to last.
    cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
    return cursor;
}

// What the bridge reads back of a paragraph, for comparing whole paragraphs.
struct Seen {
    // Indents, right indent and tabs in points; spacing and line rule as the record holds them;
    // effects as raw bits.
    int first, offset, right;
    QList<int> tabs;
    int before, after, rule, line, effects;
    // The defaulted == lets whole paragraphs compare in one expectation.
    bool operator==(const Seen&) const = default;
};

// Lets gtest print a Seen when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    out << "{" << s.first << "," << s.offset << "," << s.right << ", tabs";
    for (int tab : s.tabs)
        out << " " << tab;
    return out << ", " << s.before << "," << s.after << "," << s.rule << "," << s.line << ","
               << s.effects << "}";
}

QList<Seen> SeenIn(QTextDocument& document) {
    QList<Seen> seen;
    // One selection over every block, read paragraph by paragraph.
    for (const Sample& s : ParaFormat::ReadEach(Blocks(document, 0, document.blockCount() - 1)))
        seen.append({s.attributes.firstIndent, s.attributes.leftOffset, s.attributes.rightIndent,
                     s.attributes.tabs, s.record.dySpaceBefore, s.record.dySpaceAfter,
                     s.record.bLineSpacingRule, s.record.dyLineSpacing, s.record.wEffects});
    return seen;
}

void SetOptions(QTextDocument& document, int block, std::uint16_t effects) {
    PARAFORMAT2 record;
    // Both option bits are in the mask, so a bit missing from effects is cleared rather than kept.
    record.dwMask = PARAFORMAT2::kMaskKeep | PARAFORMAT2::kMaskPageBreakBefore;
    record.wEffects = effects;
    ParaFormat::Write(QTextCursor(document.findBlockByNumber(block)), record);
}

void SetSpaceBefore(QTextDocument& document, int block, int twips) {
    PARAFORMAT2 record;
    // Only space before is masked; the rest of the spacing stays.
    record.dwMask = PARAFORMAT2::kMaskSpaceBefore;
    record.dySpaceBefore = twips;
    ParaFormat::Write(QTextCursor(document.findBlockByNumber(block)), record);
}

} // namespace

// --- the value rules ---

TEST(ParagraphValues, IndentsShowInWholeMillimetresAndWriteBackInWholePoints) {
    // 28 points is 9.88 mm and shows as 10. The other lines at 28 - 14 = 14 points show as 5 mm.
    // No right indent shows as 0.
    const ParagraphValues shown = ParagraphValues::FromSamples({Paragraph(28, -14)});
    EXPECT_EQ(shown.firstLine, 10);
    EXPECT_EQ(shown.otherLines, 5);
    EXPECT_EQ(shown.right, 0);

    struct Case {
        int firstLine, otherLines;
        int firstIndent, leftOffset;
    };
    // Writing back: 10 mm becomes 28 points. Other lines at 0 mm under a first line at 10 give
    // leftOffset -28; 10 and 5 give -14.
    for (const Case& c : {Case{10, 0, 28, -28}, Case{0, 10, 0, 28}, Case{10, 5, 28, -14}}) {
        SCOPED_TRACE(c.firstLine * 100 + c.otherLines);
        ParagraphValues values;
        values.firstLine = c.firstLine;
        values.otherLines = c.otherLines;
        const ParaFormat::Change change = values.ToChange();
        EXPECT_EQ(change.firstIndent, c.firstIndent);
        EXPECT_EQ(change.leftOffset, c.leftOffset);
        // With a first line given, the other lines go as an offset from it, so otherLinesAt stays
        // empty.
        EXPECT_FALSE(change.otherLinesAt);
    }
}

// The first paragraph fills a field; a later one that differs blanks it; a blank first line
// blanks the other lines even when they stand at one place.
TEST(ParagraphValues, AFieldIsBlankWhenTheParagraphsDiffer) {
    struct Case {
        const char* name;
        QList<Sample> samples;
        std::function<bool(const ParagraphValues&)> blank;
        bool expectBlank;
    };
    // Each lambda says whether the field under test came out blank.
    const auto spaceBefore = [](const ParagraphValues& v) { return !v.spaceBefore; };
    const auto indents = [](const ParagraphValues& v) { return !v.firstLine && !v.otherLines; };
    const auto lines = [](const ParagraphValues& v) { return !v.lineSpacing; };
    // Paragraphs are compared by the millimetres shown. 283 and 284 twips both show 5 mm and
    // agree; 283 and 567 differ. Three paragraphs with one differing are still blank. First lines
    // of 10 and 5 mm blank both indent fields, although the other lines agree at 5 mm. Rule 5 with
    // 20, one line, agrees with single.
    const Case cases[] = {
        {"0,5 and 1,0 cm above",
         {WithSpacing(283, 0, 0, 0), WithSpacing(567, 0, 0, 0)},
         spaceBefore,
         true},
        {"0,5 cm above twice",
         {WithSpacing(283, 0, 0, 0), WithSpacing(284, 0, 0, 0)},
         spaceBefore,
         false},
        {"first lines differ, other lines alike",
         {Paragraph(28, 0), Paragraph(14, 14)},
         indents,
         true},
        {"three alike, the last differs",
         {Paragraph(28, 0), Paragraph(28, 0), Paragraph(0, 0)},
         indents,
         true},
        {"single and double", {WithSpacing(0, 0, 0, 0), WithSpacing(0, 0, 2, 0)}, lines, true},
        {"single and 20/20 lines",
         {WithSpacing(0, 0, 0, 0), WithSpacing(0, 0, 5, 20)},
         lines,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.blank(ParagraphValues::FromSamples(c.samples)), c.expectBlank);
    }
    const ParagraphValues mixed =
        ParagraphValues::FromSamples({Paragraph(28, 0), Paragraph(14, 14)});
    // The right indents agree, so that field is filled though the indent fields are blank.
    EXPECT_EQ(mixed.right, 0) << "the right indents agree";
}

TEST(ParagraphValues, LineSpacingInTenthsOfALine) {
    struct Case {
        std::uint8_t rule;
        int lineSpacing;
        std::optional<int> tenths;
    };
    // Rules 0, 1 and 2 show 10, 15 and 20 tenths. Rule 5 shows lineSpacing / 2 tenths: 25 gives 12
    // and 27 gives 14. Rules 3 and 4 give blank.
    const Case cases[] = {
        {0, 0, 10},
        {1, 0, 15},
        {2, 0, 20},
        {5, 30, 15},
        {5, 25, 12},
        {5, 27, 14},
        // Heights (at least, exactly) are no number of lines: blank, kept unless typed.
        {3, 240, std::nullopt},
        {4, 240, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rule) * 1000 + c.lineSpacing);
        EXPECT_EQ(
            ParagraphValues::FromSamples({WithSpacing(0, 0, c.rule, c.lineSpacing)}).lineSpacing,
            c.tenths);
    }
    // 2,0 lines write as the multiple rule with 40 twentieths, and only the line-spacing bit is
    // set in the mask.
    ParagraphValues values;
    values.lineSpacing = 20;
    const PARAFORMAT2 spacing = values.ToChange().spacing;
    EXPECT_EQ(spacing.dwMask, PARAFORMAT2::kMaskLineSpacing);
    EXPECT_EQ(spacing.bLineSpacingRule, PARAFORMAT2::kRuleMultiple);
    EXPECT_EQ(spacing.dyLineSpacing, 40);
}

TEST(ParagraphValues, SpacingGoesBetweenMillimetresAndTwips) {
    struct Case {
        int millimetres, twips;
    };
    // At 1440 twips per inch, 3 mm is 170.08 twips, written 170; 5 mm is 283.46, written 283; 10
    // mm is 566.93, written 567. Each reads back as the same millimetres.
    for (const Case& c : {Case{3, 170}, Case{5, 283}, Case{10, 567}, Case{0, 0}}) {
        SCOPED_TRACE(c.millimetres);
        ParagraphValues values;
        values.spaceBefore = c.millimetres;
        values.spaceAfter = c.millimetres;
        const PARAFORMAT2 spacing = values.ToChange().spacing;
        EXPECT_EQ(spacing.dwMask, PARAFORMAT2::kMaskSpaceBefore | PARAFORMAT2::kMaskSpaceAfter);
        EXPECT_EQ(spacing.dySpaceBefore, c.twips);
        EXPECT_EQ(spacing.dySpaceAfter, c.twips);
        const ParagraphValues read =
            ParagraphValues::FromSamples({WithSpacing(c.twips, c.twips, 0, 0)});
        EXPECT_EQ(read.spaceBefore, c.millimetres);
        EXPECT_EQ(read.spaceAfter, c.millimetres);
    }
}

// Only the fields with a value go into the change; blank ones are left alone.
TEST(ParagraphValues, BlankFieldsAreNotApplied) {
    // Every field blank and both boxes greyed: no indent or tab is set and both masks are 0, so
    // Apply would change nothing.
    const ParaFormat::Change nothing =
        ParagraphValues{{}, {}, {}, {}, {}, {}, {}, {}, Check::Mixed, Check::Mixed}.ToChange();
    EXPECT_FALSE(nothing.firstIndent || nothing.leftOffset || nothing.otherLinesAt ||
                 nothing.rightIndent || nothing.tabs);
    EXPECT_EQ(nothing.spacing.dwMask, 0u);
    EXPECT_EQ(nothing.options.dwMask, 0u);

    ParagraphValues otherLinesOnly;
    // With no first line, the other lines go as one absolute place: 20 mm is 20 × 72 / 25.4 =
    // 56.69 points, turned into an offset per paragraph.
    otherLinesOnly.otherLines = 20;
    otherLinesOnly.pageBreakBefore = Check::Mixed;
    otherLinesOnly.keepTogether = Check::Mixed;
    const ParaFormat::Change change = otherLinesOnly.ToChange();
    EXPECT_FALSE(change.firstIndent);
    EXPECT_FALSE(change.leftOffset);
    ASSERT_TRUE(change.otherLinesAt);
    EXPECT_NEAR(*change.otherLinesAt, 56.69, 0.01);
}

TEST(ParagraphValues, OptionsAreGreyedWhenTheParagraphsDiffer) {
    struct Case {
        std::uint16_t first, second;
        Check pageBreak, keep;
        std::uint32_t mask;
        std::uint16_t effects;
    };
    constexpr std::uint16_t both = PARAFORMAT2::kEffectKeep | PARAFORMAT2::kEffectPageBreakBefore;
    // When both bits agree, both options are written (mask 0xA0000) with the shared value. When
    // keep differs it is greyed and only the page-break bit 0x80000 is written; when page break
    // differs, only 0x20000. When both differ, nothing is written.
    const Case cases[] = {
        {0, 0, Check::Unchecked, Check::Unchecked, 0xA0000, 0},
        {both, both, Check::Checked, Check::Checked, 0xA0000, both},
        {PARAFORMAT2::kEffectKeep, 0, Check::Unchecked, Check::Mixed, 0x80000, 0},
        {0, PARAFORMAT2::kEffectPageBreakBefore, Check::Mixed, Check::Unchecked, 0x20000, 0},
        {both, 0, Check::Mixed, Check::Mixed, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 100 + c.second);
        const ParagraphValues values =
            ParagraphValues::FromSamples({WithEffects(c.first), WithEffects(c.second)});
        EXPECT_EQ(values.pageBreakBefore, c.pageBreak);
        EXPECT_EQ(values.keepTogether, c.keep);
        const PARAFORMAT2 options = values.ToChange().options;
        EXPECT_EQ(options.dwMask, c.mask);
        EXPECT_EQ(options.wEffects, c.effects);
    }
}

TEST(ParagraphValues, TabStopsAreBlankWhenTheyDifferAndWrittenOnlyWhenChanged) {
    const ParagraphValues alike =
        ParagraphValues::FromSamples({WithTabs({43, 85}), WithTabs({43, 85})});
    // 43 and 85 points show as 15 and 30 mm.
    EXPECT_EQ(alike.tabs, QList<int>({15, 30}));
    // Tab stops equal to tabsAsRead, which FromSamples fills, are not written.
    EXPECT_FALSE(alike.ToChange().tabs) << "untouched tab stops stay where they are";
    // Paragraphs with different tab stops give a blank tab field.
    EXPECT_FALSE(ParagraphValues::FromSamples({WithTabs({43}), WithTabs({85})}).tabs);

    ParagraphValues changed = alike;
    changed.tabs = QList<int>{10, 25};
    // 10 and 25 mm become 28 and 71 points.
    EXPECT_EQ(changed.ToChange().tabs, QList<int>({28, 71}));
    changed.tabs = QList<int>{};
    EXPECT_EQ(changed.ToChange().tabs, QList<int>()) << "an empty list removes them";
}

TEST(TabStopsText, PositionsInCentimetresWithADecimalComma) {
    struct Case {
        const char* text;
        std::optional<QList<int>> millimetres;
    };
    // Positions are centimetres with a comma or point decimal, separated by ";". Entries come out
    // sorted, repeats merge ("2,0; 2" gives one stop), and empty entries and blanks around them
    // are skipped. A value above 100 cm, two decimals, a sign, a non-number or a blank inside a
    // number fails the whole text.
    const Case cases[] = {
        {"1,5; 3,0", QList<int>{15, 30}},
        {"3;1.5", QList<int>{15, 30}},
        {" 2, ; 0,5 ;", QList<int>{5, 20}},
        {"2,0; 2", QList<int>{20}},
        {"100,0", QList<int>{1000}},
        {"100,1", std::nullopt},
        {"1,25", std::nullopt},
        {"-1", std::nullopt},
        {"abc", std::nullopt},
        {"1 5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TabStopsText::Parse(QString::fromUtf8(c.text)), c.millimetres);
    }
    // Format writes one decimal with a comma and "; " between stops; no stops give an empty text.
    EXPECT_EQ(TabStopsText::Format({5, 15, 120}), QStringLiteral("0,5; 1,5; 12,0"));
    EXPECT_EQ(TabStopsText::Format({}), QString());
}

// --- the bridge on a document ---

TEST(ParagraphBridge, ReadsEveryParagraphTheSelectionTouches) {
    auto document =
        Paragraphs({QStringLiteral("Pierwszy"), QStringLiteral("Drugi"), QStringLiteral("Trzeci")});
    QTextCursor toMark(document.get());
    toMark.setPosition(document->findBlockByNumber(1).position(), QTextCursor::KeepAnchor);
    // A selection ending right at the start of paragraph 1 touches only paragraph 0. Blocks(0, 1)
    // touches two, and a cursor with no selection touches its own paragraph.
    EXPECT_EQ(ParaFormat::ReadEach(toMark).size(), 1) << "ends right after a paragraph mark";
    EXPECT_EQ(ParaFormat::ReadEach(Blocks(*document, 0, 1)).size(), 2);
    EXPECT_EQ(ParaFormat::ReadEach(QTextCursor(document->findBlockByNumber(2))).size(), 1);
}

// Two paragraphs differ in their space above and their keep-together option: both stay as
// they were, while the fields given go to both paragraphs; one undo takes it all back.
TEST(ParagraphBridge, AppliesTheGivenFieldsToEveryParagraphAsOneUndoStep) {
    auto document =
        Paragraphs({QStringLiteral("Pierwszy"), QStringLiteral("Drugi"), QStringLiteral("Trzeci")});
    // The first two paragraphs get different space above; only the first gets keep and page break.
    SetSpaceBefore(*document, 0, 283);
    SetSpaceBefore(*document, 1, 567);
    SetOptions(*document, 0, PARAFORMAT2::kEffectKeep | PARAFORMAT2::kEffectPageBreakBefore);
    const QList<Seen> before = SeenIn(*document);
    QSignalSpy undoLevels(document.get(), &QTextDocument::undoCommandAdded);

    const QTextCursor selection = Blocks(*document, 0, 1);
    // Read together, space before is blank (5 against 10 mm) and keep is greyed.
    ParagraphValues values = ParagraphValues::FromSamples(ParaFormat::ReadEach(selection));
    EXPECT_FALSE(values.spaceBefore);
    EXPECT_EQ(values.keepTogether, Check::Mixed);
    values.firstLine = 10;
    values.otherLines = 0;
    values.right = 5;
    values.tabs = QList<int>{25};
    values.spaceAfter = 3;
    values.lineSpacing = 15;
    values.pageBreakBefore = Check::Unchecked;
    ParaFormat::Apply(selection, values.ToChange());

    const QList<Seen> after = SeenIn(*document);
    const int keepBoth = PARAFORMAT2::kEffectKeep;
    // Paragraph 0 keeps its own 283 above and its keep bit and loses page break; paragraph 1 keeps
    // its 567.
    EXPECT_EQ(after[0], (Seen{28, -28, 14, {71}, 283, 170, 5, 30, keepBoth}));
    EXPECT_EQ(after[1], (Seen{28, -28, 14, {71}, 567, 170, 5, 30, 0}));
    EXPECT_EQ(after[2], before[2]);
    EXPECT_TRUE(document->isModified());

    // Apply adds a single undo command, and one undo restores every paragraph.
    EXPECT_EQ(undoLevels.count(), 1);
    document->undo();
    EXPECT_EQ(SeenIn(*document), before);
}

// "Pierwszy wiersz:" blank, "Z lewej:" given: the other lines of each paragraph go to the
// given place, whatever its first line.
TEST(ParagraphBridge, OtherLinesGoToOnePlaceWhenTheFirstLinesDiffer) {
    auto document = Paragraphs({QStringLiteral("Pierwszy"), QStringLiteral("Drugi")});
    // Indents are given as first, offset, right. Paragraph 0 has its first line at 0 and other
    // lines at 14 points; paragraph 1 has 28 and 28. Both indent fields therefore read blank.
    ParaFormat::SetIndents(QTextCursor(document->findBlockByNumber(0)), 0, 14, 0);
    ParaFormat::SetIndents(QTextCursor(document->findBlockByNumber(1)), 28, 0, 0);
    const QTextCursor selection = Blocks(*document, 0, 1);
    ParagraphValues values = ParagraphValues::FromSamples(ParaFormat::ReadEach(selection));
    ASSERT_FALSE(values.firstLine);
    ASSERT_FALSE(values.otherLines);
    values.otherLines = 20;
    ParaFormat::Apply(selection, values.ToChange());
    const QList<Seen> after = SeenIn(*document);
    // 20 mm is 56.69 points. Paragraph 0's first line at 0 gives offset 57; paragraph 1's at 28
    // gives 56.69 - 28, so 29.
    EXPECT_EQ(after[0].first, 0);
    EXPECT_EQ(after[0].offset, 57);
    EXPECT_EQ(after[1].first, 28);
    EXPECT_EQ(after[1].offset, 29);
}

TEST(ParagraphBridge, AGreyedBoxLeavesItsOptionAndAClearedOneRemovesIt) {
    struct Case {
        Check keep;
        int first, second;
    };
    constexpr int keep = PARAFORMAT2::kEffectKeep;
    // Greyed leaves paragraph 0's keep and paragraph 1 without it; unchecked clears both; checked
    // sets both.
    for (const Case& c : {Case{Check::Mixed, keep, 0}, Case{Check::Unchecked, 0, 0},
                          Case{Check::Checked, keep, keep}}) {
        SCOPED_TRACE(int(c.keep));
        auto document = Paragraphs({QStringLiteral("Pierwszy"), QStringLiteral("Drugi")});
        SetOptions(*document, 0, PARAFORMAT2::kEffectKeep);
        const QTextCursor selection = Blocks(*document, 0, 1);
        ParagraphValues values = ParagraphValues::FromSamples(ParaFormat::ReadEach(selection));
        ASSERT_EQ(values.keepTogether, Check::Mixed);
        values.keepTogether = c.keep;
        ParaFormat::Apply(selection, values.ToChange());
        const QList<Seen> after = SeenIn(*document);
        EXPECT_EQ(after[0].effects, c.first);
        EXPECT_EQ(after[1].effects, c.second);
    }
}

// --- the spin box that may be blank ---

TEST(BlankableSpinBox, OneDecimalWithACommaStepsAndMayBeBlank) {
    BlankableSpinBox box;
    // Values are tenths shown with one decimal and a comma: 10 shows "1,0".
    box.SetTenths(10);
    EXPECT_EQ(box.text(), QStringLiteral("1,0"));
    struct Step {
        int key;
        const char* text;
    };
    // Up and Down step 0,1; PageUp and PageDown step 1,0.
    for (const Step& s : {Step{Qt::Key_Up, "1,1"}, Step{Qt::Key_PageUp, "2,1"},
                          Step{Qt::Key_PageDown, "1,1"}, Step{Qt::Key_Down, "1,0"}}) {
        QTest::keyClick(&box, Qt::Key(s.key));
        EXPECT_EQ(box.text(), QString::fromLatin1(s.text)) << s.text;
    }
    // nullopt empties the box, and an empty box reads as nullopt.
    box.SetTenths(std::nullopt);
    EXPECT_EQ(box.text(), QString());
    EXPECT_FALSE(box.Tenths());
    // Typing also takes a point as the decimal sign.
    QTest::keyClicks(&box, QStringLiteral("x2.5y"));
    EXPECT_EQ(box.text(), QStringLiteral("2.5")) << "letters are refused";
    EXPECT_EQ(box.Tenths(), 25);
    // A second decimal digit is refused.
    QTest::keyClicks(&box, QStringLiteral("5"));
    EXPECT_EQ(box.Tenths(), 25) << "one decimal only";
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("   "));
    EXPECT_FALSE(box.Tenths()) << "spaces are blank";
}

TEST(BlankableSpinBox, TheMinimumIsEnforced) {
    BlankableSpinBox box;
    box.SetMinimum(10);
    // A value below the minimum shows as the minimum.
    box.SetTenths(5);
    EXPECT_EQ(box.text(), QStringLiteral("1,0"));
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("0,5"));
    // Typed 0,5 already reads as 10. Return sets the text to "1,0", and Down at the minimum stays
    // there.
    EXPECT_EQ(box.Tenths(), 10);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), QStringLiteral("1,0"));
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.text(), QStringLiteral("1,0"));
}

// Only the program greys a box; a click goes from greyed to checked and then between checked
// and unchecked.
TEST(MixedCheckBox, AClickNeverGreysTheBox) {
    MixedCheckBox box(QStringLiteral("Opcja"));
    box.setCheckState(Qt::PartiallyChecked);
    // From greyed, the first click checks; after that, clicks only switch between checked and
    // unchecked.
    for (Qt::CheckState next : {Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked}) {
        box.click();
        EXPECT_EQ(box.checkState(), next);
    }
}

// --- the dialog ---

namespace {

class ParagraphDialogTest : public ::testing::Test {
protected:
    template <typename T>
    T* Find(const char* name) {
        T* child = m_dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Spin boxes 1 to 6 are first line, other lines, right, space above, space below and line
    // spacing, as the accessible names in the label test show.
    BlankableSpinBox* Spin(int n) {
        return Find<BlankableSpinBox>(QStringLiteral("AdvSpinEdit%1").arg(n).toLatin1());
    }
    // Box 1 is the page break before the paragraph; box 2 keeps the paragraph on one page.
    MixedCheckBox* Box(int n) {
        return Find<MixedCheckBox>(QStringLiteral("AdvOfficeCheckBox%1").arg(n).toLatin1());
    }
    QLineEdit* Tabs() { return Find<QLineEdit>("edTabulatory"); }
    // Clears first because keyClicks adds to the text already there.
    void Type(QWidget* field, const QString& text) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
            spin->clear();
        else
            static_cast<QLineEdit*>(field)->clear();
        QTest::keyClicks(field, text);
    }
    // Runs the dialog modally; what the step does runs once it is shown.
    std::optional<ParagraphValues> Run(const ParagraphValues& values,
                                       const std::function<void()>& step) {
        // The timer fires inside the modal loop Run starts; the step must end the dialog.
        QTimer::singleShot(0, &m_dialog, step);
        return m_dialog.Run(values);
    }

    // Values as a mixed selection might give: space above blank, page break greyed. tabsAsRead
    // equals tabs, so the tab stops count as unchanged.
    static ParagraphValues Shown() {
        ParagraphValues values;
        values.firstLine = 10;
        values.otherLines = 5;
        values.right = 0;
        values.tabs = QList<int>{15, 30};
        values.tabsAsRead = values.tabs;
        values.spaceBefore = std::nullopt;
        values.spaceAfter = 3;
        values.lineSpacing = 20;
        values.pageBreakBefore = Check::Mixed;
        values.keepTogether = Check::Checked;
        return values;
    }

    // Message boxes the dialog raises are recorded in Scripted().shown and answered from its
    // queue. Declared first, it is destroyed after the dialog.
    ScriptedDialogsScope m_dialogs;
    TForm_Akapit m_dialog;
};

} // namespace

TEST_F(ParagraphDialogTest, ShowsTheValuesInCentimetresAndLinesWithBlanksAndGreyedBoxes) {
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Akapit"));
    m_dialog.Load(Shown());
    // Millimetres show as centimetres: 10 as "1,0", 5 as "0,5", 3 as "0,3". 20 tenths show as
    // "2,0", and a blank space above shows "".
    const char* texts[] = {"1,0", "0,5", "0,0", "", "0,3", "2,0"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Spin(n)->text(), QString::fromLatin1(texts[n - 1])) << n;
    EXPECT_EQ(Tabs()->text(), QStringLiteral("1,5; 3,0"));
    EXPECT_EQ(Box(1)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Box(2)->checkState(), Qt::Checked);
    EXPECT_EQ(m_dialog.focusWidget(), Spin(1));
    // Load followed by Values gives the same values back.
    EXPECT_EQ(m_dialog.Values(), Shown()) << "loading and reading back changes nothing";
}

TEST_F(ParagraphDialogTest, LabelsUnitsAndAccessibleNames) {
    const char* labels[] = {
        "Pierwszy wiersz:", "Z lewej:", "Z prawej:", "Od góry:", "Od dołu:", "Interlinia:"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Spin(n)->accessibleName(), QString::fromUtf8(labels[n - 1])) << n;
    EXPECT_EQ(Tabs()->accessibleName(), QStringLiteral("Tabulatory:"));
    EXPECT_EQ(Box(1)->accessibleName(), QStringLiteral("Podział strony przed akapitem"));
    EXPECT_EQ(Box(2)->accessibleName(), QStringLiteral("Bez dzielenia akapitu na strony"));
    QStringList groups;
    for (const QGroupBox* group : m_dialog.findChildren<QGroupBox*>())
        groups.append(group->title());
    EXPECT_EQ(groups, QStringList({QStringLiteral("Wcięcia"), QStringLiteral("Odstępy"),
                                   QStringLiteral("Opcje (dla Word-a, nie dla wydruku)")}));
    // Unit labels are found by their grey text, in the order the dialog holds them.
    QStringList units;
    for (const QLabel* label : m_dialog.findChildren<QLabel*>())
        if (label->palette().color(QPalette::WindowText) == QColor(Qt::gray))
            units.append(label->text());
    EXPECT_EQ(units, QStringList({"cm", "cm", "cm", "cm", "cm", "cm", "wiersza"}));
    EXPECT_EQ(Find<QPushButton>("btnOK")->text(), QStringLiteral("OK"));
    EXPECT_EQ(Find<QPushButton>("btnAnuluj")->text(), QStringLiteral("Anuluj"));
}

TEST_F(ParagraphDialogTest, OkGivesWhatTheFieldsHoldBlankFieldsIncluded) {
    // 1,5 cm becomes 15 mm and the cleared other-lines field becomes nullopt. 0,2 cm becomes 2 mm,
    // 1,5 lines becomes 15 tenths, and "2; 4,5" becomes 20 and 45 mm. The greyed page break clicks
    // to checked and the checked keep to unchecked; tabsAsRead keeps the loaded list.
    const std::optional<ParagraphValues> result = Run(Shown(), [&] {
        Type(Spin(1), QStringLiteral("1,5"));
        Spin(2)->clear();
        Type(Spin(4), QStringLiteral("0,2"));
        Type(Spin(6), QStringLiteral("1,5"));
        Type(Tabs(), QStringLiteral("2; 4,5"));
        Box(1)->click();
        Box(2)->click();
        Find<QPushButton>("btnOK")->click();
    });
    ASSERT_TRUE(result);
    ParagraphValues expected = Shown();
    expected.firstLine = 15;
    expected.otherLines = std::nullopt;
    expected.spaceBefore = 2;
    expected.lineSpacing = 15;
    expected.tabs = QList<int>{20, 45};
    expected.pageBreakBefore = Check::Checked;
    expected.keepTogether = Check::Unchecked;
    EXPECT_EQ(*result, expected);
}

TEST_F(ParagraphDialogTest, AnulujAndEscGiveNothing) {
    EXPECT_FALSE(Run(Shown(), [&] { Find<QPushButton>("btnAnuluj")->click(); }));
    // Escape after typing still gives nothing.
    EXPECT_FALSE(Run(Shown(), [&] {
        Type(Spin(1), QStringLiteral("3,0"));
        QTest::keyClick(Spin(1), Qt::Key_Escape);
    }));
}

TEST_F(ParagraphDialogTest, EnterMovesToTheNextField) {
    m_dialog.Load(Shown());
    m_dialog.show();
    // Enter moves along first line, other lines, right, tabs, then space above.
    QWidget* order[] = {Spin(1), Spin(2), Spin(3), Tabs(), Spin(4)};
    for (int i = 0; i + 1 < 5; ++i) {
        order[i]->setFocus();
        QTest::keyClick(order[i], Qt::Key_Return);
        EXPECT_EQ(m_dialog.focusWidget(), order[i + 1]) << i;
    }
    EXPECT_TRUE(m_dialog.isVisible()) << "Enter in a field does not close the dialog";
    m_dialog.hide();
}

// An unreadable tab list is refused with a message, the focus on the field; the dialog stays.
TEST_F(ParagraphDialogTest, AnUnreadableTabListIsRefusedOnOk) {
    // The queued mrOK answers the one message box, so the box returns and the step goes on.
    m_dialogs.Scripted().QueueAnswer(mrOK);
    bool stayed = false;
    QWidget* focused = nullptr;
    const auto result = Run(Shown(), [&] {
        Type(Tabs(), QStringLiteral("1,5; dwa"));
        // OK with an unreadable list shows the message, keeps the dialog open and puts the focus
        // on the tab field; Anuluj then ends the dialog.
        Find<QPushButton>("btnOK")->click();
        stayed = m_dialog.isVisible();
        focused = m_dialog.focusWidget();
        Find<QPushButton>("btnAnuluj")->click();
    });
    EXPECT_FALSE(result);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(focused, Tabs());
    ASSERT_EQ(m_dialogs.Scripted().shown.size(), 1u);
    EXPECT_EQ(m_dialogs.Scripted().shown[0].request.content, TabStopsText::Problem());
    EXPECT_TRUE(TabStopsText::Problem().contains(QStringLiteral("Tabulatory")));
}

// Every text shows whole and every control lies inside the dialog. The pictures go to the
// folder KARTOLIST_SCREENSHOT_DIR names, when it is set.
TEST_F(ParagraphDialogTest, NothingIsCutOff) {
    m_dialog.Load(Shown());
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    EXPECT_GE(m_dialog.width(), 344);
    EXPECT_GE(m_dialog.height(), 381);
    // Every visible descendant, nested ones included, is mapped into dialog coordinates and must
    // lie inside. Labels and buttons must be at least as wide as their size hint.
    for (QWidget* child : m_dialog.findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        const QRect inDialog(child->mapTo(&m_dialog, QPoint(0, 0)), child->size());
        EXPECT_TRUE(m_dialog.rect().contains(inDialog)) << child->objectName().toStdString();
        if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)) {
            EXPECT_GE(child->width(), child->sizeHint().width())
                << child->objectName().toStdString();
        }
    }
    const QString folder = qEnvironmentVariable("KARTOLIST_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        m_dialog.grab().save(QDir(folder).filePath(QStringLiteral("TForm_Akapit.png")));
    m_dialog.hide();
}

// --- the command in the editor ---

TEST(ParagraphCommand, RunsTheDialogOnTheSelectionAndAppliesAsOneUndoStep) {
    EditorHarness h;
    h.Open({QStringLiteral("Pierwszy"), QStringLiteral("Drugi"), QStringLiteral("Trzeci")});
    QTextDocument& text = h.document.TextDocument();
    // The selection touches paragraphs 0 and 1.
    h.Select(0, text.findBlockByNumber(1).position() + 2);
    const QList<Seen> before = SeenIn(text);
    std::optional<ParagraphValues> shown;
    h.editing.SetParagraphDialog([&](const ParagraphValues& values) {
        shown = values;
        ParagraphValues chosen = values;
        chosen.firstLine = 10;
        chosen.otherLines = 0;
        chosen.spaceBefore = 3;
        return std::optional<ParagraphValues>(chosen);
    });
    QSignalSpy rulerFollows(&h.editing, &TemplateEditing::ParagraphFormatChanged);
    h.Action("aAkapit")->trigger();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->firstLine, 0);
    EXPECT_EQ(shown->lineSpacing, 10);
    // The editing object signals the new paragraph format, so the ruler can follow.
    EXPECT_GE(rulerFollows.count(), 1);
    const QList<Seen> after = SeenIn(text);
    // 10 mm becomes 28 points, offset -28, and 3 mm becomes 170 twips in both selected paragraphs.
    for (int block : {0, 1}) {
        EXPECT_EQ(after[block].first, 28) << block;
        EXPECT_EQ(after[block].offset, -28) << block;
        EXPECT_EQ(after[block].before, 170) << block;
    }
    EXPECT_EQ(after[2], before[2]);
    EXPECT_TRUE(h.document.IsModified());
    // aCofnij is enabled, and triggering it restores all three paragraphs.
    EXPECT_TRUE(h.Action("aCofnij")->isEnabled());
    h.Action("aCofnij")->trigger();
    EXPECT_EQ(SeenIn(text), before);
}

TEST(ParagraphCommand, AnulujChangesNothing) {
    EditorHarness h;
    h.Open({QStringLiteral("Pierwszy")});
    // A seam answering nothing stands for Anuluj: the document stays unmodified, with no undo
    // step.
    h.editing.SetParagraphDialog([](const ParagraphValues&) { return std::nullopt; });
    h.Action("aAkapit")->trigger();
    EXPECT_FALSE(h.document.IsModified());
    EXPECT_FALSE(h.document.TextDocument().isUndoAvailable());
}

// --- the window's own dialogs ---

namespace {

// The editor window over a library of one template, "Pismo.rtf", open.
class DialogsInTheWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        // An AppSession over a temporary home. The template file is written into its templates
        // folder before the window is made.
        m_session = std::make_unique<AppSession>(AppFolders::UnderSettingsFolder(m_home.path()));
        const QString path = m_session->Folders().templates + QStringLiteral("Pismo.rtf");
        QDir().mkpath(m_session->Folders().templates);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0\\fs22 Pierwszy\\par Drugi}");
        file.close();
        m_window = std::make_unique<TForm_EdytorWzorow>(*m_session);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        // ChoosePath opens the template in the editor.
        ASSERT_TRUE(m_window->Library().ChoosePath(QStringLiteral("Pismo.rtf")));
        ASSERT_TRUE(m_window->Document().IsOpen());
    }

    void TearDown() override {
        // The document is closed before the window is destroyed.
        m_window->Document().Close();
        m_window.reset();
    }

    QTextDocument& Text() { return m_window->Document().TextDocument(); }

    // Triggers the command; the step runs in the dialog once it shows.
    void RunCommand(const char* command, const std::function<void()>& step) {
        // The step fires inside the modal loop of the dialog that the action opens.
        QTimer::singleShot(0, m_window.get(), step);
        m_window->Editing().Action(QString::fromLatin1(command))->trigger();
    }

    ScriptedDialogsScope m_dialogs;
    QTemporaryDir m_home;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<TForm_EdytorWzorow> m_window;
};

} // namespace

TEST_F(DialogsInTheWindowTest, AkapitRunsTheParagraphDialogOnTheSelection) {
    // The window keeps one paragraph dialog, parented to itself.
    TForm_Akapit& dialog = m_window->ParagraphDialog();
    EXPECT_EQ(dialog.parentWidget(), m_window.get());
    bool shown = false;
    RunCommand("aAkapit", [&] {
        shown = dialog.isVisible();
        auto* first = dialog.findChild<BlankableSpinBox*>(QStringLiteral("AdvSpinEdit1"));
        first->clear();
        QTest::keyClicks(first, QStringLiteral("1,0"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_TRUE(shown);
    // 1,0 cm gives the first paragraph 28 points; the last paragraph keeps 0.
    EXPECT_EQ(ParaFormat::ReadAttributes(QTextCursor(Text().firstBlock())).firstIndent, 28);
    EXPECT_EQ(ParaFormat::ReadAttributes(QTextCursor(Text().lastBlock())).firstIndent, 0);
    EXPECT_TRUE(m_window->Document().IsModified());
    m_window->Editing().Action(QStringLiteral("aCofnij"))->trigger();
    // One undo brings the first indent back to 0.
    EXPECT_EQ(ParaFormat::ReadAttributes(QTextCursor(Text().firstBlock())).firstIndent, 0);
}

TEST_F(DialogsInTheWindowTest, NumeracjaRunsTheNumberingDialogOnTheSelection) {
    TForm_Numerowanie& dialog = m_window->NumberingDialog();
    EXPECT_EQ(dialog.parentWidget(), m_window.get());
    RunCommand("aNumeracja", [&] {
        // Index 2 is "Liczby".
        dialog.findChild<QComboBox*>(QStringLiteral("ColumnComboBox1"))->setCurrentIndex(2);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    const QTextBlock first = Text().firstBlock();
    ASSERT_TRUE(first.textList());
    EXPECT_EQ(first.textList()->itemText(first), QStringLiteral("1."))
        << "an unnumbered paragraph is offered the decoration of quick numbering";
    RunCommand("aNumeracja",
               [&] { dialog.findChild<QPushButton*>(QStringLiteral("btnAnuluj"))->click(); });
    // Anuluj leaves the numbering in place.
    EXPECT_TRUE(Text().firstBlock().textList());
}
