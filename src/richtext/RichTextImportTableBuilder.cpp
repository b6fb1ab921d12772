/*
 * Builds a QTextTable from the rows read. LayOut gathers every row's cell right edges, plus the
 * leftmost row's left edge, into one sorted list of grid bounds, and Format turns the gaps between
 * bounds into fixed column widths. PlaceRow maps each cell definition onto a span of grid columns.
 * A horizontally merged cell widens the span before it, and a vertically merged cell lengthens a
 * span left open in its column by an earlier row, with Placement carrying both from row to row.
 * Write then merges every span larger than one cell, and a table nested in a cell is written
 * through WriteContent calling Write again with nested set.
 */
#include "richtext/RichTextImportTableBuilder.h"

#include "richtext/RichTextImportDocumentWriter.h"
#include "richtext/RichTextImportHeader.h"
#include "richtext/RichTextProperty.h"
#include "richtext/RichTextUnits.h"

#include <QTextTable>

#include <algorithm>
#include <set>

namespace RichTextImportInternal {

int TableBuilder::Grid::Column(int position) const {
    return int(std::lower_bound(bounds.begin(), bounds.end(), position) - bounds.begin());
}

// With bounds {0, 1440, 2880}, position 1000 gives ColumnAt 0 and Column 1, and position 1440
// gives 1 for both.
int TableBuilder::Grid::ColumnAt(int position) const {
    return int(std::upper_bound(bounds.begin(), bounds.end(), position) - bounds.begin()) - 1;
}

// rows must not be empty, since the first row's definition sets the table format; LayOut also
// changes the rows, adding missing cell definitions and raising right edges.
void TableBuilder::Write(std::vector<Row>& rows, bool nested) {
    const Grid grid = LayOut(rows);
    QTextTable* table =
        m_writer.InsertTable(int(rows.size()), grid.columns, Format(grid, rows.front().def));
    Placement placement;
    for (std::size_t r = 0; r < rows.size(); ++r)
        PlaceRow(table, grid, int(r), rows[r], placement);
    // Merging waits until every row is placed, because a vertical span's row count is only known
    // once the rows below it are read.
    for (const Span& span : placement.spans)
        if (span.rows > 1 || span.cols > 1)
            table->mergeCells(span.row, span.col, span.rows, span.cols);
    m_writer.LeaveTable(table, nested);
}

TableBuilder::Grid TableBuilder::LayOut(std::vector<Row>& rows) {
    std::set<int> bounds;
    int left = 0;
    bool firstRow = true;
    for (Row& row : rows) {
        if (row.def.cells.empty()) {
            // At least one cell is made even for a row with no content cells; for example, left 0
            // with two content cells gives right edges 1440 and 2880.
            for (std::size_t c = 0; c < std::max<std::size_t>(1, row.cells.size()); ++c) {
                CellDef def;
                def.right = row.def.left + int(c + 1) * 1440;
                row.def.cells.push_back(def);
            }
        }
        left = firstRow ? row.def.left : std::min(left, row.def.left);
        firstRow = false;
        int previous = row.def.left;
        for (CellDef& def : row.def.cells) {
            // Right edges are forced to rise by at least one twip, so no cell is empty or
            // reversed; for example, left 100 with rights 50 and 2000 becomes 101 and 2000.
            def.right = std::max(def.right, previous + 1);
            previous = def.right;
            bounds.insert(def.right);
        }
    }
    // Every right edge lies above its own row's left edge, so `left` is the smallest bound and the
    // grid's first column starts there.
    bounds.insert(left);
    Grid grid;
    grid.bounds.assign(bounds.begin(), bounds.end());
    grid.left = left;
    grid.columns = std::max(1, int(grid.bounds.size()) - 1);
    return grid;
}

QTextTableFormat TableBuilder::Format(const Grid& grid, const RowDef& first) {
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setBorderCollapse(true);
    // Only the first row's definition shapes the table: its gap gives the padding and shifts the
    // left margin, which is kept at zero or more.
    format.setCellPadding(RichTextUnits::TwipsToPixels(first.gap));
    format.setLeftMargin(RichTextUnits::TwipsToPixels(std::max(0, grid.left + first.gap)));
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // Alignment values outside 0..2 are clamped, so an unknown value reads as left or right rather
    // than indexing past the array.
    format.setAlignment(aligns[std::clamp(first.align, 0, 2)]);
    QList<QTextLength> widths;
    for (int c = 0; c < grid.columns; ++c)
        widths.append(QTextLength(QTextLength::FixedLength,
                                  RichTextUnits::TwipsToPixels(grid.bounds[std::size_t(c + 1)] -
                                                               grid.bounds[std::size_t(c)])));
    format.setColumnWidthConstraints(widths);
    return format;
}

void TableBuilder::PlaceRow(QTextTable* table, const Grid& grid, int r, Row& row,
                            Placement& placement) {
    std::vector<Span>& spans = placement.spans;
    int previous = row.def.left;
    int lastCell = -1; // grid column of the last cell that takes content
    std::size_t lastSpan = std::size_t(-1);
    for (std::size_t c = 0; c < row.def.cells.size(); ++c) {
        const CellDef& def = row.def.cells[c];
        // `from` is the column holding the previous right edge and `to` the column this cell ends
        // before, at least one past `from`; for example, with bounds {0, 1440, 2000, 2880},
        // previous 1440 and right 2880 give columns 1 to 3.
        const int from = std::clamp(grid.ColumnAt(previous), 0, grid.columns - 1);
        const int to = std::clamp(grid.Column(def.right), from + 1, grid.columns);
        previous = def.right;
        Cell* content = c < row.cells.size() ? &row.cells[c] : nullptr;
        // A merged cell with no span before it in the row is placed as an ordinary cell.
        if (def.merged && lastSpan != std::size_t(-1)) {
            spans[lastSpan].cols = to - spans[lastSpan].col;
            if (content)
                WriteContent(table->cellAt(r, lastCell), *content, true);
            continue;
        }
        if (def.vMerged) {
            // A cell merges with the one above only where it covers the same columns: a
            // narrower or wider one would share its columns with cells beside it.
            const auto open = placement.verticalOpen.find(from);
            // The open span's rows grow to include this row, and the merged cell's own content is
            // not written.
            if (open != placement.verticalOpen.end() && spans[open->second].cols == to - from) {
                Span& span = spans[open->second];
                span.rows = r - span.row + 1;
                continue;
            }
        }
        spans.push_back({r, from, 1, to - from});
        lastSpan = spans.size() - 1;
        lastCell = from;
        // Only a vMergeFirst cell opens a vertical merge; any other cell placed in that column
        // closes the one open there, including a vMerged cell whose width did not match.
        if (def.vMergeFirst)
            placement.verticalOpen[from] = lastSpan;
        else
            placement.verticalOpen.erase(from);
        WriteCell(table, r, from, row.def, def, content);
    }
    // Content cells beyond the row's definition go into its last cell.
    for (std::size_t c = row.def.cells.size(); c < row.cells.size(); ++c)
        if (lastCell >= 0)
            WriteContent(table->cellAt(r, lastCell), row.cells[c], true);
}

void TableBuilder::WriteCell(QTextTable* table, int r, int column, const RowDef& row,
                             const CellDef& def, Cell* content) {
    QTextTableCell cell = table->cellAt(r, column);
    if (content)
        WriteContent(cell, *content, false);
    // After the content: a cell keeps its format in its first block's mark, which writing the
    // first paragraph sets.
    cell = table->cellAt(r, column);
    QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
    ApplyCellFormat(cellFormat, def);
    // The height is stored in twips as given, under a custom property, and only when the row
    // states one.
    if (row.height != 0)
        cellFormat.setProperty(RichTextProperty::RowHeight, row.height);
    ApplyPadding(cellFormat, row, def);
    cell.setFormat(cellFormat);
}

// The cell's own padding where it gives one, the row's left and right padding elsewhere.
void TableBuilder::ApplyPadding(QTextTableCellFormat& format, const RowDef& row,
                                const CellDef& def) {
    // Top and bottom start unset because the row gives only left and right padding; a side still
    // at -1 leaves the format's own value alone.
    int twips[4] = {-1, row.padLeft, -1, row.padRight}; // top, left, bottom, right
    for (int side = 0; side < 4; ++side)
        if (def.padding[side] >= 0 && !def.paddingIgnored[side])
            twips[side] = def.padding[side];
    if (twips[0] >= 0)
        format.setTopPadding(RichTextUnits::TwipsToPixels(twips[0]));
    if (twips[1] >= 0)
        format.setLeftPadding(RichTextUnits::TwipsToPixels(twips[1]));
    if (twips[2] >= 0)
        format.setBottomPadding(RichTextUnits::TwipsToPixels(twips[2]));
    if (twips[3] >= 0)
        format.setRightPadding(RichTextUnits::TwipsToPixels(twips[3]));
}

void TableBuilder::WriteContent(const QTextTableCell& cell, Cell& content, bool append) {
    // Appended content that shows nothing adds no block.
    if (append && content.tables.empty() &&
        (content.paragraphs.empty() ||
         (content.paragraphs.size() == 1 && content.paragraphs.front().pieces.empty())))
        return;
    m_writer.EnterCell(cell, append);
    std::size_t nextTable = 0;
    // The loop runs one step past the last paragraph, so tables standing after it, with `before`
    // equal to the paragraph count, are still written; this relies on tables being ordered by
    // `before`.
    for (std::size_t p = 0; p <= content.paragraphs.size(); ++p) {
        for (; nextTable < content.tables.size() && content.tables[nextTable].before <= p;
             ++nextTable)
            Write(content.tables[nextTable].rows, true);
        if (p < content.paragraphs.size())
            m_writer.WriteCellParagraph(content.paragraphs[p]);
    }
}

void TableBuilder::ApplyCellFormat(QTextTableCellFormat& format, const CellDef& def) const {
    ApplyBorders(format, def);
    if (def.vertical == 1)
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    else if (def.vertical == 2)
        format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    // An explicit shading colour wins; otherwise the percentage, in hundredths of a percent, gives
    // a grey, so 5000 gives 255 - 1275000 / 10000 = 128.
    if (const QColor shading = m_header.Color(def.shading); shading.isValid()) {
        format.setBackground(shading);
    } else if (def.shadePercent > 0) {
        const int grey = 255 - def.shadePercent * 255 / 10000;
        format.setBackground(QColor(grey, grey, grey));
    }
}

void TableBuilder::ApplyBorders(QTextTableCellFormat& format, const CellDef& def) const {
    for (int side = 0; side < 4; ++side) {
        const Border& border = def.borders[side];
        // A border not set has width 0, and a zero width always gets style None whatever style was
        // read.
        const double width = border.set ? RichTextUnits::TwipsToPixels(border.width) : 0.0;
        static const QTextFrameFormat::BorderStyle styles[] = {
            QTextFrameFormat::BorderStyle_Solid, QTextFrameFormat::BorderStyle_Double,
            QTextFrameFormat::BorderStyle_Dotted, QTextFrameFormat::BorderStyle_Dashed};
        const QTextFrameFormat::BorderStyle style =
            width > 0 ? styles[std::clamp(border.style, 0, 3)] : QTextFrameFormat::BorderStyle_None;
        // Black is used where the colour index gives no valid colour.
        QColor color = Qt::black;
        if (const QColor given = m_header.Color(border.color); given.isValid())
            color = given;
        switch (side) {
        case 0:
            format.setTopBorder(width);
            format.setTopBorderStyle(style);
            format.setTopBorderBrush(color);
            break;
        case 1:
            format.setLeftBorder(width);
            format.setLeftBorderStyle(style);
            format.setLeftBorderBrush(color);
            break;
        case 2:
            format.setBottomBorder(width);
            format.setBottomBorderStyle(style);
            format.setBottomBorderBrush(color);
            break;
        default:
            format.setRightBorder(width);
            format.setRightBorderStyle(style);
            format.setRightBorderBrush(color);
            break;
        }
    }
}

} // namespace RichTextImportInternal
