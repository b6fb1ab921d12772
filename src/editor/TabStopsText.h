#pragma once

#include <QList>
#include <QString>

#include <optional>

// The text of the paragraph dialog's "Tabulatory:" field: tab stop positions in centimetres
// with one decimal comma, parted by "; " ("1,5; 3,0"). The positions are kept as whole
// millimetres.
class TabStopsText {
public:
    // Positions are at most this far from the left margin (wider than any paper).
    static constexpr int kMaxMillimetres = 1000;

    static QString Format(const QList<int>& millimetres);
    // The positions of a text, ascending, each once; none when the text is no such list. A
    // dot is taken for the decimal comma, and an empty item (a trailing ";") is skipped.
    static std::optional<QList<int>> Parse(const QString& text);
    // What to tell the user about a text that Parse refuses.
    static QString Problem();
};
