/*
 * Turns the formats of a selection's paragraphs into the dialog's values, and the dialog's values
 * back into one change for all of them. FromSamples walks the samples in order: it converts each
 * paragraph's indents from points and its spacing from twips into whole millimetres, then merges
 * field by field, with the first sample setting each field and later ones blanking it or marking
 * it mixed. It then records the tabs as shown. ToChange converts the other way, fills only the
 * fields that have a value, and builds a spacing record and an options record whose mask bits name
 * the fields to apply.
 */
#include "editor/ParagraphValues.h"

#include "richtext/PARAFORMAT2.h"
#include "richtext/RichTextUnits.h"

#include <algorithm>

namespace {

using Units = RichTextUnits;
using Sample = RichTextParagraphFormat::Sample;
using Check = ParagraphValues::Check;

int WholeMillimetresOfPoints(int points) {
    return Units::Nearest(Units::PointsToMillimetres(points));
}

int WholeMillimetresOfTwips(int twips) {
    return Units::Nearest(Units::TwipsToMillimetres(twips));
}

// Tenths of a line; none for a height given in twips (at least, exactly).
std::optional<int> LineSpacingOf(const PARAFORMAT2& record) {
    // Any rule not listed reads dyLineSpacing as twentieths of a line, so 30 gives 15 tenths.
    switch (record.bLineSpacingRule) {
    case PARAFORMAT2::kRuleSingle:
        return 10;
    case PARAFORMAT2::kRuleOneAndHalf:
        return 15;
    case PARAFORMAT2::kRuleDouble:
        return 20;
    case PARAFORMAT2::kRuleAtLeast:
    case PARAFORMAT2::kRuleExactly:
        return std::nullopt;
    default:
        return Units::Nearest(Units::TwentiethsToTenthsOfLine(record.dyLineSpacing));
    }
}

// Stops are rounded to millimetres before sorting and deduplicating, so two stops a point apart
// can merge: 28 pt and 29 pt both round to 10 mm. Sorting also lets two paragraphs with the same
// stops in a different order compare equal.
QList<int> TabsOf(const RichTextParagraphFormat::Attributes& attributes) {
    QList<int> tabs;
    for (int points : attributes.tabs)
        tabs.append(WholeMillimetresOfPoints(points));
    std::sort(tabs.begin(), tabs.end());
    tabs.erase(std::unique(tabs.begin(), tabs.end()), tabs.end());
    return tabs;
}

// The first paragraph sets a field; a later one that differs blanks it for good.
template <typename T>
void Merge(std::optional<T>& field, const std::optional<T>& value, bool first) {
    // A later blank value also blanks the field, because a filled optional never equals nullopt;
    // once blank, the field is never refilled.
    if (first)
        field = value;
    else if (field && field != value)
        field.reset();
}

// Mixed is sticky in the same way: later paragraphs never turn it back to checked or unchecked.
void Merge(Check& box, bool set, bool first) {
    const Check value = set ? Check::Checked : Check::Unchecked;
    if (first)
        box = value;
    else if (box != Check::Mixed && box != value)
        box = Check::Mixed;
}

void MergeSample(ParagraphValues& values, const Sample& sample, bool first) {
    const RichTextParagraphFormat::Attributes& a = sample.attributes;
    const PARAFORMAT2& record = sample.record;
    const int firstLine = WholeMillimetresOfPoints(a.firstIndent);
    const int offset = WholeMillimetresOfPoints(a.leftOffset);
    // The other lines are stored as an absolute position, the sum of the rounded first-line indent
    // and the rounded offset: 10 mm and -5 mm give 5 mm.
    Merge(values.firstLine, std::optional<int>(firstLine), first);
    Merge(values.otherLines, std::optional<int>(firstLine + offset), first);
    Merge(values.right, std::optional<int>(WholeMillimetresOfPoints(a.rightIndent)), first);
    // This runs after each sample, so "Z lewej:" also stays blank for every later paragraph once
    // the first line has differed.
    if (!values.firstLine)
        values.otherLines.reset();
    Merge(values.spaceBefore, std::optional<int>(WholeMillimetresOfTwips(record.dySpaceBefore)),
          first);
    Merge(values.spaceAfter, std::optional<int>(WholeMillimetresOfTwips(record.dySpaceAfter)),
          first);
    Merge(values.lineSpacing, LineSpacingOf(record), first);
    Merge(values.tabs, std::optional<QList<int>>(TabsOf(a)), first);
    // The masked flag is a nonzero integer or zero, and the bool parameter turns it into checked
    // or unchecked.
    Merge(values.pageBreakBefore, record.wEffects & PARAFORMAT2::kEffectPageBreakBefore, first);
    Merge(values.keepTogether, record.wEffects & PARAFORMAT2::kEffectKeep, first);
}

double PointsOf(int millimetres) {
    return Units::MillimetresToPoints(millimetres);
}

// The rule is always set to multiple, but only the mask bits decide which fields are applied. A
// blank line spacing therefore leaves each paragraph's rule and height alone. Lengths go from
// millimetres to twips and are rounded, so 5 mm gives about 283.5 and becomes 283 or 284.
PARAFORMAT2 SpacingRecord(const ParagraphValues& values) {
    PARAFORMAT2 record;
    record.bLineSpacingRule = PARAFORMAT2::kRuleMultiple;
    if (values.spaceBefore) {
        record.dwMask |= PARAFORMAT2::kMaskSpaceBefore;
        record.dySpaceBefore = Units::Nearest(Units::MillimetresToTwips(*values.spaceBefore));
    }
    if (values.spaceAfter) {
        record.dwMask |= PARAFORMAT2::kMaskSpaceAfter;
        record.dySpaceAfter = Units::Nearest(Units::MillimetresToTwips(*values.spaceAfter));
    }
    if (values.lineSpacing) {
        record.dwMask |= PARAFORMAT2::kMaskLineSpacing;
        // Tenths become twentieths of a line, so 15 gives 30.
        record.dyLineSpacing = Units::TenthsToTwentiethsOfLine(*values.lineSpacing);
    }
    return record;
}

// A mixed box leaves its mask bit clear so each paragraph keeps its own setting. An unchecked box
// sets the mask bit with the effect clear, which switches the effect off everywhere.
PARAFORMAT2 OptionsRecord(const ParagraphValues& values) {
    PARAFORMAT2 record;
    if (values.pageBreakBefore != Check::Mixed) {
        record.dwMask |= PARAFORMAT2::kMaskPageBreakBefore;
        if (values.pageBreakBefore == Check::Checked)
            record.wEffects |= PARAFORMAT2::kEffectPageBreakBefore;
    }
    if (values.keepTogether != Check::Mixed) {
        record.dwMask |= PARAFORMAT2::kMaskKeep;
        if (values.keepTogether == Check::Checked)
            record.wEffects |= PARAFORMAT2::kEffectKeep;
    }
    return record;
}

} // namespace

