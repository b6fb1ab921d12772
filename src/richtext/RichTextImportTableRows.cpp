/*
 * Turns the control words of RTF table rows into Row values. RowWord fills the row definition in
 * force. CellWord fills a pending cell definition, which \cellx appends to that row definition.
 * BorderWord selects one side of the pending cell through m_border, and the border words after it
 * style that side. Cell text arrives apart from these words: paragraphs and nested tables gather
 * in m_cell, EndCell moves the cell into the row's cells, EndRow pairs those cells with a copy of
 * the definition, and TakeRows hands the rows over. Each row takes the definition in force when
 * EndRow runs.
 */
#include "richtext/RichTextImportTableRows.h"

#include <algorithm>

namespace RichTextImportInternal {

namespace {

// Border slots in the order top, left, bottom, right; -1 for any other word, which BorderWord
// never passes since it calls this from those four cases only.
int BorderSide(Cw word) {
    switch (word) {
    case Cw::clbrdrt:
        return 0;
    case Cw::clbrdrl:
        return 1;
    case Cw::clbrdrb:
        return 2;
    case Cw::clbrdrr:
        return 3;
    default:
        return -1;
    }
}

// A cell's padding words by the side they pad. Word reads \clpadl as the top padding and
// \clpadt as the left one, and writes them so; LibreOffice does the same.
int PaddingSide(Cw word) {
    // Slots follow BorderSide's order, and each fixed-unit \clpadf word shares the slot of its
    // padding word, so a unit and its measure stay paired.
    switch (word) {
    case Cw::clpadl:
    case Cw::clpadfl:
        return 0;
    case Cw::clpadt:
    case Cw::clpadft:
        return 1;
    case Cw::clpadb:
    case Cw::clpadfb:
        return 2;
    case Cw::clpadr:
    case Cw::clpadfr:
        return 3;
    default:
        return -1;
    }
}

} // namespace

// \trowd empties the whole definition, its cells and pending cell included. A row with no \trowd
// of its own reuses the definition as it stands, since EndRow copies it and leaves it in place.
void TableRows::RowWord(Cw word, const RtfToken& token) {
    switch (word) {
    case Cw::trowd:
        m_rowDef = RowDef();
        m_inRowDefinition = true;
        return;
    case Cw::trleft:
        m_rowDef.left = Twips(token.param);
        return;
    case Cw::trgaph:
        m_rowDef.gap = std::clamp(token.param, 0, 1440);
        return;
    case Cw::trqc:
        m_rowDef.align = 1;
        return;
    case Cw::trqr:
        m_rowDef.align = 2;
        return;
    case Cw::trrh:
        m_rowDef.height = Twips(token.param);
        return;
    case Cw::trpaddl:
        m_rowDef.padLeft = std::clamp(token.param, 0, 1440);
        return;
    case Cw::trpaddr:
        m_rowDef.padRight = std::clamp(token.param, 0, 1440);
        return;
    default:
        return;
    }
}

void TableRows::CellWord(Cw word, const RtfToken& token) {
    CellDef& cell = m_rowDef.pending;
    switch (word) {
    case Cw::cellx:
        // At most 63 cells a row. A further \cellx is dropped, yet the reset below still runs, so
        // that cell's words do not leak into the next cell.
        if (m_rowDef.cells.size() < 63) {
            cell.right = CellEdgeTwips(token.param);
            m_rowDef.cells.push_back(cell);
        }
        cell = CellDef();
        // The border being styled belonged to the cell just closed; unselecting it makes look
        // words before the next side word do nothing.
        m_border = nullptr;
        return;
    case Cw::clmgf:
        cell.mergeFirst = true;
        return;
    case Cw::clmrg:
        cell.merged = true;
        return;
    case Cw::clvmgf:
        cell.vMergeFirst = true;
        return;
    case Cw::clvmrg:
        cell.vMerged = true;
        return;
    case Cw::clvertalt:
        cell.vertical = 0;
        return;
    case Cw::clvertalc:
        cell.vertical = 1;
        return;
    case Cw::clvertalb:
        cell.vertical = 2;
        return;
    case Cw::clcbpat:
        cell.shading = token.param;
        return;
    case Cw::clshdng:
        cell.shadePercent = std::clamp(token.param, 0, 10000);
        return;
    case Cw::clpadl:
    case Cw::clpadt:
    case Cw::clpadb:
    case Cw::clpadr:
        cell.padding[PaddingSide(word)] = std::clamp(token.param, 0, 1440);
        return;
    case Cw::clpadfl:
    case Cw::clpadft:
    case Cw::clpadfb:
    case Cw::clpadfr:
        // Unit 0: the padding word is to be passed over; 3: twips, the only other unit.
        cell.paddingIgnored[PaddingSide(word)] = token.param == 0;
        return;
    default:
        return;
    }
}

// The words of a border's look apply to the cell border last named; those of the row's and
// the table's borders are not read.
void TableRows::BorderWord(Cw word, const RtfToken& token) {
    switch (word) {
    case Cw::clbrdrt:
    case Cw::clbrdrl:
    case Cw::clbrdrb:
    case Cw::clbrdrr:
        m_border = &m_rowDef.pending.borders[BorderSide(word)];
        m_border->set = true;
        // Width 15 holds until a later \brdrw replaces it.
        m_border->width = 15;
        return;
    case Cw::trbrdrt:
    case Cw::trbrdrl:
    case Cw::trbrdrb:
    case Cw::trbrdrr:
    case Cw::trbrdrh:
    case Cw::trbrdrv:
    case Cw::brdrtbl:
    case Cw::clbrdrtbl:
        // "No cell border": a cell border named before it is not drawn.
        if (m_border)
            m_border->width = 0;
        // Unselecting also keeps the row's or table's own look words that follow, such as its
        // \brdrw, off the cell border.
        m_border = nullptr;
        return;
    default:
        break;
    }
    if (!m_border)
        return;
    switch (word) {
    case Cw::brdrs:
    case Cw::brdrth:
        m_border->style = 0;
        return;
    case Cw::brdrdb:
        m_border->style = 1;
        return;
    case Cw::brdrdot:
        m_border->style = 2;
        return;
    case Cw::brdrdash:
        m_border->style = 3;
        return;
    case Cw::brdrnone:
        // Only the width is cleared; the border stays marked set.
        m_border->width = 0;
        return;
    case Cw::brdrw:
        m_border->width = std::clamp(token.param, 0, 255);
        return;
    case Cw::brdrcf:
        m_border->color = token.param;
        return;
    default:
        return;
    }
}

void TableRows::AddTable(std::vector<Row> rows) {
    // The table's place is the cell's paragraph count so far: after two paragraphs it is 2, so the
    // table sits before any third paragraph.
    m_cell.tables.push_back({m_cell.paragraphs.size(), std::move(rows)});
}

void TableRows::EndCell() {
    m_rowCells.push_back(std::move(m_cell));
    m_cell = Cell();
}

void TableRows::EndRow() {
    // A cell left open with content is ended here. An empty one is not, so a row that ends right
    // after \cell gains no extra cell.
    if (!m_cell.IsEmpty())
        EndCell();
    Row row;
    row.def = m_rowDef;
    row.cells = std::move(m_rowCells);
    // A moved-from vector is valid but unspecified; clearing it makes the next row start with no
    // cells.
    m_rowCells.clear();
    m_rows.push_back(std::move(row));
}

std::vector<Row> TableRows::TakeRows() {
    // Only a row with something in it is ended, so a call with nothing read adds no empty row and
    // may return none.
    if (!m_cell.IsEmpty() || !m_rowCells.empty())
        EndRow();
    std::vector<Row> rows = std::move(m_rows);
    m_rows.clear();
    return rows;
}

} // namespace RichTextImportInternal
