#pragma once

#include "richtext/RichTextImportState.h"
#include "richtext/RichTextImportWords.h"

#include <vector>

namespace RichTextImportInternal {

// The table rows read and not yet written: the definition of the row in the making (\trowd
// up to its text), the paragraphs of its cells, and the rows before it.
class TableRows {
public:
    TableRows() = default;
    // The border being defined points into the row definition held here.
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

    // Words of WordConcern::TableRow, TableCell and TableBorder.
    void RowWord(Cw word, const RtfToken& token);
    void CellWord(Cw word, const RtfToken& token);
    void BorderWord(Cw word, const RtfToken& token);

    // Between \trowd and the row's first text or paragraph end, where words of the page setup
    // are the row's.
    bool InRowDefinition() const { return m_inRowDefinition; }
    void LeaveRowDefinition() { m_inRowDefinition = false; }

    void AddParagraph(Paragraph paragraph) { m_cell.paragraphs.push_back(std::move(paragraph)); }
    // A table nested in the cell being read, before the cell's next paragraph.
    void AddTable(std::vector<Row> rows);
    void EndCell();
    // The row takes the definition in force and the cells read since the last row.
    void EndRow();
    // The rows read since the last call, a row the text left unfinished ended first. A table
    // has no limit of rows: its rows cost what their text costs, which the file's size bounds.
    std::vector<Row> TakeRows();

private:
    RowDef m_rowDef;
    bool m_inRowDefinition = false;
    Border* m_border = nullptr;
    Cell m_cell;
    std::vector<Cell> m_rowCells;
    std::vector<Row> m_rows;
};

} // namespace RichTextImportInternal
