#include "letters/LetterFields.h"

#include "services/TSParser.h"
#include "services/TextUtils.h"

#include <algorithm>

namespace LetterFields {

const QStringList& Names() {
    static const QStringList names{"MIEJSCOWOSC", "DNIA",      "NAZWA",     "ADRES1",    "ADRES2",
                                   "OBREB",       "DZIALKI.W", "DZIALKI.D", "DZIALKI.S", "NRUMERKW",
                                   "IDROBOTY",    "DATA",      "GODZ"};
    return names;
}

QString EmptyValue() {
    return QString(18, u'.');
}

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

// The numbers of the parcels of which the addressee is an owner or holder, each parcel asked
// afresh (the empty addressee of a blank letter matches none).
QString ParcelsOfAddressee(const TWlasc& addressee, const TDzialki& parcels,
                           const AddresseeLoader& loadAddressees) {
    if (addressee.Id.isEmpty() || !loadAddressees)
        return {};
    QString accumulated;
    for (const TDzialka& parcel : parcels) {
        TWlascList owners;
        loadAddressees(owners, parcel.Id);
        const bool listed = std::any_of(owners.cbegin(), owners.cend(), [&](const TWlasc& owner) {
            return owner.Id == addressee.Id;
        });
        if (listed)
            accumulated += QStringLiteral(", ") + parcel.Numer;
    }
    return FinishList(accumulated);
}
} // namespace

QStringList Values(const TWlasc& addressee, const Context& context) {
    static const TDzialki kNoParcels;
    const TDzialki& parcels = context.parcels ? *context.parcels : kNoParcels;
    const TSParser address(addressee.Adres, QString(QChar(TextUtils::kAddressSeparator)));
    return {
        context.miejscowosc,
        TextUtils::DateToText(context.today),
        addressee.Nazwa,
        address.Item(0),
        address.Item(1),
        parcels.isEmpty() ? QString() : parcels.first().Obreb,
        ParcelsOfAddressee(addressee, parcels, context.loadAddressees),
        ListOfType(parcels, QStringLiteral("D"), &TDzialka::Numer),
        ListOfType(parcels, QStringLiteral("S"), &TDzialka::Numer),
        ListOfType(parcels, QStringLiteral("D"), &TDzialka::NrKW),
        context.work.IdRoboty,
        TextUtils::DateToText(context.work.Data),
        TextUtils::TimeToText(context.work.Godz),
    };
}

} // namespace LetterFields
