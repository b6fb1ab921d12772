/*
 * Converts between Qt block formats and two outside views of a paragraph: whole-point attributes
 * (indents, tabs, alignment) and the PARAFORMAT2 record (spacing, line rule, keep and page-break
 * flags, numbering). Reads look only at the block holding the selection's start, through RecordOf
 * and ReadAttributes. Writes collect the selected blocks with SelectedBlocks first, then change
 * each block's format through ChangeBlocks. Numbering is applied separately by ApplyNumbering,
 * which moves blocks between QTextList objects. Public writers open an edit block so that nested
 * edits join one undo step, and lengths pass between twips, points and pixels through
 * RichTextUnits.
 */
#include "richtext/RichTextParagraphFormat.h"

#include "richtext/RichTextListIndent.h"
#include "richtext/RichTextListTable.h"
#include "richtext/RichTextProperty.h"
#include "richtext/RichTextUnits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <functional>

namespace {

using Units = RichTextUnits;

// Every block that the selection touches; a selection that ends right after a paragraph
// mark does not take in the next paragraph.
std::vector<QTextBlock> SelectedBlocks(const QTextCursor& selection) {
    // Stops at the block of the adjusted end, or at the document's last block if that block is
    // never reached.
    std::vector<QTextBlock> blocks;
    const QTextDocument* document = selection.document();
    if (!document)
        return blocks;
    const int start = selection.selectionStart();
    int end = selection.selectionEnd();
    // Steps back one position so that an end lying at the start of a paragraph counts in the
    // paragraph before it. Example: "ab" fills 0–2 with its mark at 2 and the next block at 3; a
    // selection 0..3 becomes 0..2, and findBlock(2) is the first block. An empty selection keeps
    // end == start and yields one block.
    if (end > start)
        --end;
    QTextBlock block = document->findBlock(start);
    const QTextBlock last = document->findBlock(end);
    while (block.isValid()) {
        blocks.push_back(block);
        if (block == last)
            break;
        block = block.next();
    }
    return blocks;
}

void ChangeBlocks(const QTextCursor& selection,
                  const std::function<void(QTextBlockFormat&, const QTextBlock&)>& change) {
    // Blocks are gathered before any edit; changing formats does not split or join blocks, so the
    // handles stay valid through the loop.
    const std::vector<QTextBlock> blocks = SelectedBlocks(selection);
    if (blocks.empty())
        return;
    QTextCursor cursor(selection);
    cursor.beginEditBlock();
    // Each block's current format goes to the callback, and the result replaces the block's whole
    // format. The cursor is first moved to the block's start, which also drops any selection, so
    // only that block changes.
    for (const QTextBlock& block : blocks) {
        QTextBlockFormat format = block.blockFormat();
        change(format, block);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
    selection.document()->setModified(true);
}

// The numbering style of a list format's text around the number.
std::uint16_t StyleOfList(const QTextListFormat& format) {
    // A stored style wins because it keeps bits, such as the start-anew flag, that the prefix and
    // suffix cannot show; otherwise the style is guessed from the number text, and any unknown
    // text counts as a period.
    if (format.hasProperty(RichTextProperty::ListNumberingStyle))
        return std::uint16_t(format.intProperty(RichTextProperty::ListNumberingStyle));
    const QString prefix = format.numberPrefix();
    const QString suffix = format.numberSuffix();
    if (prefix == u"(" && suffix == u")")
        return PARAFORMAT2::kStyleParentheses;
    if (prefix.isEmpty() && suffix == u")")
        return PARAFORMAT2::kStyleParenthesis;
    if (prefix.isEmpty() && suffix.isEmpty())
        return PARAFORMAT2::kStylePlain;
    return PARAFORMAT2::kStylePeriod;
}

// The whole style word is stored as a property, while only the bits under 0x0700 choose the text
// around the number. A no-number style gets no text at all, and any unrecognized value gets a
// trailing ".".
void SetListText(QTextListFormat& format, std::uint16_t style) {
    format.setProperty(RichTextProperty::ListNumberingStyle, int(style));
    switch (style & 0x0700) {
    case PARAFORMAT2::kStyleParenthesis:
        format.setNumberPrefix(QString());
        format.setNumberSuffix(QStringLiteral(")"));
        return;
    case PARAFORMAT2::kStyleParentheses:
        format.setNumberPrefix(QStringLiteral("("));
        format.setNumberSuffix(QStringLiteral(")"));
        return;
    case PARAFORMAT2::kStylePlain:
    case PARAFORMAT2::kStyleNoNumber:
        format.setNumberPrefix(QString());
        format.setNumberSuffix(QString());
        return;
    default:
        format.setNumberPrefix(QString());
        format.setNumberSuffix(QStringLiteral("."));
        return;
    }
}

PARAFORMAT2 RecordOf(const QTextBlock& block) {
    PARAFORMAT2 record;
    // The mask names every field this function fills in, whether the block is in a list or not.
    record.dwMask = PARAFORMAT2::kMaskNumbering | PARAFORMAT2::kMaskSpaceBefore |
                    PARAFORMAT2::kMaskSpaceAfter | PARAFORMAT2::kMaskLineSpacing |
                    PARAFORMAT2::kMaskNumberingStyle | PARAFORMAT2::kMaskNumberingTab |
                    PARAFORMAT2::kMaskNumberingStart | PARAFORMAT2::kMaskKeep |
                    PARAFORMAT2::kMaskPageBreakBefore;
    const QTextBlockFormat format = block.blockFormat();
    if (const QTextList* list = block.textList()) {
        const QTextListFormat listFormat = list->format();
        // Numbering fields are set only for list items; for other blocks they keep the values of a
        // freshly built record. A missing start property reads as 1, and the start and tab are
        // clamped to fit 16 bits.
        record.wNumbering = std::uint16_t(RichTextListTable::NumberingType(listFormat.style()));
        record.wNumberingStart = std::uint16_t(
            listFormat.hasProperty(RichTextProperty::ListStart)
                ? std::clamp(listFormat.intProperty(RichTextProperty::ListStart), 0, 0xFFFF)
                : 1);
        record.wNumberingStyle = StyleOfList(listFormat);
        record.wNumberingTab = std::uint16_t(
            std::clamp(listFormat.intProperty(RichTextProperty::ListNumberTab), 0, 0xFFFF));
    }
    if (format.nonBreakableLines())
        record.wEffects |= PARAFORMAT2::kEffectKeep;
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        record.wEffects |= PARAFORMAT2::kEffectPageBreakBefore;
    record.dySpaceBefore = Units::PixelsToWholeTwips(format.topMargin());
    record.dySpaceAfter = Units::PixelsToWholeTwips(format.bottomMargin());
    const double height = format.lineHeight();
    switch (format.lineHeightType()) {
    // A 150% or 200% height is reported as the one-and-a-half or double rule only when
    // ApplySpacing left the matching rule property. Any other proportional height other than 100%
    // becomes a multiple in twentieths of a line: 150% without the property gives 150 / 100 × 20 =
    // 30. A height of 100%, and single height, leave the rule at its default.
    case QTextBlockFormat::ProportionalHeight:
        if (height == 150.0 &&
            format.intProperty(RichTextProperty::LineSpacingRule) == PARAFORMAT2::kRuleOneAndHalf) {
            record.bLineSpacingRule = PARAFORMAT2::kRuleOneAndHalf;
        } else if (height == 200.0 && format.intProperty(RichTextProperty::LineSpacingRule) ==
                                          PARAFORMAT2::kRuleDouble) {
            record.bLineSpacingRule = PARAFORMAT2::kRuleDouble;
        } else if (height != 100.0) {
            record.bLineSpacingRule = PARAFORMAT2::kRuleMultiple;
            record.dyLineSpacing = Units::Nearest(height / 100.0 * 20.0);
        }
        break;
    case QTextBlockFormat::FixedHeight:
        record.bLineSpacingRule = PARAFORMAT2::kRuleExactly;
        record.dyLineSpacing = Units::PixelsToWholeTwips(height);
        break;
    case QTextBlockFormat::MinimumHeight:
        record.bLineSpacingRule = PARAFORMAT2::kRuleAtLeast;
        record.dyLineSpacing = Units::PixelsToWholeTwips(height);
        break;
    default:
        break;
    }
    return record;
}

void ApplySpacing(QTextBlockFormat& format, const PARAFORMAT2& record) {
    const std::uint32_t mask = record.dwMask;
    // Negative spacing before or after is clamped to zero before the conversion to pixels.
    if (mask & PARAFORMAT2::kMaskSpaceBefore)
        format.setTopMargin(Units::TwipsToPixels(std::max(0, record.dySpaceBefore)));
    if (mask & PARAFORMAT2::kMaskSpaceAfter)
        format.setBottomMargin(Units::TwipsToPixels(std::max(0, record.dySpaceAfter)));
    if (mask & PARAFORMAT2::kMaskLineSpacing) {
        // The rule property is cleared first and set again only for the one-and-a-half and double
        // rules, so RecordOf can tell these from an equal multiple.
        format.clearProperty(RichTextProperty::LineSpacingRule);
        if (record.bLineSpacingRule == PARAFORMAT2::kRuleOneAndHalf ||
            record.bLineSpacingRule == PARAFORMAT2::kRuleDouble)
            format.setProperty(RichTextProperty::LineSpacingRule, int(record.bLineSpacingRule));
        switch (record.bLineSpacingRule) {
        case PARAFORMAT2::kRuleSingle:
            format.setLineHeight(100, QTextBlockFormat::SingleHeight);
            break;
        case PARAFORMAT2::kRuleOneAndHalf:
            format.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
            break;
        case PARAFORMAT2::kRuleDouble:
            format.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
            break;
        case PARAFORMAT2::kRuleAtLeast:
            format.setLineHeight(Units::TwipsToPixels(record.dyLineSpacing),
                                 QTextBlockFormat::MinimumHeight);
            break;
        case PARAFORMAT2::kRuleExactly:
            format.setLineHeight(Units::TwipsToPixels(record.dyLineSpacing),
                                 QTextBlockFormat::FixedHeight);
            break;
        default:
            // Multiples are counted in twentieths of a line: 30 gives 30 × 100 / 20 = 150%
            // proportional. Zero or negative falls back to single spacing.
            if (record.dyLineSpacing > 0)
                format.setLineHeight(record.dyLineSpacing * 100.0 / 20.0,
                                     QTextBlockFormat::ProportionalHeight);
            else
                format.setLineHeight(100, QTextBlockFormat::SingleHeight);
            break;
        }
    }
    if (mask & PARAFORMAT2::kMaskKeep)
        format.setNonBreakableLines((record.wEffects & PARAFORMAT2::kEffectKeep) != 0);
    if (mask & PARAFORMAT2::kMaskPageBreakBefore)
        format.setPageBreakPolicy((record.wEffects & PARAFORMAT2::kEffectPageBreakBefore)
                                      ? QTextFormat::PageBreak_AlwaysBefore
                                      : QTextFormat::PageBreak_Auto);
}

// Write runs ApplyNumbering only when at least one of these bits is set.
constexpr std::uint32_t kNumberingMask =
    PARAFORMAT2::kMaskNumbering | PARAFORMAT2::kMaskNumberingStyle |
    PARAFORMAT2::kMaskNumberingTab | PARAFORMAT2::kMaskNumberingStart;

// The list format a paragraph gets from its record with the masked fields of the written one.
QTextListFormat ListFormatOf(const PARAFORMAT2& now) {
    // Qt's own list indent is zeroed because the paragraph indents place list items. Start and tab
    // live as custom properties, which RecordOf reads back.
    QTextListFormat format;
    format.setStyle(RichTextListTable::StyleOfNumberingType(now.wNumbering));
    format.setIndent(0);
    SetListText(format, now.wNumberingStyle);
    format.setProperty(RichTextProperty::ListStart, int(now.wNumberingStart));
    format.setProperty(RichTextProperty::ListNumberTab, int(now.wNumberingTab));
    return format;
}

// The start is not compared, so neighbouring paragraphs that differ only in their first number
// still join one list.
bool SameList(const QTextListFormat& a, const QTextListFormat& b) {
    return a.style() == b.style() && a.numberPrefix() == b.numberPrefix() &&
           a.numberSuffix() == b.numberSuffix() &&
           a.intProperty(RichTextProperty::ListNumberTab) ==
               b.intProperty(RichTextProperty::ListNumberTab);
}

// A paragraph that joined a list: Qt's own list indent off (the paragraph's indents say where
// it stands), and its first line shown where the number's tab leads.
void ShowAsListItem(QTextCursor& cursor) {
    QTextBlockFormat format = cursor.blockFormat();
    format.setIndent(0);
    RichTextListIndent::Show(format, true);
    cursor.setBlockFormat(format);
}

void ApplyNumbering(const QTextCursor& selection, const PARAFORMAT2& record) {
    const std::vector<QTextBlock> blocks = SelectedBlocks(selection);
    QTextCursor cursor(selection);
    QTextList* current = nullptr;
    QTextListFormat currentFormat;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const QTextBlock& block = blocks[i];
        // Each block begins from its own numbering, and only the fields masked in the written
        // record replace it. A block not yet in a list starts from 1 with the period style, so
        // that adding only a type gives "1." numbering.
        PARAFORMAT2 now = RecordOf(block);
        if (!block.textList()) {
            now.wNumberingStart = 1;
            now.wNumberingStyle = PARAFORMAT2::kStylePeriod;
        }
        if (record.dwMask & PARAFORMAT2::kMaskNumbering)
            now.wNumbering = record.wNumbering;
        if (record.dwMask & PARAFORMAT2::kMaskNumberingStyle)
            now.wNumberingStyle = record.wNumberingStyle;
        if (record.dwMask & PARAFORMAT2::kMaskNumberingTab)
            now.wNumberingTab = record.wNumberingTab;
        if (record.dwMask & PARAFORMAT2::kMaskNumberingStart)
            now.wNumberingStart = record.wNumberingStart;
        cursor.setPosition(block.position());
        // Leaving the old list first means a block is never in two lists, and a renumbered block
        // can move to a new one.
        if (QTextList* old = block.textList())
            old->remove(block);
        // Types 0 and those past 6 take the block out of lists: indent zero, no object index, list
        // indent hidden. Clearing current means the next numbered block starts a new list rather
        // than continuing one across this gap.
        if (now.wNumbering == 0 || now.wNumbering > 6) {
            current = nullptr;
            QTextBlockFormat format = cursor.blockFormat();
            format.setIndent(0);
            format.setObjectIndex(-1);
            RichTextListIndent::Show(format, false);
            cursor.setBlockFormat(format);
            continue;
        }
        const QTextListFormat format = ListFormatOf(now);
        // Consecutive selected blocks whose numbering matches the list just built join it, so a
        // selection numbered in one step forms a single list.
        if (current && SameList(currentFormat, format)) {
            current->add(block);
            ShowAsListItem(cursor);
            continue;
        }
        // The first paragraph goes on with the list just before it when that list is numbered
        // alike and the new numbering does not ask to start again.
        const QTextBlock previous = block.previous();
        // Only the first selected block may continue a list that lies before the selection. Any
        // later block that does not match the current list gets a new list from createList, which
        // also makes the cursor's block its first item.
        if (i == 0 && previous.isValid() && previous.textList() &&
            SameList(previous.textList()->format(), format) &&
            !(now.wNumberingStyle & PARAFORMAT2::kStyleNewNumber)) {
            current = previous.textList();
            current->add(block);
        } else {
            current = cursor.createList(format);
        }
        // The stored format is taken from the list itself, so blocks after a continued list are
        // compared against that list's format.
        currentFormat = current->format();
        ShowAsListItem(cursor);
    }
}

} // namespace

