#pragma once

#include "richtext/RichTextImportState.h"

#include <QTextTableFormat>

#include <cstddef>
#include <map>
#include <vector>

class QTextTable;
class QTextTableCell;

namespace RichTextImportInternal {

class DocumentWriter;
class Header;

// Makes a QTextTable of the rows read: one grid of columns for all rows (every cell boundary
// of every row), cells merged across and down as the definitions say, each cell's borders,
// shading, alignment, padding and its row's height.
class TableBuilder {
public:
    TableBuilder(DocumentWriter& writer, const Header& header)
        : m_writer(writer), m_header(header) {}

    // A row without its definition is given one: a cell of 1440 twips for each of its cells.
    // A table nested in a cell is written into it the same way.
    void Write(std::vector<Row>& rows, bool nested = false);

private:
    struct Grid {
        std::vector<int> bounds; // twips, ascending
        int left = 0;            // of the leftmost row
        int columns = 1;
        // The index of the first bound at or after the position: the column that a cell
        // ending there ends before.
        int Column(int position) const;
        // The index of the last bound at or before the position: the column that a cell
        // starting there starts in (a row indented past the leftmost row starts inside one).
        int ColumnAt(int position) const;
    };
    struct Span {
        int row, col, rows, cols;
    };
    struct Placement {
        std::vector<Span> spans;
        std::map<int, std::size_t> verticalOpen; // grid column -> span index
    };

    static Grid LayOut(std::vector<Row>& rows);
    static QTextTableFormat Format(const Grid& grid, const RowDef& first);
    void PlaceRow(QTextTable* table, const Grid& grid, int r, Row& row, Placement& placement);
    void WriteCell(QTextTable* table, int r, int column, const RowDef& row, const CellDef& def,
                   Cell* content);
    // The cell's paragraphs and the tables nested between them.
    void WriteContent(const QTextTableCell& cell, Cell& content, bool append);
    void ApplyCellFormat(QTextTableCellFormat& format, const CellDef& def) const;
    void ApplyBorders(QTextTableCellFormat& format, const CellDef& def) const;
    static void ApplyPadding(QTextTableCellFormat& format, const RowDef& row, const CellDef& def);

    DocumentWriter& m_writer;
    const Header& m_header;
};

} // namespace RichTextImportInternal
