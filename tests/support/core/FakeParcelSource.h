#pragma once

#include "core/ParcelSource.h"
#include "services/KError.h"

#include <QHash>
#include <QStringList>

// The GML reader of the tests that need none: precinct names by the first 13 characters of an
// identifier, and every parcel found unless a verdict was given for it. Shared by the core,
// letters and window suites.
class FakeParcelSource : public ParcelSource {
public:
    void OtworzDokumentGML(const QString& path, bool reportMissing) override {
        opened.append(path);
        lastReportMissing = reportMissing;
        if (!brokenFile.isEmpty() && path == brokenFile)
            throw KError(QStringLiteral("Plik GML nie jest poprawnym XML."));
    }
    QString NazwaObrebu(const QString& parcelId) override {
        return precincts.value(parcelId.left(13));
    }
    QString TestujDzialke(const QString& parcelId) override { return verdicts.value(parcelId); }

    QHash<QString, QString> precincts; // precinct identifier -> name
    QHash<QString, QString> verdicts;  // parcel identifier -> verdict (empty: found)
    QString brokenFile;                // loading this path throws
    QStringList opened;
    bool lastReportMissing = false;
};
