#pragma once

#include "richtext/PARAFORMAT2.h"

#include <QList>

#include <optional>

class QTextCursor;

// The paragraph operations the template editor, its ruler and its dialogs need of the text:
// the paragraph attributes in whole points and the PARAFORMAT2 record, on a QTextCursor's
// selection. Reading looks at the paragraph that holds the selection's start; writing changes
// every paragraph the selection touches, as one undo step, and marks the document modified.
class RichTextParagraphFormat {
public:
    enum class Alignment { Left, Center, Right, Justify };

    // First-line indent: the first line's distance from the left margin. Left offset: the
    // other lines' distance from the first line (positive: a hanging first line). Right
    // indent: from the right margin. Tab stops from the left margin.
    struct Attributes {
        int firstIndent = 0;
        int leftOffset = 0;
        int rightIndent = 0;
        QList<int> tabs;
        Alignment alignment = Alignment::Left;
    };

    static Attributes ReadAttributes(const QTextCursor& selection);
    static void WriteAttributes(const QTextCursor& selection, const Attributes& attributes);
    // Each attribute on its own, as the toolbar and the ruler set them.
    static void SetIndents(const QTextCursor& selection, int firstIndent, int leftOffset,
                           int rightIndent);
    static void SetTabs(const QTextCursor& selection, const QList<int>& tabs);
    static void SetAlignment(const QTextCursor& selection, Alignment alignment);

    static PARAFORMAT2 Read(const QTextCursor& selection);
    static void Write(const QTextCursor& selection, const PARAFORMAT2& record);

    // What one paragraph of a selection holds, for the paragraph dialog.
    struct Sample {
        Attributes attributes;
        PARAFORMAT2 record;
    };
    // One sample for every paragraph the selection touches, in document order.
    static QList<Sample> ReadEach(const QTextCursor& selection);

    // A change of the paragraph dialog: the indents and tabs that are set (whole points), and
    // the two records (spacing, page-flow options) with their masks.
    struct Change {
        std::optional<int> firstIndent;
        // The other lines' offset from the first line, with firstIndent.
        std::optional<int> leftOffset;
        // Without firstIndent: where the other lines go, in points from the left margin; each
        // paragraph's offset is taken against its own first-line indent.
        std::optional<double> otherLinesAt;
        std::optional<int> rightIndent;
        std::optional<QList<int>> tabs;
        PARAFORMAT2 spacing;
        PARAFORMAT2 options;
    };
    // Applies the change to every paragraph of the selection, as one undo step.
    static void Apply(const QTextCursor& selection, const Change& change);
};
