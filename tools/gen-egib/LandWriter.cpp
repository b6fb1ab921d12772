/*
 * Writes the land and map features of the model, along with the change records, one loop over
 * model records per feature type. Each parcel outline comes from a grid: the parcel occupies one
 * cell of its precinct. Its corners and side points are drawn from random streams keyed only by
 * grid position, so two parcels sharing a side compute the same points without storing them. The
 * constructor numbers every boundary point in advance from the ring sizes, which lets a parcel
 * refer to its points before BoundaryPoints writes them. The label serial advances in whatever
 * order the label-writing functions are called.
 */
#include "LandWriter.h"

#include "PolishData.h"

#include <algorithm>

namespace {

// Sizes in hundredths of a metre: columns step the second coordinate by the width, and rows step
// the first by the height.
constexpr long long kCellWidth = 4000;  // 40 m in hundredths
constexpr long long kCellHeight = 6000; // 60 m
// Only sizes the precinct square: 40 widths of 4000 give a 1600 m side.
constexpr int kCellsPerRow = 40;
// Parcels draw from the first four entries and contours from all ten, so the repeated R weights
// both draws.
constexpr const char* kLandUse[] = {"R", "R", "R", "Ł", "Ps", "B", "Br", "dr", "Ls", "W"};
constexpr const char* kSoilClasses[] = {"IIIa", "IIIb", "IVa", "IVb", "V", "VI"};

} // namespace

LandWriter::LandWriter(XmlOut& out, const FeatureIds& ids, const EgibModel& model,
                       std::uint64_t seed, bool withMap)
    : FeatureWriter(out, ids, model, seed), m_withMap(withMap) {
    // Running total of ring sizes: rings of 6 and 5 points give starts 0 and 6, so parcel 1's
    // points are 6..10. RingSize must count what ParcelRing builds, or Parcel's references and
    // BoundaryPoints' indices would disagree.
    std::int64_t next = 0;
    m_firstPoint.reserve(model.parcels.size());
    for (int i = 0; i < int(model.parcels.size()); ++i) {
        m_firstPoint.push_back(next);
        next += RingSize(i);
    }
}

// Era for features written the same way throughout a file: Mixed and Y2015 both map to Y2015.
Era LandWriter::BaseEra() const {
    switch (m_model.form) {
    case GenForm::Y2021:
        return Era::Y2021;
    case GenForm::Y2024:
        return Era::Y2024;
    default:
        return Era::Y2015;
    }
}

LandWriter::Point LandWriter::CellOrigin(const ParcelRec& parcel) const {
    return NodeBase(parcel.precinct, parcel.cellX, parcel.cellY);
}

// Built from the unjittered origin, so the centre lies exactly 3000 along the first coordinate and
// 2000 along the second.
LandWriter::Point LandWriter::CellCentre(const ParcelRec& parcel) const {
    const Point origin = CellOrigin(parcel);
    return {origin.first + kCellHeight / 2, origin.second + kCellWidth / 2};
}

// Stays distinct for columns below 128 and rows below 65536. The doubling frees the low bit, so an
// edge key plus 1 for north never meets the next node's key.
std::int64_t LandWriter::GridKey(int precinct, int column, int row) {
    return ((std::int64_t(precinct) * 65536 + row) * 128 + column) * 2;
}

LandWriter::Point LandWriter::NodeBase(int precinct, int column, int row) const {
    // Eight precincts per band, 3000 m apart. Example: precinct 9, column 2, row 3 gives 579300000
    // + 18000 and 746300000 + 8000.
    const long long precinctX = 579000000LL + (precinct % 8) * 300000LL;
    const long long precinctY = 746000000LL + (precinct / 8) * 300000LL;
    return {precinctX + row * kCellHeight, precinctY + column * kCellWidth};
}

// A corner of the grid, moved a little as surveyed points are.
LandWriter::Point LandWriter::GridNode(int precinct, int column, int row) const {
    // Offset 2^41 keeps node jitter apart from the parcel stream at 2^40 and the edge streams at
    // 2^42 and 2^43. The jitter depends only on the node, so every parcel meeting at this corner
    // gets the same point, moved at most 0.6 m per coordinate.
    GenRandom random = RandomFor(FeatureKind::Parcel, (1LL << 41) + GridKey(precinct, column, row));
    const Point base = NodeBase(precinct, column, row);
    return {base.first + random.Between(-60, 60), base.second + random.Between(-60, 60)};
}

