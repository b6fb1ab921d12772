#pragma once

#include "gml/TWlascList.h"

#include <QHash>
#include <QString>

#include <functional>

// Asks the GML reader for a parcel's addressees: appends those the list does not hold yet.
using AddresseeLoader = std::function<void(TWlascList& list, const QString& parcelId)>;

// The parcels of one template and what its letters print about them, worked out once for a
// whole run: each parcel's owners are asked for once, however many letters there are, and the
// lists that every letter prints alike are made once. Letters then only look their values up.
class TemplateParcels {
public:
    TemplateParcels() = default;
    // The parcels in parcel-list order; without a loader nobody owns anything.
    TemplateParcels(TDzialki parcels, const AddresseeLoader& load);

    const TDzialki& Parcels() const { return m_parcels; }
    // Every owner, holder and manager of the parcels once, in order of first appearance
    // (parcel-list order, then the order in which the loader gives them).
    const TWlascList& Addressees() const { return m_addressees; }

    // «DZIALKI.W»: the numbers of the parcels of which the addressee is an owner or holder, in
    // parcel-list order (a parcel listed twice counts twice); nothing for an empty Id.
    QString ParcelsOf(const QString& addresseeId) const;
    // «OBREB»: the precinct of the first parcel.
    QString Obreb() const { return m_parcels.isEmpty() ? QString() : m_parcels.first().Obreb; }
    // «DZIALKI.D», «DZIALKI.S» and «NRUMERKW».
    const QString& Divided() const { return m_divided; }
    const QString& Neighbouring() const { return m_neighbouring; }
    const QString& LandRegisters() const { return m_landRegisters; }

private:
    // The parcels of one addressee as ", 12/3, 45", and the last parcel counted, so that a
    // parcel that names its addressee twice still counts once.
    struct Owned {
        QString accumulated;
        qsizetype lastParcel = -1;
    };

    void AddOwners(qsizetype parcel, const TWlascList& owners);

    TDzialki m_parcels;
    TWlascList m_addressees;
    QHash<QString, Owned> m_owned; // by addressee Id
    QString m_divided;
    QString m_neighbouring;
    QString m_landRegisters;
};
