/*
 * Converts between the "Tabulatory:" text and whole millimetres. Format writes each position with
 * a decimal comma and joins them with "; ". Parse splits the text on ";", trims each item and
 * checks it with a pattern; then it sorts the positions and drops duplicates. One bad item refuses
 * the whole text.
 */
#include "editor/TabStopsText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// Whole centimetres with at most one decimal, comma or dot.
std::optional<int> MillimetresOf(const QString& item) {
    // The pattern takes 1 to 4 digits, then optionally a separator and optionally one digit after
    // it: "3", "3," and "3.5" match, while "3,55" and "-1" do not.
    static const QRegularExpression number(QStringLiteral("^(\\d{1,4})(?:[,.](\\d)?)?$"));
    const QRegularExpressionMatch match = number.match(item);
    if (!match.hasMatch())
        return std::nullopt;
    // A missing decimal reads as 0, because an empty capture's toInt is 0: "12," gives 120 mm.
    const int millimetres = match.captured(1).toInt() * 10 + match.captured(2).toInt();
    // "100" (1000 mm) passes, but "100,1" is refused.
    if (millimetres > TabStopsText::kMaxMillimetres)
        return std::nullopt;
    return millimetres;
}

} // namespace

QString TabStopsText::Format(const QList<int>& millimetres) {
    QStringList items;
    for (int position : millimetres)
        items.append(QString::number(position / 10.0, 'f', 1).replace(u'.', u','));
    return items.join(QStringLiteral("; "));
}

std::optional<QList<int>> TabStopsText::Parse(const QString& text) {
    QList<int> positions;
    // An empty or blank text gives an empty list, which counts as valid.
    for (const QString& item : text.split(u';')) {
        const QString trimmed = item.trimmed();
        if (trimmed.isEmpty())
            continue;
        const std::optional<int> position = MillimetresOf(trimmed);
        if (!position)
            return std::nullopt;
        positions.append(*position);
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

QString TabStopsText::Problem() {
    return QStringLiteral("Tabulatory: wpisz pozycje w centymetrach, najwyżej z jednym miejscem "
                          "po przecinku, oddzielone średnikami, od 0 do %1 cm, na przykład "
                          "\"1,5; 3,0\".")
        .arg(kMaxMillimetres / 10);
}
