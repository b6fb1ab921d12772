/*
 * Passes each of the project's parcel questions straight to the GML reader it refers to, which
 * must outlive this object.
 */
#include "core/FunGmlParcelSource.h"

#include "gml/Unit_FunGML.h"

void FunGmlParcelSource::OtworzDokumentGML(const QString& path, bool reportMissing) {
    m_reader.OtworzDokumentGML(path, reportMissing);
}

QString FunGmlParcelSource::NazwaObrebu(const QString& parcelId) {
    return m_reader.NazwaObrebu(parcelId);
}

QString FunGmlParcelSource::TestujDzialke(const QString& parcelId) {
    return m_reader.TestujDzialke(parcelId);
}
