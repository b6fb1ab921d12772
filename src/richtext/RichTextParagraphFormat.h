#pragma once

#include "richtext/PARAFORMAT2.h"

#include <QList>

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
};