int LandWriter::EdgeInnerPoints(const GridEdge& edge) const {
    // An edge is named by its start node and its direction: north runs from row to row+1,
    // otherwise east from column to column+1. Both parcels beside it therefore draw the same 0 to
    // 2 inner points.
    GenRandom random =
        RandomFor(FeatureKind::Parcel, (1LL << 42) + GridKey(edge.precinct, edge.column, edge.row) +
                                           (edge.north ? 1 : 0));
    return random.Below(3);
}

void LandWriter::AppendEdge(const GridEdge& edge, bool reversed, std::vector<Point>& ring) const {
    const int inner = EdgeInnerPoints(edge);
    // Inner points sit on the line between the unjittered end nodes, at k/(inner+1) of its length;
    // a north edge with two of them gets offsets 2000 and 4000.
    const Point from = NodeBase(edge.precinct, edge.column, edge.row);
    const Point to = edge.north ? NodeBase(edge.precinct, edge.column, edge.row + 1)
                                : NodeBase(edge.precinct, edge.column + 1, edge.row);
    // Seeded by the edge key alone, so a neighbour walking the same edge gets identical points.
    GenRandom random =
        RandomFor(FeatureKind::Parcel, (1LL << 43) + GridKey(edge.precinct, edge.column, edge.row) +
                                           (edge.north ? 1 : 0));
    std::vector<Point> points;
    for (int k = 1; k <= inner; ++k)
        points.emplace_back(
            from.first + (to.first - from.first) * k / (inner + 1) + random.Between(-60, 60),
            from.second + (to.second - from.second) * k / (inner + 1) + random.Between(-60, 60));
    // A parcel walking the edge against its stored direction takes the points in reverse.
    if (reversed)
        std::reverse(points.begin(), points.end());
    ring.insert(ring.end(), points.begin(), points.end());
}

// The parcel's outline: its grid cell walked round (north along its west side, east along its
// north side, back south and west), corners and side points shared with its neighbours.
std::vector<LandWriter::Point> LandWriter::ParcelRing(int index) const {
    const ParcelRec& parcel = m_model.parcels[std::size_t(index)];
    const int p = parcel.precinct;
    const int c = parcel.cellX;
    const int r = parcel.cellY;
    std::vector<Point> ring;
    // Each corner is followed by the side leaving it. The third and fourth sides are stored in the
    // direction the neighbouring cells walk them, so they are appended reversed.
    ring.push_back(GridNode(p, c, r));
    AppendEdge({p, c, r, true}, false, ring);
    ring.push_back(GridNode(p, c, r + 1));
    AppendEdge({p, c, r + 1, false}, false, ring);
    ring.push_back(GridNode(p, c + 1, r + 1));
    AppendEdge({p, c + 1, r, true}, true, ring);
    ring.push_back(GridNode(p, c + 1, r));
    AppendEdge({p, c, r, false}, true, ring);
    return ring;
}

// Counts the corners and the inner points of the four edges ParcelRing walks, without building the
// ring.
int LandWriter::RingSize(int index) const {
    const ParcelRec& parcel = m_model.parcels[std::size_t(index)];
    const int p = parcel.precinct;
    const int c = parcel.cellX;
    const int r = parcel.cellY;
    return 4 + EdgeInnerPoints({p, c, r, true}) + EdgeInnerPoints({p, c, r + 1, false}) +
           EdgeInnerPoints({p, c + 1, r, true}) + EdgeInnerPoints({p, c, r, false});
}

void LandWriter::Parcels() {
    for (int i = 0; i < int(m_model.parcels.size()); ++i) {
        Parcel(i);
        const ParcelRec& parcel = m_model.parcels[std::size_t(i)];
        // Each label follows its parcel, and is written only when map features are wanted.
        if (m_withMap)
            Label(FeatureKind::Parcel, i, parcel.number, CellCentre(parcel), parcel.era, "EGDE");
    }
}

void LandWriter::ParcelKw(const ParcelRec& parcel) {
    // Without a land-register number, Y2015 writes a nil element with reason unknown, while later
    // eras leave it out.
    if (parcel.kw.empty()) {
        if (parcel.era == Era::Y2015)
            m_out.Nil("egb:numerKW", "unknown");
        return;
    }
    m_out.Element(parcel.electronicKw ? "egb:numerElektronicznejKW" : "egb:numerKW", parcel.kw);
}

