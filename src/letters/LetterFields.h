#pragma once

#include "gml/Records.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

// The project's work parameters as the letters print them.
struct WorkParameters {
    QString IdRoboty;
    QDate Data;
    QTime Godz;
};

// Asks the GML reader for a parcel's addressees: appends those the list does not hold yet.
using AddresseeLoader = std::function<void(TWlascList& list, const QString& parcelId)>;

// The field markers of the letters and their values for one addressee.
namespace LetterFields {

// The thirteen field names in the order in which they are replaced.
const QStringList& Names();
// What an empty value prints: eighteen full stops, a blank for writing by hand.
QString EmptyValue();

struct Context {
    const TDzialki* parcels = nullptr; // the parcels of the template, in parcel-list order
    WorkParameters work;
    QString miejscowosc;
    QDate today;
    AddresseeLoader loadAddressees;
};

// The thirteen values for the addressee, in the order of Names() (empty values stay empty).
QStringList Values(const TWlasc& addressee, const Context& context);

} // namespace LetterFields
