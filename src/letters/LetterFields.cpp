#include "letters/LetterFields.h"

#include "services/TSParser.h"
#include "services/TextUtils.h"

#include <iterator>

namespace LetterFields {

namespace {

// What a field's value is made of: the addressee, the address split into its two lines, and
// the run's context.
struct Sources {
    const TWlasc& addressee;
    const TSParser& address;
    const Context& context;
    const TemplateParcels& parcels;
};

struct Field {
    const char* name;
    QString (*value)(const Sources&);
};

// The thirteen fields in the order in which they are replaced: a value that holds a later
// marker gets that marker filled too, so the order is part of what a letter prints.
const Field kFields[] = {
    {"MIEJSCOWOSC", [](const Sources& s) { return s.context.miejscowosc; }},
    {"DNIA", [](const Sources& s) { return TextUtils::DateToText(s.context.today); }},
    {"NAZWA", [](const Sources& s) { return s.addressee.Nazwa; }},
    {"ADRES1", [](const Sources& s) { return s.address.Item(0); }},
    {"ADRES2", [](const Sources& s) { return s.address.Item(1); }},
    {"OBREB", [](const Sources& s) { return s.parcels.Obreb(); }},
    {"DZIALKI.W", [](const Sources& s) { return s.parcels.ParcelsOf(s.addressee.Id); }},
    {"DZIALKI.D", [](const Sources& s) { return s.parcels.Divided(); }},
    {"DZIALKI.S", [](const Sources& s) { return s.parcels.Neighbouring(); }},
    {"NRUMERKW", [](const Sources& s) { return s.parcels.LandRegisters(); }},
    {"IDROBOTY", [](const Sources& s) { return s.context.work.IdRoboty; }},
    {"DATA", [](const Sources& s) { return TextUtils::DateToText(s.context.work.Data); }},
    {"GODZ", [](const Sources& s) { return TextUtils::TimeToText(s.context.work.Godz); }},
};

} // namespace

const QStringList& Names() {
    static const QStringList names = [] {
        QStringList list;
        for (const Field& field : kFields)
            list.append(QString::fromLatin1(field.name));
        return list;
    }();
    return names;
}

QString EmptyValue() {
    return QString(18, u'.');
}

QStringList Values(const TWlasc& addressee, const Context& context) {
    static const TemplateParcels kNoParcels;
    const TSParser address(addressee.Adres, QString(QChar(TextUtils::kAddressSeparator)));
    const Sources sources{addressee, address, context,
                          context.parcels ? *context.parcels : kNoParcels};
    QStringList values;
    values.reserve(qsizetype(std::size(kFields)));
    for (const Field& field : kFields)
        values.append(field.value(sources));
    return values;
}

} // namespace LetterFields
