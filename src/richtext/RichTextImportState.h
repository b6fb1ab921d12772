#pragma once

#include "richtext/RichTextListTable.h"

#include <QString>
#include <QTextFormat>

#include <cstddef>
#include <tuple>
#include <vector>

// What the import holds while it reads: the state of each group, the paragraphs and table
// rows read and not yet written into the document.
namespace RichTextImportInternal {

// Character properties as RTF states them.
struct CharState {
    int font = -1; // -1: the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = 0; // colour table index, 0 automatic
    int background = 0;
    int vertical = 0; // 1 superscript, -1 subscript
    bool caps = false;
    bool smallCaps = false;
    bool hidden = false;

    auto Key() const {
        return std::make_tuple(font, halfPoints, bold, italic, underline, strike, foreground,
                               background, vertical, caps, smallCaps, hidden);
    }
    bool operator<(const CharState& other) const { return Key() < other.Key(); }
};

struct TabStop {
    int position = 0; // twips
    int kind = 0;     // 0 left, 1 right, 2 centre, 3 decimal
    int leader = 0;
};

struct ParaState {
    int align = 0; // 0 left, 1 centre, 2 right, 3 justified
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    bool pageBreakBefore = false;
    bool keep = false;
    bool keepNext = false;
    std::vector<TabStop> tabs;
    TabStop pendingTab;
    bool inTable = false;
    int nestLevel = 1;
    int listOverride = 0;
    int listLevel = 0;
    // legacy \pn numbering
    bool hasPn = false;
    RichTextListTable::Level pn;
};

struct GroupState {
    CharState chars;
    ParaState para;
    int uc = 1;
    bool upr = false; // an \upr group: of its two twins only the \ud one is read
    // Inside \*\nesttableprops: a nested row's definition, words only; readers that know
    // nested tables read nothing else there, and readers that do not skip it whole.
    bool tableProps = false;
};

struct Piece {
    QString text;
    QTextCharFormat format;
    // A run of hidden text as RTF, its group left open while the run may go on; the paragraph
    // closes it into the kept piece when it ends.
    QByteArray hiddenRun = {};
};

struct Paragraph {
    QTextBlockFormat block;
    QTextCharFormat mark;
    std::vector<Piece> pieces;
    int listOverride = 0;
    int listLevel = 0;
    bool hasPn = false;
    RichTextListTable::Level pn;
    bool inTable = false;
};

struct Border {
    int width = 0; // twips; 0 none
    int color = 0;
    int style = 0; // 0 solid, 1 double, 2 dotted, 3 dashed
    bool set = false;
};

struct CellDef {
    int right = 0;
    bool mergeFirst = false;
    bool merged = false;
    bool vMergeFirst = false;
    bool vMerged = false;
    Border borders[4]; // top, left, bottom, right
    int shading = -1;  // colour index
    int shadePercent = 0;
    int vertical = 0; // 0 top, 1 centre, 2 bottom
    // The cell's own padding in twips, by side as the borders; -1 where the cell does not say
    // (the row's padding holds there).
    int padding[4] = {-1, -1, -1, -1};
    bool paddingIgnored[4] = {false, false, false, false}; // its unit word says "none"
};

struct RowDef {
    int left = 0;
    int gap = 0; // a row without \trgaph has no space between its cells (Word writes 108)
    int align = 0;
    int height = 0;
    int padLeft = -1; // twips; -1 when the row does not say
    int padRight = -1;
    std::vector<CellDef> cells;
    CellDef pending;
};

struct Row;

// A table inside a cell (RTF's nested table), standing before the cell's paragraph `before`.
struct NestedTable {
    std::size_t before = 0;
    std::vector<Row> rows;
};

struct Cell {
    std::vector<Paragraph> paragraphs;
    std::vector<NestedTable> tables;
    bool IsEmpty() const { return paragraphs.empty() && tables.empty(); }
};

struct Row {
    RowDef def;
    std::vector<Cell> cells;
};

// How deep tables nest in cells: a paragraph nested deeper is read into a cell of the deepest
// table (its text stays; only the extra frames are lost), so hostile files stay bounded.
inline constexpr int kMaxTableNesting = 16;

// What ended a paragraph.
enum class ParagraphEnd { Paragraph, Cell, Section };

} // namespace RichTextImportInternal
