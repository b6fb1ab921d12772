#pragma once

#include <QList>
#include <QString>

// A parcel as it travels between the GML reader, the parcel list, the windows and the letters.
struct TDzialka {
    QString Obreb; // precinct name
    QString Numer; // parcel number (identifier from its 15th character)
    QString NrKW;  // land and mortgage register number
    QString Id;    // parcel identifier as written in the GML file
    QString Typ;   // "D" divided, "S" neighbouring; empty from the GML listing

    friend bool operator==(const TDzialka&, const TDzialka&) = default;
};

// An addressee of a parcel: an owner, holder or manager.
struct TWlasc {
    QString Id;    // normalised gml:id of the subject: the addressee's identity
    QString Nazwa; // name printed in the letter
    QString Adres; // two address lines joined by "¦", or the one line there is
    QString Typ;   // "Właściciel", "Władający" or "Gospodarz"

    friend bool operator==(const TWlasc&, const TWlasc&) = default;
};

using TDzialki = QList<TDzialka>;
// The list of addressees keeps an index of the Ids it holds: TWlascList in gml/TWlascList.h.
