// kartolist-cli parcels FILE.gml: the parcels of a GML file, one line each.
#include "cli/CliEnvironment.h"
#include "cli/CliGml.h"

namespace {

int Run(const QStringList& args) {
    if (args.size() != 1)
        return CliUsage(QStringLiteral("parcels"));
    CliEnvironment env;
    TFunGML& gml = env.Session().Reader();
    if (!CliGml::Open(gml, args.at(0)))
        return kCliFailed;
    TDzialki parcels;
    gml.WczytajDzialki(parcels);
    for (const TDzialka& parcel : parcels)
        CliOut(CliGml::Line({parcel.Id, parcel.Obreb, parcel.Numer, parcel.NrKW}));
    return kCliOk;
}

const bool registered =
    CliRegistry::Add({QStringLiteral("parcels"), QStringLiteral("parcels PLIK.gml"), &Run});

} // namespace