RichTextParagraphFormat::Attributes
RichTextParagraphFormat::ReadAttributes(const QTextCursor& selection) {
    Attributes attributes;
    if (!selection.document())
        return attributes;
    const QTextBlockFormat format =
        selection.document()->findBlock(selection.selectionStart()).blockFormat();
    const double left = format.leftMargin();
    // The first line stands at the left margin plus the text indent, and the offset is their
    // difference with its sign flipped. Example: a left margin of 36 pt and a text indent of -18
    // pt give firstIndent 18 and leftOffset 18, a hanging first line.
    const double first = left + RichTextListIndent::TextIndent(format);
    attributes.firstIndent = Units::Nearest(Units::PixelsToPoints(first));
    attributes.leftOffset = Units::Nearest(Units::PixelsToPoints(left - first));
    attributes.rightIndent = Units::Nearest(Units::PixelsToPoints(format.rightMargin()));
    for (const QTextOption::Tab& tab : format.tabPositions())
        attributes.tabs.append(Units::Nearest(Units::PixelsToPoints(tab.position)));
    // Center is tested first, then justify, then right; any other horizontal alignment, including
    // none, reads as left.
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        attributes.alignment = Alignment::Center;
    else if (align & Qt::AlignJustify)
        attributes.alignment = Alignment::Justify;
    else if (align & Qt::AlignRight)
        attributes.alignment = Alignment::Right;
    return attributes;
}