void LandWriter::Parcel(int index) {
    const ParcelRec& parcel = m_model.parcels[std::size_t(index)];
    const Era era = parcel.era;
    // Offset 2^40 separates this stream from the one Begin draws for the same parcel index.
    GenRandom random = RandomFor(FeatureKind::Parcel, index + (1LL << 40));
    Begin("egb:EGB_DzialkaEwidencyjna", FeatureKind::Parcel, index, era);
    m_out.Element("egb:idDzialki", m_model.ParcelId(index));
    // Area in hundredths of a hectare: a 40 m by 60 m cell is 2400 m², that is 24, moved by up to
    // 4, giving 20..28.
    const long long area = kCellWidth * kCellHeight / 1000000 + random.Between(-4, 4);
    // Y2015 puts the area before the geometry and the precinct reference here. Later eras put the
    // area after the land-register number and the precinct reference last.
    if (era == Era::Y2015) {
        m_out.Raw("<egb:powierzchniaEwidencyjna uom=\"ha\">").Hundredths(area);
        m_out.Raw("</egb:powierzchniaEwidencyjna>").Newline();
    }
    m_out.Open("egb:geometria");
    Polygon(ParcelRing(index));
    m_out.Close("egb:geometria");
    if (era == Era::Y2015) {
        m_out.Nil("egb:waznoscOd", "unknown").Nil("egb:waznoscDo", "inapplicable");
        ParcelKw(parcel);
        m_out.Element("egb:informacjaODokladnReprezentacjiPola", 1);
        Ref("egb:lokalizacjaDzialki2", FeatureKind::Precinct, parcel.precinct, era);
    } else {
        ParcelKw(parcel);
        m_out.Raw("<egb:poleEwidencyjne uom=\"ha\">").Hundredths(area);
        m_out.Raw("</egb:poleEwidencyjne>").Newline();
        m_out.Element("egb:dokladnoscReprezentacjiPola", 1);
    }
    m_out.Open("egb:klasouzytek").Open("egb:EGB_Klasouzytek");
    // OFU uses only the first four land uses, three of them R.
    m_out.Element("egb:OFU", kLandUse[random.Below(4)]).Element("egb:OZU", "R");
    m_out.Element("egb:OZK", kSoilClasses[random.Below(6)]);
    m_out.Raw("<egb:powierzchnia uom=\"ha\">").Hundredths(area).Raw("</egb:powierzchnia>");
    m_out.Newline().Close("egb:EGB_Klasouzytek").Close("egb:klasouzytek");
    Ref("egb:JRG2", FeatureKind::RegistrationUnit, parcel.registrationUnit, era);
    // Refers to the first parcel.vertices points of this parcel's ring, numbered from the
    // constructor's running total, and only when boundary points are written.
    for (int k = 0; k < parcel.vertices && m_withMap; ++k)
        Ref("egb:punktGranicyDzialki", FeatureKind::BoundaryPoint,
            m_firstPoint[std::size_t(index)] + k, era);
    if (era != Era::Y2015)
        Ref("egb:lokalizacjaDzialki", FeatureKind::Precinct, parcel.precinct, era);
    End("egb:EGB_DzialkaEwidencyjna");
}

