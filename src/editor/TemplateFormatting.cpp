/*
 * Carries out the editor's text commands on a QTextCursor through RichTextCharacterFormat and
 * RichTextParagraphFormat. Most functions open an EditBlock on the cursor first, so each command's
 * changes form one undo step; SetAlignment passes straight through without one. QuickNumbering
 * resets the left indents of the touched paragraphs and writes a PARAFORMAT2 numbering record,
 * both inside the same block.
 */
#include "editor/TemplateFormatting.h"

#include "richtext/PARAFORMAT2.h"
#include "richtext/RichTextCharacterFormat.h"
#include "richtext/RichTextUnits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using CharFormat = RichTextCharacterFormat;

// RAII guard: the edit block ends when the guard leaves scope, also when the work inside it
// throws.
class EditBlock {
public:
    explicit EditBlock(QTextCursor& cursor) : m_cursor(cursor) { m_cursor.beginEditBlock(); }
    ~EditBlock() { m_cursor.endEditBlock(); }
    EditBlock(const EditBlock&) = delete;
    EditBlock& operator=(const EditBlock&) = delete;

private:
    QTextCursor& m_cursor;
};

// The indents of every paragraph the selection touches, each keeping its own right indent.
void SetLeftIndents(const QTextCursor& selection, int firstIndent, int leftOffset) {
    QTextDocument* document = selection.document();
    const int start = selection.selectionStart();
    // The last position inside the selection. For example, a selection from 10 to 25 gives 24, so
    // a paragraph starting at 25 is not touched. Without a selection, start and end are the caret,
    // so only the caret's paragraph is touched.
    const int end = std::max(start, selection.selectionEnd() - (selection.hasSelection() ? 1 : 0));
    const QTextBlock last = document->findBlock(end);
    // Walks forward from the first touched block and stops after the block holding that last
    // position; an invalid next block also ends the walk.
    for (QTextBlock block = document->findBlock(start); block.isValid(); block = block.next()) {
        QTextCursor paragraph(block);
        const int right = RichTextParagraphFormat::ReadAttributes(paragraph).rightIndent;
        RichTextParagraphFormat::SetIndents(paragraph, firstIndent, leftOffset, right);
        if (block == last)
            break;
    }
}

} // namespace

void TemplateFormatting::ToggleStyle(QTextCursor& selection, int styleBit) {
    const EditBlock step(selection);
    // Flips one bit of the style read at the selection: for example, Bold|Italic toggled with Bold
    // gives Italic.
    CharFormat::SetStyle(selection, CharFormat::Read(selection).style ^ styleBit);
}

void TemplateFormatting::SetFontName(QTextCursor& selection, const QString& name) {
    const EditBlock step(selection);
    CharFormat::SetFontName(selection, name);
}

int TemplateFormatting::FontSizeOfText(const QString& text, int baseFontPoints) {
    bool whole = false;
    // For example, " 14 " gives 14, while "10.5", "0", "-2" or an empty text gives the base size.
    const int size = text.trimmed().toInt(&whole);
    return whole && size > 0 ? size : baseFontPoints;
}

void TemplateFormatting::SetFontSize(QTextCursor& selection, const QString& text,
                                     int baseFontPoints) {
    const EditBlock step(selection);
    CharFormat::SetSize(selection, FontSizeOfText(text, baseFontPoints));
}

void TemplateFormatting::SetColor(QTextCursor& selection, const QColor& color) {
    const EditBlock step(selection);
    CharFormat::SetColor(selection, color);
}

void TemplateFormatting::SetAlignment(QTextCursor& selection,
                                      RichTextParagraphFormat::Alignment alignment) {
    RichTextParagraphFormat::SetAlignment(selection, alignment);
}

int TemplateFormatting::NumberingFirstIndent() {
    return RichTextUnits::Nearest(RichTextUnits::MillimetresToPoints(4.0));
}

int TemplateFormatting::NumberingLeftOffset() {
    return RichTextUnits::Nearest(RichTextUnits::MillimetresToPoints(6.0));
}

void TemplateFormatting::QuickNumbering(QTextCursor& selection, int type,
                                        std::uint16_t numberingStyle) {
    // A null cursor has no document and is left alone.
    if (!selection.document())
        return;
    const EditBlock step(selection);
    PARAFORMAT2 record;
    // A non-zero type numbers the paragraphs from 1 in the given style and indents them. Type 0
    // resets the indents to 0 and writes only the numbering bit, so the record's style and start
    // fields are not written.
    if (type != 0) {
        SetLeftIndents(selection, NumberingFirstIndent(), NumberingLeftOffset());
        record.dwMask = PARAFORMAT2::kMaskNumbering | PARAFORMAT2::kMaskNumberingStyle |
                        PARAFORMAT2::kMaskNumberingStart;
        record.wNumbering = std::uint16_t(type);
        record.wNumberingStart = 1;
        record.wNumberingStyle = numberingStyle;
    } else {
        SetLeftIndents(selection, 0, 0);
        record.dwMask = PARAFORMAT2::kMaskNumbering;
        record.wNumbering = 0;
    }
    RichTextParagraphFormat::Write(selection, record);
}

void TemplateFormatting::InsertField(QTextCursor& selection, const QString& fieldName) {
    const EditBlock step(selection);
    // insertText replaces any selection, so the field name framed in guillemets takes the selected
    // text's place.
    selection.insertText(u'\u00AB' + fieldName + u'\u00BB');
}