void RichTextParagraphFormat::WriteAttributes(const QTextCursor& selection,
                                              const Attributes& attributes) {
    QTextCursor edit(selection);
    // The three setters each open their own edit block; Qt joins nested edit blocks, so this outer
    // one makes them one undo step.
    edit.beginEditBlock();
    SetIndents(selection, attributes.firstIndent, attributes.leftOffset, attributes.rightIndent);
    SetTabs(selection, attributes.tabs);
    SetAlignment(selection, attributes.alignment);
    edit.endEditBlock();
}

void RichTextParagraphFormat::SetIndents(const QTextCursor& selection, int firstIndent,
                                         int leftOffset, int rightIndent) {
    ChangeBlocks(selection, [&](QTextBlockFormat& format, const QTextBlock& block) {
        // The other lines stand at first + offset; Qt measures the first line from them.
        const double others = Units::PointsToPixels(double(firstIndent) + leftOffset);
        // Example: firstIndent 18 and leftOffset 18 give a left margin of 36 pt and a text indent
        // of 18 − 36 = −18 pt. Whether the block is a list item is passed on so RichTextListIndent
        // can treat list paragraphs in its own way.
        format.setLeftMargin(others);
        RichTextListIndent::SetTextIndent(format, Units::PointsToPixels(firstIndent) - others,
                                          block.textList() != nullptr);
        format.setRightMargin(Units::PointsToPixels(rightIndent));
    });
}

