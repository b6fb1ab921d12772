#pragma once

#include <QString>

// What the project needs of the GML reader: loading the file and two questions about a
// parcel. The program passes its reader; tests pass a fake.
class ParcelSource {
public:
    virtual ~ParcelSource() = default;

    // Loads the GML file (dropping the one loaded before); a missing file is reported only
    // when reportMissing is set. A file that is not well-formed XML throws.
    virtual void OtworzDokumentGML(const QString& path, bool reportMissing) = 0;
    // The name of the precinct of the parcel, or the empty text.
    virtual QString NazwaObrebu(const QString& parcelId) = 0;
    // Empty when the parcel and its registration unit are found, otherwise why not.
    virtual QString TestujDzialke(const QString& parcelId) = 0;
};
