// kartolist-cli check FILE.gml ID...: whether each parcel resolves (empty verdict) or why not.
#include "cli/CliEnvironment.h"
#include "cli/CliGml.h"

namespace {

int Run(const QStringList& args) {
    if (args.size() < 2)
        return CliUsage(QStringLiteral("check"));
    CliEnvironment env;
    TFunGML& gml = env.Session().Reader();
    if (!CliGml::Open(gml, args.at(0)))
        return kCliFailed;
    for (const QString& parcelId : args.mid(1))
        CliOut(CliGml::Line({parcelId, gml.TestujDzialke(parcelId)}));
    return kCliOk;
}

const bool registered = CliRegistry::Add(
    {QStringLiteral("check"), QStringLiteral("check PLIK.gml ID_DZIAŁKI [ID_DZIAŁKI...]"), &Run});

} // namespace
