// kartolist-cli neighbours FILE.gml ID...: the parcels that border the given parcels taken as
// one set, from the file's boundaries, one a line: identifier, precinct, number, kind.
#include "cli/CliEnvironment.h"
#include "cli/CliGml.h"
#include "core/ParcelNeighbours.h"

#include <QHash>

#include <algorithm>

namespace {

QString KindName(ParcelNeighbours::Kind kind) {
    return kind == ParcelNeighbours::Kind::Edge ? QStringLiteral("krawędź")
                                                : QStringLiteral("narożnik");
}

// The positions of the given parcels in the file's list; false (with a message) when one is
// not in the file or has no boundary.
bool FindSet(const TDzialki& parcels, const std::vector<ParcelShape>& shapes,
             const ParcelNeighbours& neighbours, const QStringList& ids, std::vector<int>& set) {
    // The first parcel of an identifier is the one the program shows and uses.
    QHash<QString, int> positions;
    for (int k = int(parcels.size()) - 1; k >= 0; --k)
        positions[parcels[k].Id] = k;
    for (const QString& id : ids) {
        const auto found = positions.constFind(id.trimmed());
        if (found == positions.constEnd()) {
            CliErr(QStringLiteral("Nie znaleziono działki „%1” w pliku GML.").arg(id));
            return false;
        }
        if (!neighbours.HasShape(*found)) {
            const QString remark = shapes[std::size_t(*found)].remark;
            CliErr(QStringLiteral("Działka „%1” nie ma w pliku GML geometrii, z której można "
                                  "wyznaczyć sąsiednie.%2")
                       .arg(id, remark.isEmpty() ? QString() : u' ' + remark));
            return false;
        }
        set.push_back(*found);
    }
    return true;
}

int Run(const QStringList& args) {
    if (args.size() < 2)
        return CliUsage(QStringLiteral("neighbours"));
    CliEnvironment env;
    TFunGML& gml = env.Session().Reader();
    if (!CliGml::Open(gml, args.at(0)))
        return kCliFailed;
    TDzialki parcels;
    gml.WczytajDzialki(parcels);
    const std::vector<ParcelShape> shapes = gml.ReadParcelShapes();
    const ParcelNeighbours neighbours(shapes);
    std::vector<int> set;
    if (!FindSet(parcels, shapes, neighbours, args.mid(1), set))
        return kCliFailed;
    std::vector<ParcelNeighbours::Neighbour> found = neighbours.Of(set);
    std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
        return parcels[a.parcel].Id < parcels[b.parcel].Id;
    });
    for (const ParcelNeighbours::Neighbour& neighbour : found) {
        const TDzialka& parcel = parcels[neighbour.parcel];
        CliOut(CliGml::Line({parcel.Id, parcel.Obreb, parcel.Numer, KindName(neighbour.kind)}));
    }
    return kCliOk;
}

const bool registered = CliRegistry::Add({QStringLiteral("neighbours"),
                                          QStringLiteral("neighbours PLIK.gml ID_DZIAŁKI "
                                                         "[ID_DZIAŁKI...]"),
                                          &Run});

} // namespace