void RichTextParagraphFormat::SetTabs(const QTextCursor& selection, const QList<int>& tabs) {
    ChangeBlocks(selection, [&](QTextBlockFormat& format, const QTextBlock&) {
        // Every stop becomes a left tab; an empty list removes all stops. Stored tab leaders are
        // cleared so they cannot attach to the new stops.
        QList<QTextOption::Tab> positions;
        for (int tab : tabs)
            positions.append(QTextOption::Tab(Units::PointsToPixels(tab), QTextOption::LeftTab));
        format.setTabPositions(positions);
        format.clearProperty(RichTextProperty::TabLeaders);
    });
}

void RichTextParagraphFormat::SetAlignment(const QTextCursor& selection, Alignment alignment) {
    // Indexed by the enum's order Left, Center, Right, Justify. AlignAbsolute keeps left and right
    // from swapping in right-to-left text.
    static const Qt::Alignment aligns[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                           Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignJustify};
    ChangeBlocks(selection, [&](QTextBlockFormat& format, const QTextBlock&) {
        format.setAlignment(aligns[int(alignment)]);
    });
}

PARAFORMAT2 RichTextParagraphFormat::Read(const QTextCursor& selection) {
    // With no document, a value-initialized record is returned.
    if (!selection.document())
        return {};
    return RecordOf(selection.document()->findBlock(selection.selectionStart()));
}

