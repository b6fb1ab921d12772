#pragma once

#include "richtext/PARAFORMAT2.h"

#include <QList>
#include <QString>

#include <cstdint>

// What the numbering dialog shows and returns: the kind of numbering (the item index of
// "Rodzaj numerowania:", equal to wNumbering), the first number, the decoration around the
// number (the row of "Styl dekoracji:") and the least distance between number and text.
//
// A kind above 6, which no item stands for, is shown with no item selected, and OK then
// leaves each paragraph's kind as it is.
struct NumberingValues {
    struct Decoration {
        QString sample; // first column: how the number looks
        QString name;   // second column
        std::uint16_t style;
    };
    static const QList<Decoration>& Decorations();
    static const QStringList& KindNames();

    static constexpr int kNone = -1; // no item selected
    static constexpr int kMaxStart = 0xFFFF;
    // The largest distance whose twips fit the record's 16 bits.
    static int MaxDistance();

    int kind = 0;       // 0..6, or kNone
    int start = 1;      // 1..kMaxStart
    int decoration = 0; // row of Decorations(), or kNone
    int distanceMm = 6; // 0..MaxDistance()

    static NumberingValues FromRecord(const PARAFORMAT2& record);
    // The record OK writes: numbering, numbering style, tab and start; a decoration not chosen
    // writes the number alone.
    PARAFORMAT2 ToRecord() const;

    bool operator==(const NumberingValues&) const = default;
};
