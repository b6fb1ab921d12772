#pragma once

#include <QTextFormat>

// Properties the RTF bridge puts on the formats of a QTextDocument for what Qt has no place
// of its own for. They travel with the text they belong to: a copy, an undo or a cut and paste
// inside the document carries them along, and they go away only with that text.
namespace RichTextProperty {
enum : int {
    // QByteArray on the format of an inline object (U+FFFC, object type KeptObject) or of a
    // picture: the RTF of the piece, written back as it was read.
    KeptRtf = QTextFormat::UserProperty + 0x4B00,
    // QByteArray on character formats: the "{\*\fldinst ...}" group of the field whose result
    // the text is; the result is shown, the field is written back around it.
    FieldInstruction,
    // int on character formats: tells apart two neighbouring fields with the same instruction.
    FieldId,
    // QSizeF on a picture's format: its size when it was read, in document pixels; a picture
    // whose size was changed is written anew instead of as its original bytes.
    PictureSize,
    // int on a QTextListFormat: the first number (Qt 6.4's list format has no start).
    ListStart,
    // int on a QTextListFormat: the least distance from the number to the text, twips.
    ListNumberTab,
    // int on a QTextListFormat: the record's numbering style as last written (it holds bits,
    // "starts again" and "no number", that the list's own format has no place for).
    ListNumberingStyle,
    // QString on a QTextListFormat of bullets: the bullet character as the file gave it, and
    // the name of its font (a symbol font's bytes are private-use characters).
    ListBullet,
    ListBulletFont,
    // QList<int> on a block format: the leader of each tab stop (0 none, 1 dots, 2 hyphens,
    // 3 underline, 4 thick line, 5 equal signs), in the order of the tab positions.
    TabLeaders,
    // int on a table cell's format: the height of its row in twips (negative: exactly), which
    // Qt's tables do not keep.
    RowHeight,
    // bool on a block format: keep the paragraph on the page of the next one.
    KeepWithNext,
    // int on a block format: the record's line spacing rule as last written, when it was one
    // and a half or double lines (which Qt holds as the same proportional heights as rule 5).
    LineSpacingRule,
    // QByteArray on the block format of a section's first paragraph (not the document's
    // first section): the section's own words and groups (page setup, headers, footers).
    SectionRtf,
    // On the root frame: the document's header groups and words that are written back
    // (style sheet, information, page setup ...), the first section's own words and groups,
    // the original font and colour tables (kept so that kept pieces keep their references),
    // the \deff and the \uc in force.
    DocumentHeaderRtf,
    FirstSectionRtf,
    OriginalFontTable,
    OriginalColorTable,
    DefaultFont,
    UnicodeSkip,
    // int on the root frame: the \ansicpg the file was written in; kept pieces spell their
    // bytes in it.
    OriginalCodePage,
    // double on a block format of a list item with a hanging first line: the paragraph's own
    // first-line indent (document pixels), while the first line is shown where the number's
    // tab leads (RichTextListIndent).
    ListFirstLineIndent,
    // bool on the empty block Qt keeps before a table that starts the document or follows
    // another table: no paragraph of the RTF, not written while it stays empty.
    TableSpacer,
    // bool on a block whose paragraph mark was hidden (\v) and that shows nothing: a
    // paragraph that the file keeps for its page break or numbering alone. Shown as an empty
    // line; written hidden again while it shows nothing.
    HiddenParagraph,
};

// The object type of a kept piece: an invisible inline object that holds its RTF.
inline constexpr int KeptObject = QTextFormat::UserObject + 0x4B;
} // namespace RichTextProperty
