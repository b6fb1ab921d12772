#pragma once

#include <QString>

// One entry of a project's parcel list, as the parcel grid shows it row by row.
struct ParcelEntry {
    int Lp = 0;    // the number shown in the first column: position when added, or renumbered
    QString Obreb; // precinct name, taken from the GML file when the entry is added
    QString Numer; // parcel number: the identifier from its 15th character
    QString Typ;   // "D" divided, "S" neighbouring
    QString Wzor;  // template reference, may be empty
    QString NrKW;  // land and mortgage register number
    QString Uwagi; // remarks of the last check; empty when the entry is in order
    QString Id;    // parcel identifier (hidden column)

    friend bool operator==(const ParcelEntry&, const ParcelEntry&) = default;
};