// With no samples, every field stays blank and both options stay unchecked.
ParagraphValues ParagraphValues::FromSamples(const QList<Sample>& samples) {
    ParagraphValues values;
    for (qsizetype i = 0; i < samples.size(); ++i)
        MergeSample(values, samples[i], i == 0);
    // Keeping the tabs as shown lets ToChange tell whether the user edited them.
    values.tabsAsRead = values.tabs;
    return values;
}

RichTextParagraphFormat::Change ParagraphValues::ToChange() const {
    RichTextParagraphFormat::Change change;
    // Millimetres go to points and are rounded, so 10 mm (about 28.35 pt) becomes 28.
    if (firstLine)
        change.firstIndent = Units::Nearest(PointsOf(*firstLine));
    // The offset is taken from the unrounded point values and rounded only once. With the first
    // line at 10 mm and the other lines at 5 mm, it is about -14.17 and becomes -14.
    if (otherLines && firstLine)
        change.leftOffset = Units::Nearest(PointsOf(*otherLines) - PointsOf(*firstLine));
    else if (otherLines)
        change.otherLinesAt = PointsOf(*otherLines);
    if (right)
        change.rightIndent = Units::Nearest(PointsOf(*right));
    if (tabs && tabs != tabsAsRead) {
        QList<int> points;
        for (int millimetres : *tabs)
            points.append(Units::Nearest(PointsOf(millimetres)));
        change.tabs = points;
    }
    change.spacing = SpacingRecord(*this);
    change.options = OptionsRecord(*this);
    return change;
}
