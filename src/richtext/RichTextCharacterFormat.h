#pragma once

#include <QColor>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;

// The character format of the editor's selection: font name, size in whole points, the style
// bits bold, italic and underline, and the text colour. Read from the first character of the
// selection (the character before the caret when nothing is selected); set on the selection,
// marking the document modified. With nothing selected, setting changes the cursor's own
// format, which QTextEdit uses for the next typed text.
class RichTextCharacterFormat {
public:
    enum Style : int { Bold = 1, Italic = 2, Underline = 4 };

    struct Format {
        QString fontName;
        int size = 0;
        int style = 0;
        QColor color; // invalid: automatic
    };

    static Format Read(const QTextCursor& selection);
    static void SetFontName(QTextCursor& selection, const QString& name);
    static void SetSize(QTextCursor& selection, int points);
    static void SetStyle(QTextCursor& selection, int style);
    static void SetColor(QTextCursor& selection, const QColor& color);
    // The format that text typed at the caret should get: the format before the caret without
    // what belongs to a kept piece or a picture there, and outside a field when the caret stands
    // at the end of the field's result (text typed there is the user's, not the field's, which
    // a reader would replace when it updates the field). The editor sets it as its current
    // character format whenever the caret moves.
    static QTextCharFormat TypingFormat(const QTextCursor& caret);
};
