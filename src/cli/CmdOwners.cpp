// kartolist-cli owners FILE.gml ID...: the addressees of the parcels, on one list as a letter
// run builds it, with the owner-data replacement of the settings file.
#include "cli/CliEnvironment.h"
#include "cli/CliGml.h"

namespace {

int Run(const QStringList& args) {
    if (args.size() < 2)
        return CliUsage(QStringLiteral("owners"));
    CliEnvironment env;
    env.Session().ReadZmianaDanych();
    TFunGML& gml = env.Session().Reader();
    if (!CliGml::Open(gml, args.at(0)))
        return kCliFailed;
    TWlascList owners;
    for (const QString& parcelId : args.mid(1))
        gml.WczytajWlascicieli(owners, parcelId);
    for (const TWlasc& owner : owners)
        CliOut(CliGml::Line({owner.Id, owner.Nazwa, owner.Adres, owner.Typ}));
    return kCliOk;
}

const bool registered = CliRegistry::Add(
    {QStringLiteral("owners"), QStringLiteral("owners PLIK.gml ID_DZIAŁKI [ID_DZIAŁKI...]"), &Run});

} // namespace
