#pragma once

#include "gml/Records.h"

#include <QString>

class IniFile;

// The owner-data replacement: an addressee named NazwaA (compared in lower case) gets the name
// NazwaB and the address Adres1 "¦" Adres2. An empty NazwaA switches it off.
struct TZmianaDanych {
    QString NazwaA;
    QString NazwaB;
    QString Adres1;
    QString Adres2;

    friend bool operator==(const TZmianaDanych&, const TZmianaDanych&) = default;
};

namespace OwnerDataReplacement {
// Applies the replacement to a record (Id and Typ stay).
void Apply(const TZmianaDanych& replacement, TWlasc& record);
// Section ZmianaDanych of the settings file, keys NazwaA, NazwaB, Adres1, Adres2.
TZmianaDanych Read(const IniFile& settings);
void Write(const TZmianaDanych& replacement, IniFile& settings);
} // namespace OwnerDataReplacement
