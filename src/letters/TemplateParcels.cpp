#include "letters/TemplateParcels.h"

#include <utility>

namespace {

// A list accumulated as ", a, b" comes out as "a, b": the first character goes, then the
// blanks around what is left.
QString FinishList(const QString& accumulated) {
    return accumulated.isEmpty() ? QString() : accumulated.mid(1).trimmed();
}

QString ListOfType(const TDzialki& parcels, const QString& typ, QString TDzialka::*field) {
    QString accumulated;
    for (const TDzialka& parcel : parcels)
        if (parcel.Typ == typ)
            accumulated += QStringLiteral(", ") + parcel.*field;
    return FinishList(accumulated);
}

} // namespace

TemplateParcels::TemplateParcels(TDzialki parcels, const AddresseeLoader& load)
    : m_parcels(std::move(parcels)),
      m_divided(ListOfType(m_parcels, QStringLiteral("D"), &TDzialka::Numer)),
      m_neighbouring(ListOfType(m_parcels, QStringLiteral("S"), &TDzialka::Numer)),
      m_landRegisters(ListOfType(m_parcels, QStringLiteral("D"), &TDzialka::NrKW)) {
    if (!load)
        return;
    for (qsizetype i = 0; i < m_parcels.size(); ++i) {
        // Each parcel on a list of its own, as «DZIALKI.W» needs them; merged into the one
        // addressee list by identity, this gives the same list as one list handed to the loader
        // for every parcel in turn.
        TWlascList owners;
        load(owners, m_parcels.at(i).Id);
        AddOwners(i, owners);
    }
}

void TemplateParcels::AddOwners(qsizetype parcel, const TWlascList& owners) {
    for (const TWlasc& owner : owners) {
        if (!m_addressees.ContainsId(owner.Id))
            m_addressees.append(owner);
        Owned& owned = m_owned[owner.Id];
        if (owned.lastParcel == parcel)
            continue;
        owned.lastParcel = parcel;
        owned.accumulated += QStringLiteral(", ") + m_parcels.at(parcel).Numer;
    }
}

QString TemplateParcels::ParcelsOf(const QString& addresseeId) const {
    if (addresseeId.isEmpty())
        return {}; // the blank letter of an empty document owns nothing
    const auto owned = m_owned.constFind(addresseeId);
    return owned == m_owned.cend() ? QString() : FinishList(owned->accumulated);
}
