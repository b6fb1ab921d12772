#include "letters/LetterFields.h"

#include "services/TSParser.h"
#include "services/TextUtils.h"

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

QStringList Values(const TWlasc& addressee, const Context& context) {
    static const TemplateParcels kNoParcels;
    const TemplateParcels& parcels = context.parcels ? *context.parcels : kNoParcels;
    const TSParser address(addressee.Adres, QString(QChar(TextUtils::kAddressSeparator)));
    return {
        context.miejscowosc,
        TextUtils::DateToText(context.today),
        addressee.Nazwa,
        address.Item(0),
        address.Item(1),
        parcels.Obreb(),
        parcels.ParcelsOf(addressee.Id),
        parcels.Divided(),
        parcels.Neighbouring(),
        parcels.LandRegisters(),
        context.work.IdRoboty,
        TextUtils::DateToText(context.work.Data),
        TextUtils::TimeToText(context.work.Godz),
    };
}

} // namespace LetterFields
