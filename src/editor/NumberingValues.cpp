/*
 * Converts between a paragraph's PARAFORMAT2 numbering fields and the numbering dialog's values:
 * kind, start, decoration row and distance in millimetres. FromRecord reads the record's numbers,
 * bounds them, and maps the style to a row of Decorations. ToRecord writes them back. It always
 * sets the style, tab and start mask bits, and sets the numbering bit only for a known kind.
 * Distances pass through twips and are rounded to the nearest unit.
 */
#include "editor/NumberingValues.h"

#include "richtext/RichTextUnits.h"

#include <algorithm>

namespace {

using Units = RichTextUnits;

// Kinds 0 to 6, one for each entry of KindNames.
constexpr int kKinds = 7;

// The row of the first entry with this style; a style found in no row gives kNone.
int DecorationOf(std::uint16_t style) {
    const QList<NumberingValues::Decoration>& rows = NumberingValues::Decorations();
    for (qsizetype row = 0; row < rows.size(); ++row)
        if (rows[row].style == style)
            return int(row);
    return NumberingValues::kNone;
}

} // namespace

const QList<NumberingValues::Decoration>& NumberingValues::Decorations() {
    // Rows in dialog order. The first column is the sample shown, empty for the row that prints no
    // number. Two rows share the sample "1)" and differ only in style, so lookups go by style.
    static const QList<Decoration> rows{
        {QStringLiteral("1"), QStringLiteral("Brak"), PARAFORMAT2::kStylePlain},
        {QStringLiteral("1."), QStringLiteral("Kropka"), PARAFORMAT2::kStylePeriod},
        {QStringLiteral("1)"), QStringLiteral("Nawias"), PARAFORMAT2::kStyleParenthesis},
        {QStringLiteral("(1)"), QStringLiteral("Nawiasy"), PARAFORMAT2::kStyleParentheses},
        {QString(), QStringLiteral("Bez numeracji (kontynuuje listę)"),
         PARAFORMAT2::kStyleNoNumber},
        {QStringLiteral("1)"), QStringLiteral("Numeruj od początku"), PARAFORMAT2::kStyleNewNumber},
    };
    return rows;
}

const QStringList& NumberingValues::KindNames() {
    static const QStringList names{
        QStringLiteral("Bez numeracji"),
        QStringLiteral("Punkty"),
        QStringLiteral("Liczby"),
        QStringLiteral("Małe litery"),
        QStringLiteral("Wielkie litery"),
        QStringLiteral("Małe liczby rzymskie"),
        QStringLiteral("Wielkie liczby rzymskie"),
    };
    return names;
}

int NumberingValues::MaxDistance() {
    // The largest distance whose twips still fit the 16-bit wNumberingTab; FromRecord caps what it
    // reads at this value.
    return int(Units::TwipsToMillimetres(0xFFFF));
}

NumberingValues NumberingValues::FromRecord(const PARAFORMAT2& record) {
    NumberingValues values;
    // A kind above 6 reads as kNone.
    values.kind = record.wNumbering < kKinds ? int(record.wNumbering) : kNone;
    // A start of 0 reads as 1.
    values.start = std::max(1, int(record.wNumberingStart));
    values.decoration = DecorationOf(record.wNumberingStyle);
    values.distanceMm =
        std::min(MaxDistance(), Units::Nearest(Units::TwipsToMillimetres(record.wNumberingTab)));
    // A paragraph without numbering has no decoration or distance of its own (its record holds
    // zeros, which would read as "1)" close against the text): the dialog offers those of
    // quick numbering, so that choosing a kind alone makes a list like the tool bar's.
    if (record.wNumbering == 0) {
        // This replaces what the lines above read from the record's zeros.
        values.decoration = DecorationOf(PARAFORMAT2::kStylePeriod);
        // A default-constructed value supplies quick numbering's distance.
        values.distanceMm = NumberingValues().distanceMm;
    }
    return values;
}

PARAFORMAT2 NumberingValues::ToRecord() const {
    PARAFORMAT2 record;
    record.dwMask = PARAFORMAT2::kMaskNumberingStyle | PARAFORMAT2::kMaskNumberingTab |
                    PARAFORMAT2::kMaskNumberingStart;
    // An out-of-range kind leaves kMaskNumbering unset, so the record claims no kind while the
    // other three fields are still written.
    if (kind >= 0 && kind < kKinds) {
        record.dwMask |= PARAFORMAT2::kMaskNumbering;
        record.wNumbering = std::uint16_t(kind);
    }
    // The start is clamped to 1..kMaxStart before it is narrowed to 16 bits.
    record.wNumberingStart = std::uint16_t(std::clamp(start, 1, kMaxStart));
    // A row outside Decorations writes the plain style.
    record.wNumberingStyle = decoration >= 0 && decoration < Decorations().size()
                                 ? Decorations()[decoration].style
                                 : PARAFORMAT2::kStylePlain;
    // A negative distance counts as 0, and the twips are capped at 0xFFFF so the 16-bit cast
    // cannot wrap.
    const int twips = Units::Nearest(Units::MillimetresToTwips(std::max(0, distanceMm)));
    record.wNumberingTab = std::uint16_t(std::min(twips, 0xFFFF));
    return record;
}
