#pragma once

#include <QString>

#include <vector>

// The text a reader of the document sees, decoded to Unicode, with the place each character
// comes from. Body text, table cells, headers and footers, footnotes and field results are in
// it; font, colour, style, list and information tables, pictures, objects' data, ignorable
// destinations, field instructions and list numbering labels are not.
//
// Breaks are kept as characters so that a caller can tell them apart:
//   kParagraphEnd  \par, \sect, \row, \nestrow
//   kLineBreak     \line, \lbrN
//   '\t'           \tab and a literal tab
//   kCellEnd       \cell, \nestcell
//   kPageBreak     \page, \column
struct RtfTextView {
    static constexpr char16_t kParagraphEnd = u'\n';
    static constexpr char16_t kLineBreak = u'\u2028';
    static constexpr char16_t kCellEnd = u'\u0007';
    static constexpr char16_t kPageBreak = u'\f';

    // One UTF-16 unit per entry.
    QString text;
    // For each unit of text: the byte offset, in the document's written bytes, of the first
    // byte that spells it (a text byte, \'hh, \uN, a control word ...). The second unit of a
    // surrogate pair has the offset of the first.
    std::vector<qsizetype> sourceOffsets;

    // The text for a person to read: paragraph ends, line and page breaks as new lines, a cell
    // end as a tab.
    QString PlainText() const;
    // One unit of the text as PlainText() gives it.
    static QChar PlainChar(QChar unit);
};
