/*
 * Maps the paragraph-formatting words of RTF onto a ParaState and turns that state into a
 * QTextBlockFormat. ApplyWord and ApplyTabWord only change the state passed in; the reader keeps
 * one ParaState per group, so a word's effect ends with its group. Block is called when a
 * paragraph ends and converts twips to pixels. It sets only the properties that differ from zero
 * or false, so an unset value keeps Qt's default. Tab stops are built up one word at a time in
 * pendingTab and committed when their position word arrives.
 */
#include "richtext/RichTextImportParagraphFormats.h"

#include "richtext/RichTextProperty.h"
#include "richtext/RichTextUnits.h"

#include <QList>
#include <QTextOption>

#include <algorithm>

namespace RichTextImportInternal {

void ParagraphFormats::ApplyWord(Cw word, const RtfToken& token, ParaState& p) {
    switch (word) {
    // \pard resets every paragraph property at once, tab stops and list references included.
    case Cw::pard:
        p = ParaState();
        return;
    // Alignment is stored as an index (0 left, 1 centre, 2 right, 3 justified) into the table in
    // Block.
    case Cw::ql:
        p.align = 0;
        return;
    case Cw::qc:
        p.align = 1;
        return;
    case Cw::qr:
        p.align = 2;
        return;
    case Cw::qj:
    // Distributed alignment has no Qt equivalent and is read as justified.
    case Cw::qd:
        p.align = 3;
        return;
    // \li and \lin are read alike, as are \ri and \rin; the later word in the stream wins.
    case Cw::li:
    case Cw::lin:
        p.left = Twips(token.param);
        return;
    case Cw::ri:
    case Cw::rin:
        p.right = Twips(token.param);
        return;
    case Cw::fi:
        p.first = Twips(token.param);
        return;
    case Cw::sb:
        p.before = Twips(token.param);
        return;
    case Cw::sa:
        p.after = Twips(token.param);
        return;
    case Cw::sl:
        p.lineSpacing = Twips(token.param);
        return;
    // slmult decides in Block whether \sl is a multiple of single spacing or a height in twips.
    case Cw::slmult:
        p.lineMultiple = IsOn(token);
        return;
    case Cw::pagebb:
        p.pageBreakBefore = IsOn(token);
        return;
    case Cw::keep:
        p.keep = IsOn(token);
        return;
    case Cw::keepn:
        p.keepNext = IsOn(token);
        return;
    case Cw::intbl:
        p.inTable = IsOn(token);
        return;
    // A nesting depth of 1 or more also marks the paragraph as in a table, and \itap0 takes it out
    // of one.
    case Cw::itap:
        p.nestLevel = token.param;
        p.inTable = token.param > 0;
        return;
    // The override number is stored as given; Lists::Add uses it only when it is above 0.
    case Cw::ls:
        p.listOverride = token.param;
        return;
    case Cw::ilvl:
        // Clamped to the nine levels a list table can define.
        p.listLevel = std::clamp(token.param, 0, 8);
        return;
    default:
        return;
    }
}

// Kind and leader words only set pendingTab; nothing is added until \tx or \tb gives the position.
void ParagraphFormats::ApplyTabWord(Cw word, const RtfToken& token, ParaState& p) {
    switch (word) {
    case Cw::tqr:
        // Kinds index the table in SetTabs: 0 left, 1 right, 2 centre, 3 decimal.
        p.pendingTab.kind = 1;
        return;
    case Cw::tqc:
        p.pendingTab.kind = 2;
        return;
    case Cw::tqdec:
        p.pendingTab.kind = 3;
        return;
    // Leader codes 1 to 5 are stored as they are and passed to the document in the TabLeaders
    // property.
    case Cw::tldot:
        p.pendingTab.leader = 1;
        return;
    case Cw::tlhyph:
        p.pendingTab.leader = 2;
        return;
    case Cw::tlul:
        p.pendingTab.leader = 3;
        return;
    case Cw::tlth:
        p.pendingTab.leader = 4;
        return;
    case Cw::tleq:
        p.pendingTab.leader = 5;
        return;
    case Cw::tx:
    case Cw::tb:
        // At most 64 stops are kept per paragraph; further ones are dropped.
        if (p.tabs.size() < 64) {
            p.pendingTab.position = Twips(token.param);
            p.tabs.push_back(p.pendingTab);
        }
        // Reset even when the stop is dropped, so a dropped stop's kind or leader never carries
        // over to the next stop.
        p.pendingTab = TabStop();
        return;
    default:
        return;
    }
}

// Zero fields are left unset, so \li0 after \li360 gives a block without a left margin rather than
// a margin of 0.
QTextBlockFormat ParagraphFormats::Block(const ParaState& p) {
    QTextBlockFormat block;
    // Left and right carry AlignAbsolute so they mean the physical side even in right-to-left
    // text.
    static const Qt::Alignment aligns[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                           Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignJustify};
    block.setAlignment(aligns[std::clamp(p.align, 0, 3)]);
    if (p.left)
        block.setLeftMargin(RichTextUnits::TwipsToPixels(p.left));
    if (p.right)
        block.setRightMargin(RichTextUnits::TwipsToPixels(p.right));
    if (p.first)
        block.setTextIndent(RichTextUnits::TwipsToPixels(p.first));
    if (p.before)
        block.setTopMargin(RichTextUnits::TwipsToPixels(p.before));
    if (p.after)
        block.setBottomMargin(RichTextUnits::TwipsToPixels(p.after));
    // Three cases: \slmult1 with \sl360 gives 360 × 100 / 240 = 150% proportional height; \sl-240
    // gives a fixed height of 240 twips; \sl240 without slmult, or with a multiple that is
    // negative, gives a minimum height (or fixed, for the negative).
    if (p.lineSpacing != 0) {
        if (p.lineMultiple && p.lineSpacing > 0)
            block.setLineHeight(p.lineSpacing * 100.0 / 240.0,
                                QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing < 0)
            block.setLineHeight(RichTextUnits::TwipsToPixels(-p.lineSpacing),
                                QTextBlockFormat::FixedHeight);
        else
            block.setLineHeight(RichTextUnits::TwipsToPixels(p.lineSpacing),
                                QTextBlockFormat::MinimumHeight);
    }
    if (p.pageBreakBefore)
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (p.keep)
        block.setNonBreakableLines(true);
    if (p.keepNext)
        block.setProperty(RichTextProperty::KeepWithNext, true);
    if (!p.tabs.empty())
        SetTabs(block, p.tabs);
    return block;
}

// Builds Qt's tab list and a matching list of leader codes in the same order.
void ParagraphFormats::SetTabs(QTextBlockFormat& block, const std::vector<TabStop>& stops) {
    QList<QTextOption::Tab> tabs;
    QList<int> leaders;
    bool anyLeader = false;
    for (const TabStop& stop : stops) {
        static const QTextOption::TabType kinds[] = {QTextOption::LeftTab, QTextOption::RightTab,
                                                     QTextOption::CenterTab,
                                                     QTextOption::DelimiterTab};
        // The kind is clamped into the table, so an unexpected value falls back to left or decimal
        // instead of indexing past it.
        QTextOption::Tab tab(RichTextUnits::TwipsToPixels(stop.position),
                             kinds[std::clamp(stop.kind, 0, 3)]);
        // Decimal stops align on a comma, in the form of a Qt delimiter tab.
        if (stop.kind == 3)
            tab.delimiter = QLatin1Char(',');
        tabs.append(tab);
        leaders.append(stop.leader);
        anyLeader = anyLeader || stop.leader != 0;
    }
    block.setTabPositions(tabs);
    // The leaders property is set only if some stop has one, so a paragraph without leaders
    // carries no extra property.
    if (anyLeader)
        block.setProperty(RichTextProperty::TabLeaders, QVariant::fromValue(leaders));
}

} // namespace RichTextImportInternal
