#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The template editor's small pictures, drawn rather than loaded: the character-style letters,
// the alignment lines, the pilcrow and the six numbering types of the numbering selector.
class EditorGlyphs {
public:
    enum class Line { Left, Center, Right };

    static constexpr int kSize = 16;

    // One or two characters centred, in the given weight, slant and underline.
    static QIcon Letters(const QString& text, bool bold, bool italic, bool underline);
    // Four lines of text aligned as given.
    static QIcon Alignment(Line line);
    // Numbering type 1..6: three numbered lines, the numbers as the type writes them.
    static QIcon Numbering(int type);
    // The text of the n-th item (1-based) in numbering type 1..6.
    static QString NumberText(int type, int n);
    // A square of the colour with a grey frame.
    static QIcon Swatch(const QColor& color, int size = 14);
};
