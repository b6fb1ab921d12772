/*
 * Reads and changes the character format of the template editor's selection. Read picks the
 * character that speaks for the selection and turns its QTextCharFormat into the simple Format
 * record. Each setter builds a modifier holding only the one property it changes and passes it
 * through Merge, so properties it does not name are kept. TypingFormat works on a caret alone and
 * removes the properties that text typed there must not inherit.
 */
#include "richtext/RichTextCharacterFormat.h"

#include "richtext/RichTextProperty.h"
#include "richtext/RichTextUnits.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// mergeCharFormat changes only the properties set in the modifier, so a font change leaves size,
// style and colour as they were.
void Merge(QTextCursor& selection, const QTextCharFormat& modifier) {
    selection.mergeCharFormat(modifier);
    // A caret alone changes no text, so only a real selection marks the document modified.
    if (selection.hasSelection() && selection.document())
        selection.document()->setModified(true);
}

} // namespace

RichTextCharacterFormat::Format RichTextCharacterFormat::Read(const QTextCursor& selection) {
    // QTextCursor::charFormat gives the format of the character before the position. With a
    // selection, the copy is moved to the selection's start and one step right, so it reports the
    // first selected character and not the one before the selection.
    QTextCursor first(selection);
    if (selection.hasSelection()) {
        first.setPosition(selection.selectionStart());
        first.movePosition(QTextCursor::NextCharacter);
    }
    const QTextCharFormat format = first.charFormat();
    Format out;
    const QStringList families = format.fontFamilies().toStringList();
    out.fontName = families.isEmpty() ? QString() : families.first();
    // The point size is rounded to a whole number for the size box, e.g. 11.4 points shows as 11.
    out.size = RichTextUnits::Nearest(format.fontPointSize());
    // DemiBold and anything heavier count as bold, so a semibold font shows the bold button
    // pressed.
    if (format.fontWeight() >= QFont::DemiBold)
        out.style |= Bold;
    if (format.fontItalic())
        out.style |= Italic;
    if (format.fontUnderline())
        out.style |= Underline;
    // A colour is reported only when a foreground brush is set and is not NoBrush; otherwise color
    // stays invalid, which the Format record treats as automatic.
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        out.color = format.foreground().color();
    return out;
}

void RichTextCharacterFormat::SetFontName(QTextCursor& selection, const QString& name) {
    QTextCharFormat modifier;
    modifier.setFontFamilies(QStringList{name});
    Merge(selection, modifier);
}

void RichTextCharacterFormat::SetSize(QTextCursor& selection, int points) {
    // A zero or negative size is ignored and leaves the selection unchanged.
    if (points <= 0)
        return;
    QTextCharFormat modifier;
    modifier.setFontPointSize(points);
    Merge(selection, modifier);
}

void RichTextCharacterFormat::SetStyle(QTextCursor& selection, int style) {
    QTextCharFormat modifier;
    // All three style properties are set each time, so a bit missing from style turns that style
    // off rather than leaving it as it was.
    modifier.setFontWeight((style & Bold) ? QFont::Bold : QFont::Normal);
    modifier.setFontItalic((style & Italic) != 0);
    modifier.setFontUnderline((style & Underline) != 0);
    Merge(selection, modifier);
}

void RichTextCharacterFormat::SetColor(QTextCursor& selection, const QColor& color) {
    QTextCharFormat modifier;
    // The automatic (invalid) colour is written as black, since a modifier cannot remove a colour
    // that is already set.
    modifier.setForeground(color.isValid() ? color : QColor(Qt::black));
    Merge(selection, modifier);
}

QTextCharFormat RichTextCharacterFormat::TypingFormat(const QTextCursor& caret) {
    QTextCharFormat format = caret.charFormat();
    // Object and picture properties are removed so text typed right after a picture or a kept
    // piece is plain text and not another object.
    format.clearProperty(QTextFormat::ObjectType);
    format.clearProperty(RichTextProperty::KeptRtf);
    format.clearProperty(RichTextProperty::PictureSize);
    format.clearProperty(QTextFormat::ImageName);
    format.clearProperty(QTextFormat::ImageWidth);
    format.clearProperty(QTextFormat::ImageHeight);
    // A caret inside a field's result keeps the field's properties only while the next character
    // belongs to the same field, compared by FieldId.
    if (format.hasProperty(RichTextProperty::FieldId)) {
        QTextCursor next(caret);
        next.clearSelection();
        // movePosition fails at the document's end, which counts as being past the field.
        const bool inField = next.movePosition(QTextCursor::NextCharacter) &&
                             next.charFormat().hasProperty(RichTextProperty::FieldId) &&
                             next.charFormat().intProperty(RichTextProperty::FieldId) ==
                                 format.intProperty(RichTextProperty::FieldId);
        // Outside the field both the instruction and the identifier go, so the typed text joins no
        // field and opens no new one.
        if (!inField) {
            format.clearProperty(RichTextProperty::FieldInstruction);
            format.clearProperty(RichTextProperty::FieldId);
        }
    }
    return format;
}