void RichTextParagraphFormat::Write(const QTextCursor& selection, const PARAFORMAT2& record) {
    if (!selection.document())
        return;
    QTextCursor edit(selection);
    edit.beginEditBlock();
    // Spacing and flags go to every selected block before numbering, and ApplySpacing touches only
    // the fields its mask names.
    ChangeBlocks(selection, [&](QTextBlockFormat& format, const QTextBlock&) {
        ApplySpacing(format, record);
    });
    if (record.dwMask & kNumberingMask)
        ApplyNumbering(selection, record);
    edit.endEditBlock();
    selection.document()->setModified(true);
}

QList<RichTextParagraphFormat::Sample>
RichTextParagraphFormat::ReadEach(const QTextCursor& selection) {
    QList<Sample> samples;
    for (const QTextBlock& block : SelectedBlocks(selection)) {
        // A cursor built on a block stands at that block's start, so ReadAttributes reads this
        // block and not the selection's first one.
        const QTextCursor paragraph(block);
        samples.append({ReadAttributes(paragraph), RecordOf(block)});
    }
    return samples;
}

namespace {

bool ChangesIndents(const RichTextParagraphFormat::Change& change) {
    // leftOffset alone does not count, because ApplyIndents uses it only together with
    // firstIndent.
    return change.firstIndent || change.otherLinesAt || change.rightIndent;
}

// The paragraph's indents with the set ones of the change.
void ApplyIndents(const QTextBlock& block, const RichTextParagraphFormat::Change& change) {
    const QTextCursor paragraph(block);
    const RichTextParagraphFormat::Attributes now =
        RichTextParagraphFormat::ReadAttributes(paragraph);
    // Unset values keep the paragraph's current ones. otherLinesAt is measured against this
    // paragraph's own first-line indent: first 18 and otherLinesAt 36 give offset 18.
    int first = now.firstIndent;
    int offset = now.leftOffset;
    if (change.firstIndent) {
        first = *change.firstIndent;
        if (change.leftOffset)
            offset = *change.leftOffset;
    } else if (change.otherLinesAt) {
        offset = Units::Nearest(*change.otherLinesAt - now.firstIndent);
    }
    RichTextParagraphFormat::SetIndents(paragraph, first, offset,
                                        change.rightIndent.value_or(now.rightIndent));
}

} // namespace

void RichTextParagraphFormat::Apply(const QTextCursor& selection, const Change& change) {
    if (!selection.document())
        return;
    QTextCursor edit(selection);
    edit.beginEditBlock();
    // Indents and tabs are applied one block at a time because each block keeps its own unchanged
    // values. Then the two records are written over the whole selection, each in its own nested
    // edit block.
    for (const QTextBlock& block : SelectedBlocks(selection)) {
        if (ChangesIndents(change))
            ApplyIndents(block, change);
        if (change.tabs)
            SetTabs(QTextCursor(block), *change.tabs);
    }
    if (change.spacing.dwMask)
        Write(selection, change.spacing);
    if (change.options.dwMask)
        Write(selection, change.options);
    edit.endEditBlock();
}
