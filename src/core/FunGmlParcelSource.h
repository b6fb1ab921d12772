#pragma once

#include "core/ParcelSource.h"

class TFunGML;

// The project's questions about parcels, answered by the program's GML reader.
class FunGmlParcelSource : public ParcelSource {
public:
    explicit FunGmlParcelSource(TFunGML& reader) : m_reader(reader) {}

    void OtworzDokumentGML(const QString& path, bool reportMissing) override;
    QString NazwaObrebu(const QString& parcelId) override;
    QString TestujDzialke(const QString& parcelId) override;

private:
    TFunGML& m_reader;
};
