#pragma once

#include "richtext/RichTextParagraphFormat.h"

#include <QList>

#include <optional>

// What the paragraph dialog shows and returns for the paragraphs of a selection. The lengths
// are whole millimetres (the dialog shows them in centimetres with one decimal), the line
// spacing whole tenths of a line. A field without a value is blank: the paragraphs differ in
// it, and it is left as each paragraph has it.
//
// Choices made here:
// - "Pierwszy wiersz:" blank but "Z lewej:" given: the other lines of every paragraph go to
//   the given position, each offset taken against that paragraph's own first-line indent.
// - Line spacing "at least" or "exactly" a height is no number of lines: "Interlinia:" is
//   blank for such a paragraph, so its height is kept unless a spacing is typed.
// - Tab stops are written only when the positions differ from those shown, so that an
//   untouched field never moves a tab stop by the rounding to millimetres.
struct ParagraphValues {
    enum class Check { Unchecked, Checked, Mixed };

    std::optional<int> firstLine;         // "Pierwszy wiersz:", mm from the left margin
    std::optional<int> otherLines;        // "Z lewej:", mm from the left margin
    std::optional<int> right;             // "Z prawej:", mm
    std::optional<int> spaceBefore;       // "Od góry:", mm
    std::optional<int> spaceAfter;        // "Od dołu:", mm
    std::optional<int> lineSpacing;       // "Interlinia:", tenths of a line
    std::optional<QList<int>> tabs;       // "Tabulatory:", mm from the left margin, ascending
    std::optional<QList<int>> tabsAsRead; // what was shown in "Tabulatory:"
    Check pageBreakBefore = Check::Unchecked;
    Check keepTogether = Check::Unchecked;

    // The values of these paragraphs: a field is blank when a later paragraph differs from
    // the first; a blank "Pierwszy wiersz:" blanks "Z lewej:" too.
    static ParagraphValues FromSamples(const QList<RichTextParagraphFormat::Sample>& samples);
    // What OK applies: every field that has a value, every option that is not mixed.
    RichTextParagraphFormat::Change ToChange() const;

    bool operator==(const ParagraphValues&) const = default;
};
