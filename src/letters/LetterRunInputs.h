#pragma once

#include "core/GenerateSettings.h"
#include "letters/TemplateParcels.h"

#include <QDate>
#include <QString>

class AppSession;

// What a letter run takes besides the project: where the templates lie, the generation
// options, who answers for a parcel's addressees, and the date the letters print.
struct LetterRunInputs {
    QString templatesFolder;
    GenerateSettings settings;
    AddresseeLoader loadAddressees;
    QDate today; // printed as «DNIA»; today's date at the time of filling when not valid

    // The session's templates folder, generation options and GML reader (which must outlive
    // the run).
    static LetterRunInputs OfSession(AppSession& session);
};