// Map labels follow the feature they label, as the exporters write them.
void LandWriter::Label(FeatureKind targetKind, std::int64_t target, std::string_view text, Point at,
                       Era era, std::string_view code) {
    if (era == Era::Y2015) {
        // Y2015 labels take a plain id counted from 900001 and name their target by its versioned
        // identifier, not through Ref.
        const std::string serial = std::to_string(900000 + ++m_labelSerial);
        BeginPlain("bt:KR_ObiektKarto", "KR_ObiektKarto." + serial);
        m_out.Raw("<gml:identifier codeSpace=\"http://iip.gov.pl\">").Raw(serial);
        m_out.Raw("</gml:identifier>").Newline();
        m_out.Element("bt:mianownikSkali", 500).Element("bt:kodKarto", code);
        m_out.Raw("<bt:geometriaKarto/>").Newline();
        m_out.Open("bt:etykieta").Open("bt:KR_Etykieta").Element("bt:tekst", text);
        m_out.Open("bt:odnosnik");
        PointGeometry(at);
        m_out.Close("bt:odnosnik");
        m_out.Element("bt:justyfikacja", 5).Close("bt:KR_Etykieta").Close("bt:etykieta");
        m_out.Open("bt:obiektPrzedstawiany").Open("bt:BT_ReferencjaDoObiektu");
        m_out.Element("bt:idIIP", m_ids.Identifier(targetKind, target));
        m_out.Close("bt:BT_ReferencjaDoObiektu").Close("bt:obiektPrzedstawiany");
        End("bt:KR_ObiektKarto");
        return;
    }
    // Later eras take a Label-kind id from the same serial and refer to the target through Ref, so
    // the spelling follows the era.
    BeginPlain("egb:PrezentacjaGraficzna", m_ids.GmlId(FeatureKind::Label, ++m_labelSerial));
    m_out.Element("egb:kodObiektu", code).Open("egb:etykieta").Open("egb:Etykieta");
    m_out.Open("egb:geometria");
    PointGeometry(at);
    m_out.Close("egb:geometria");
    m_out.Element("egb:justyfikacja", 7).Element("egb:tekst", text);
    m_out.Close("egb:Etykieta").Close("egb:etykieta");
    Ref("egb:obiektPrzedstawiany", targetKind, target, era);
    End("egb:PrezentacjaGraficzna");
}

void LandWriter::PrecinctsAndUnit() {
    for (int p = 0; p < int(m_model.precincts.size()); ++p)
        Precinct(p);
    const Era era = BaseEra();
    const PolishData::Town& town = PolishData::TownAt(m_model.unitTown);
    // The file's single unit has index 0, the index every precinct refers to.
    Begin("egb:EGB_JednostkaEwidencyjna", FeatureKind::Unit, 0, era);
    m_out.Element("egb:idJednostkiEwid", m_model.unitCode);
    m_out.Element("egb:nazwaWlasna", town.commune);
    End("egb:EGB_JednostkaEwidencyjna");
}

