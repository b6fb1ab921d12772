/*
 * Writes paragraphs and tables into the QTextDocument through one cursor, inside the single edit
 * block that Begin opens and Finish closes. m_freshBlock says whether the cursor's block is still
 * empty, so the next paragraph takes that block instead of inserting a new one. Tables, cells and
 * LeaveTable move the cursor and set the flag. Section words collect in m_section, and EndSection
 * stores them on the root frame for the first section or on the section's first block for later
 * ones.
 */
#include "richtext/RichTextImportDocumentWriter.h"

#include "richtext/RichTextProperty.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace RichTextImportInternal {

void DocumentWriter::Begin() {
    m_cursor.beginEditBlock();
    m_freshBlock = true;
}

void DocumentWriter::Finish(const QTextCharFormat& emptyDocumentFormat) {
    // A fresh block after at least one paragraph is the one Qt leaves after a final table; marking
    // it as a spacer keeps it from being taken for a paragraph of the file.
    if (m_freshBlock && m_emittedBlocks > 0) {
        // The block Qt keeps after a table that ends the document.
        QTextBlockFormat spacer = m_cursor.blockFormat();
        spacer.setProperty(RichTextProperty::TableSpacer, true);
        m_cursor.setBlockFormat(spacer);
    }
    if (m_emittedBlocks == 0) {
        // An empty document still has its first block; give it the default font.
        m_cursor.setBlockCharFormat(emptyDocumentFormat);
    }
    m_cursor.endEditBlock();
}

void DocumentWriter::WriteBodyParagraph(const Paragraph& paragraph) {
    // A paragraph without \pn ends the current \pn run in Lists before it is written.
    if (!paragraph.hasPn)
        m_lists.EndPnRun();
    WriteParagraph(paragraph);
}

void DocumentWriter::StartBlock(const Paragraph& paragraph) {
    // The document's first block, and the empty block a table or cell leaves, already exist; they
    // take the paragraph's formats instead of a new block being inserted.
    if (m_freshBlock) {
        m_cursor.setBlockFormat(paragraph.block);
        m_cursor.setBlockCharFormat(paragraph.mark);
        m_freshBlock = false;
    } else {
        m_cursor.insertBlock(paragraph.block, paragraph.mark);
    }
    // The first block written after EndSection marks where the next section starts.
    if (m_sectionStart < 0)
        m_sectionStart = m_cursor.block().blockNumber();
    ++m_emittedBlocks;
}

void DocumentWriter::WriteParagraph(const Paragraph& paragraph) {
    StartBlock(paragraph);
    for (const Piece& piece : paragraph.pieces) {
        if (piece.format.isImageFormat())
            m_cursor.insertImage(piece.format.toImageFormat());
        else
            m_cursor.insertText(piece.text, piece.format);
    }
    m_lists.Add(m_cursor, paragraph);
}

QTextTable* DocumentWriter::InsertTable(int rows, int columns, const QTextTableFormat& format) {
    if (!m_freshBlock) {
        // Qt splits the block the cursor is in; a block of our own keeps the paragraph
        // before the table whole.
        m_cursor.insertBlock(QTextBlockFormat(), m_cursor.blockCharFormat());
        m_freshBlock = true;
    }
    // Always true by now: the block that holds the table's place is marked as a spacer.
    if (m_freshBlock) {
        QTextBlockFormat spacer;
        spacer.setProperty(RichTextProperty::TableSpacer, true);
        m_cursor.setBlockFormat(spacer);
    }
    if (m_sectionStart < 0)
        m_sectionStart = m_cursor.block().blockNumber();
    QTextTable* table = m_cursor.insertTable(rows, columns, format);
    m_freshBlock = false;
    return table;
}

void DocumentWriter::EnterCell(const QTextTableCell& cell, bool append) {
    // When appending, the cursor lands after the cell's content, so its block is not fresh;
    // otherwise the empty first block takes the next paragraph.
    m_cursor = append ? cell.lastCursorPosition() : cell.firstCursorPosition();
    m_freshBlock = !append;
}

void DocumentWriter::LeaveTable(QTextTable* table, bool nested) {
    m_cursor = table->lastCursorPosition();
    // Writing goes on in the empty block after the table, so that block is fresh.
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_freshBlock = true;
    if (nested) {
        QTextBlockFormat spacer;
        spacer.setProperty(RichTextProperty::TableSpacer, true);
        m_cursor.setBlockFormat(spacer);
    }
}

void DocumentWriter::EndSection() {
    // The first section's words go on the root frame. Later sections go on the block where they
    // started, and a section with no words still gets \sectd there. A later section that wrote no
    // block gets nothing.
    if (m_sectionNumber == 0) {
        QTextFrameFormat root = m_document.rootFrame()->frameFormat();
        root.setProperty(RichTextProperty::FirstSectionRtf, m_section);
        m_document.rootFrame()->setFrameFormat(root);
    } else if (m_sectionStart >= 0) {
        QTextCursor cursor(m_document.findBlockByNumber(m_sectionStart));
        QTextBlockFormat block = cursor.blockFormat();
        block.setProperty(RichTextProperty::SectionRtf,
                          m_section.isEmpty() ? QByteArrayLiteral("\\sectd ") : m_section);
        cursor.setBlockFormat(block);
    }
    ++m_sectionNumber;
    m_section.clear();
    m_sectionStart = -1;
}

} // namespace RichTextImportInternal
