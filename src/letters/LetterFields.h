#pragma once

#include "letters/TemplateParcels.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

// The project's work parameters as the letters print them.
struct WorkParameters {
    QString IdRoboty;
    QDate Data;
    QTime Godz;
};

// The field markers of the letters and their values for one addressee.
namespace LetterFields {

// The thirteen field names in the order in which they are replaced.
const QStringList& Names();
// What an empty value prints: eighteen full stops, a blank for writing by hand.
QString EmptyValue();

struct Context {
    const TemplateParcels* parcels = nullptr; // the parcels of the template and their owners
    WorkParameters work;
    QString miejscowosc;
    QDate today;
};

// The thirteen values for the addressee, in the order of Names() (empty values stay empty).
QStringList Values(const TWlasc& addressee, const Context& context);

} // namespace LetterFields