void LandWriter::Precinct(int index) {
    const PrecinctRec& precinct = m_model.precincts[std::size_t(index)];
    const Era era = BaseEra();
    Begin("egb:EGB_ObrebEwidencyjny", FeatureKind::Precinct, index, era);
    // Same origin as NodeBase(index, 0, 0), a square 1600 m on each side, wrapped in a
    // MultiSurface.
    const long long x = 579000000LL + (index % 8) * 300000LL;
    const long long y = 746000000LL + (index / 8) * 300000LL;
    const long long size = kCellsPerRow * kCellWidth;
    m_out.Open("egb:geometria");
    Polygon({{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}, "gml:MultiSurface");
    m_out.Close("egb:geometria");
    m_out.Element("egb:idObrebu", precinct.id);
    m_out.Element("egb:nazwaWlasna", precinct.name);
    Ref("egb:lokalizacjaObrebu", FeatureKind::Unit, 0, era);
    End("egb:EGB_ObrebEwidencyjny");
}

void LandWriter::Buildings() {
    // Building indices run on across parcels and also serve as the labels' targets.
    std::int64_t index = 0;
    for (int i = 0; i < int(m_model.parcels.size()); ++i) {
        const ParcelRec& parcel = m_model.parcels[std::size_t(i)];
        for (int b = 0; b < parcel.buildings; ++b) {
            Building(i, b + 1, index);
            const Point centre = CellCentre(parcel);
            // Steps 9 m per building along the first coordinate, as Building does, so label b
            // lands on the edge of building number b+1.
            Label(FeatureKind::Building, index, "mj", {centre.first + b * 900, centre.second},
                  parcel.era, "BUBD");
            ++index;
        }
    }
}

void LandWriter::Building(int parcelIndex, int number, std::int64_t index) {
    const ParcelRec& parcel = m_model.parcels[std::size_t(parcelIndex)];
    const Era era = parcel.era;
    GenRandom random = RandomFor(FeatureKind::Building, index);
    Begin("egb:EGB_Budynek", FeatureKind::Building, index, era);
    // The first building on a parcel gets the parcel id followed by .1_BUD.
    m_out.Element("egb:idBudynku",
                  m_model.ParcelId(parcelIndex) + '.' + std::to_string(number) + "_BUD");
    const Point centre = CellCentre(parcel);
    // Buildings step 9 m along the first coordinate from the cell centre and start 5 m before it
    // along the second.
    const long long x = centre.first + (number - 1) * 900;
    const long long y = centre.second - 500;
    const long long width = random.Between(600, 1400);
    const long long depth = random.Between(600, 1100);
    m_out.Open("egb:geometria");
    Polygon({{x, y}, {x + depth, y}, {x + depth, y + width}, {x, y + width}}, "gml:MultiSurface");
    m_out.Close("egb:geometria");
    m_out.Element("egb:rodzajWgKST", random.Percent(60) ? 110 : 109);
    m_out.Element("egb:liczbaKondygnacjiNadziemnych", random.Between(1, 3));
    m_out.Element("egb:liczbaKondygnacjiPodziemnych", random.Below(2));
    // Hundredths squared to m², truncated: 1000 by 800 gives 800000 / 10000 = 80.
    m_out.Raw("<egb:powZabudowy uom=\"m2\">").Int(width * depth / 10000).Raw("</egb:powZabudowy>");
    m_out.Newline();
    m_out.Element("egb:rokZakonczeniaBudowy", random.Between(1925, 2023));
    Ref(era == Era::Y2015 ? "egb:dzialkaZabudowanaBudynkiem" : "egb:dzialkaZabudowana",
        FeatureKind::Parcel, parcelIndex, era);
    End("egb:EGB_Budynek");
}

void LandWriter::Contours() {
    const Era era = BaseEra();
    for (int i = 0; i < int(m_model.parcels.size()); ++i) {
        const ParcelRec& parcel = m_model.parcels[std::size_t(i)];
        // One stream per parcel feeds both contours: OFU takes the first draw, and the soil class
        // the second.
        GenRandom random = RandomFor(FeatureKind::LandUseContour, i);
        const std::string& precinctId = m_model.precincts[std::size_t(parcel.precinct)].id;
        Begin("egb:EGB_KonturUzytkuGruntowego", FeatureKind::LandUseContour, i, era);
        m_out.Open("egb:geometria");
        Polygon(ParcelRing(i));
        m_out.Close("egb:geometria");
        // Contour numbers count parcels across the whole file, not within the precinct whose id
        // prefixes them.
        m_out.Element("egb:idUzytku", precinctId + ".UG." + std::to_string(i + 1));
        m_out.Element("egb:OFU", kLandUse[random.Below(10)]);
        Ref("egb:lokalizacjaUzytku", FeatureKind::Precinct, parcel.precinct, era);
        End("egb:EGB_KonturUzytkuGruntowego");
        // Soil contours exist only on even parcels, numbered i/2+1 so they run 1, 2, 3 without
        // gaps.
        if (i % 2 != 0)
            continue;
        Begin("egb:EGB_KonturKlasyfikacyjny", FeatureKind::SoilContour, i, era);
        m_out.Open("egb:geometria");
        Polygon(ParcelRing(i));
        m_out.Close("egb:geometria");
        m_out.Element("egb:idKonturu", precinctId + ".KL." + std::to_string(i / 2 + 1));
        m_out.Element("egb:OZU", "R").Element("egb:OZK", kSoilClasses[random.Below(6)]);
        Ref("egb:lokalizacjaKonturu", FeatureKind::Precinct, parcel.precinct, era);
        End("egb:EGB_KonturKlasyfikacyjny");
    }
}

void LandWriter::BoundaryPoints() {
    const Era era = BaseEra();
    for (int i = 0; i < int(m_model.parcels.size()); ++i) {
        // Rebuilds the same ring the parcel geometry used and indexes it from m_firstPoint to
        // match Parcel's references. A corner shared by two parcels is written once for each.
        const std::vector<Point> ring = ParcelRing(i);
        const std::string& precinctId =
            m_model.precincts[std::size_t(m_model.parcels[std::size_t(i)].precinct)].id;
        for (int k = 0; k < int(ring.size()); ++k) {
            const std::int64_t index = m_firstPoint[std::size_t(i)] + k;
            GenRandom random = RandomFor(FeatureKind::BoundaryPoint, index);
            Begin("egb:EGB_PunktGraniczny", FeatureKind::BoundaryPoint, index, era);
            m_out.Open("egb:geometria");
            PointGeometry(ring[std::size_t(k)]);
            m_out.Close("egb:geometria");
            // The id uses the file-wide index plus one, prefixed by the parcel's precinct id.
            m_out.Element("egb:idPunktu", precinctId + '.' + std::to_string(index + 1));
            m_out.Element("egb:sposobPozyskania", random.Between(1, 5));
            m_out.Element("egb:spelnienieWarunkowDokl", random.Between(1, 2));
            m_out.Element("egb:rodzajStabilizacji", random.Between(1, 6));
            End("egb:EGB_PunktGraniczny");
        }
    }
}

void LandWriter::Changes() {
    // Same count Begin uses when choosing a change to refer to, so every referenced change is
    // written here.
    const int changes = std::max(1, int(m_model.parcels.size()) / 3);
    for (int i = 0; i < changes; ++i) {
        GenRandom random = RandomFor(FeatureKind::Change, i);
        const std::string version = m_ids.Version(FeatureKind::Change, i);
        BeginPlain("egb:EGB_Zmiana", m_ids.GmlId(FeatureKind::Change, i));
        // A random number 6000..6899, the version's year and a 1-based serial, such as
        // KEW.6123.2004.1.
        m_out.Element("egb:nrZmiany", "KEW." + std::to_string(6000 + random.Below(900)) + '.' +
                                          version.substr(0, 4) + '.' + std::to_string(i + 1));
        // Notification takes the date part of the version, while acceptance keeps the full
        // timestamp.
        m_out.Element("egb:dataPrzyjeciaZgloszeniaZmiany", version.substr(0, 10));
        m_out.Element("egb:dataAkceptacjiZmiany", version);
        m_out.Element("egb:opisZmiany",
                      "Aktualizacja danych ewidencyjnych; wpis zmiany właściciela");
        End("egb:EGB_Zmiana");
    }
}

// Fences of the topographic database, each with its map label, as both sample exporters put
// them before the cadastral features.
void LandWriter::Topographic() {
    const Era era = BaseEra();
    // The era chooses the whole spelling: bdz: elements for Y2015, ot: otherwise.
    const bool old = era == Era::Y2015;
    const std::string_view element = old ? "bdz:BDZ_BudowlaZiemna" : "ot:OT_Ogrodzenia";
    const std::string_view prefix = old ? "bdz:" : "ot:";
    // One fence per pair of parcels, on the even ones; with an odd count the last parcel gets
    // none.
    for (int i = 0; i < int(m_model.parcels.size()) / 2; ++i) {
        const ParcelRec& parcel = m_model.parcels[std::size_t(i * 2)];
        GenRandom random = RandomFor(FeatureKind::Topographic, i);
        const Point corner = CellOrigin(parcel);
        BeginPlain(element, m_ids.GmlId(FeatureKind::Topographic, i));
        m_out.Raw("<")
            .Raw(prefix)
            .Raw("startObiekt>")
            .Raw(m_ids.Version(FeatureKind::Topographic, i));
        m_out.Raw("</").Raw(prefix).Raw("startObiekt>").Newline();
        m_out.Raw("<").Raw(prefix).Raw("geometria>").Newline();
        // Negative serials keep these ids apart from those of the positive counter Polygon and
        // PointGeometry use.
        m_out.Raw("<gml:LineString gml:id=\"").Raw(GeometryId(-1 - i));
        m_out.Raw("\" srsName=\"urn:ogc:def:crs:EPSG::2178\">").Newline().Raw("<gml:posList>");
        // A two-point line from the cell origin, one cell height along the first coordinate, its
        // end moved up to 0.4 m along the second.
        m_out.Hundredths(corner.first).Raw(" ").Hundredths(corner.second).Raw(" ");
        m_out.Hundredths(corner.first + kCellHeight).Raw(" ");
        m_out.Hundredths(corner.second + random.Between(-40, 40)).Raw("</gml:posList>").Newline();
        m_out.Close("gml:LineString").Raw("</").Raw(prefix).Raw("geometria>").Newline();
        m_out.Raw("<").Raw(prefix).Raw("rodzajOgrodzenia>").Raw(random.Percent(50) ? "m" : "s");
        m_out.Raw("</").Raw(prefix).Raw("rodzajOgrodzenia>").Newline();
        End(element);
        // The label refers to the fence just written, by the same Topographic index.
        Label(FeatureKind::Topographic, i, "ogr.", corner, era, "OTOG");
    }
}
