#pragma once

#include "richtext/RichTextParagraphFormat.h"

#include <QColor>
#include <QString>

#include <cstdint>

class QTextCursor;

// The template editor's formatting commands on a selection, without widgets. Each command that
// changes the document is one edit block, so one undo step. With nothing selected, a character
// command changes only the cursor's own format: what is typed next at the caret.
class TemplateFormatting {
public:
    // The style bits of RichTextCharacterFormat::Style.
    static void ToggleStyle(QTextCursor& selection, int styleBit);
    static void SetFontName(QTextCursor& selection, const QString& name);
    // The whole number the text holds; any other text gives baseFontPoints.
    static void SetFontSize(QTextCursor& selection, const QString& text, int baseFontPoints);
    static int FontSizeOfText(const QString& text, int baseFontPoints);
    // An invalid colour is the automatic one, written as black.
    static void SetColor(QTextCursor& selection, const QColor& color);
    static void SetAlignment(QTextCursor& selection, RichTextParagraphFormat::Alignment alignment);
    // Numbers the selection's paragraphs with numbering type 1..6 (bullets, 1, a, A, i, I) in
    // the given numbering style, each list from 1, with the first line 11 pt in and the other
    // lines 17 pt further; type 0 removes the numbering and both indents. Right indents stay.
    static void QuickNumbering(QTextCursor& selection, int type, std::uint16_t numberingStyle);
    // Replaces the selection with the field marker «name».
    static void InsertField(QTextCursor& selection, const QString& fieldName);

    // The indents of quick numbering, 4 mm and 6 mm in whole points.
    static int NumberingFirstIndent();
    static int NumberingLeftOffset();
};
