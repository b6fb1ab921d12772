#pragma once

#include "richtext/RichTextImportLists.h"
#include "richtext/RichTextImportState.h"

#include <QByteArray>
#include <QTextCursor>

class QTextDocument;
class QTextTable;
class QTextTableCell;
class QTextTableFormat;
class RichTextListTable;

namespace RichTextImportInternal {

// Writes what the import read into the document: paragraphs, their lists, the frame of each
// table, and each section's own words on the section's first paragraph.
class DocumentWriter {
public:
    DocumentWriter(QTextDocument& document, const RichTextListTable& lists)
        : m_document(document), m_cursor(&document), m_lists(lists) {}
    DocumentWriter(const DocumentWriter&) = delete;
    DocumentWriter& operator=(const DocumentWriter&) = delete;

    void Begin();
    // Marks the block Qt keeps after a table that ends the document, gives an empty document
    // the given format, and ends the edit Begin started.
    void Finish(const QTextCharFormat& emptyDocumentFormat);

    // A paragraph outside any table.
    void WriteBodyParagraph(const Paragraph& paragraph);

    // A table in a block of its own, the paragraph before it kept whole; each cell is then
    // entered and its paragraphs (and tables) written, and LeaveTable goes on after it.
    QTextTable* InsertTable(int rows, int columns, const QTextTableFormat& format);
    // Writing goes on in the cell: into its first block, or (appending: content that belongs
    // to a cell already written, a merged cell or one the row's definition does not have)
    // after what it holds.
    void EnterCell(const QTextTableCell& cell, bool append);
    void WriteCellParagraph(const Paragraph& paragraph) { WriteParagraph(paragraph); }
    // A table in a cell leaves its own empty block after it, which is no paragraph of the
    // file until one is written into it.
    void LeaveTable(QTextTable* table, bool nested = false);

    // The words and groups of the section being read, kept with it.
    void AppendToSection(const QByteArray& rtf) { m_section.append(rtf); }
    void EndSection();

private:
    void StartBlock(const Paragraph& paragraph);
    void WriteParagraph(const Paragraph& paragraph);

    QTextDocument& m_document;
    QTextCursor m_cursor;
    // The cursor's block is empty and takes the next paragraph's format instead of a new block.
    bool m_freshBlock = true;
    int m_emittedBlocks = 0;
    Lists m_lists;

    QByteArray m_section;
    int m_sectionNumber = 0;
    int m_sectionStart = -1;
};

} // namespace RichTextImportInternal
