/*
 * Reads the surface geometry of a parcel feature into polygons of closed rings and parses GML
 * coordinate lists. ShapeReader descends from each element under egb:geometria through multi and
 * composite surfaces, Surface patches and polygons down to their boundaries, where a LinearRing
 * gives its points directly and a Ring joins the line strings of its curve members. The coordinate
 * dimension passes down the tree, and a usable srsDimension on any element replaces it for that
 * subtree. A part that cannot be read is skipped, its reason is kept once, and the readable
 * polygons survive, with the reasons joined into the shape's remark.
 */
#include "gml/GmlGeometry.h"

#include "gml/GmlNode.h"

#include <QStringList>

#include <charconv>
#include <cmath>

namespace GmlGeometry {

namespace {

// Surface containers nested deeper than this give a remark instead of further recursion, which
// bounds the recursion on malformed input; the top-level element has depth 0.
constexpr int kMaxSurfaceDepth = 8;

// Matching on the part after the last colon makes "gml:Polygon" and "Polygon" alike, whatever
// prefix the file binds.
std::string_view LocalName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The node's srsDimension when it gives a usable one, otherwise the inherited dimension.
int DimensionOf(pugi::xml_node node, int inherited) {
    // Only a whole-text 2 or 3 counts: "3 " fails the end check and "4" fails the range, and both
    // keep the inherited dimension.
    std::string_view value;
    if (!GmlNode::Attribute(node, "srsDimension", value))
        return inherited;
    int dimension = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), dimension);
    return error == std::errc() && end == value.data() + value.size() && dimension >= 2 &&
                   dimension <= 3
               ? dimension
               : inherited;
}

class ShapeReader {
public:
    // Top-level elements start at dimension 2 unless they declare their own; non-element children
    // such as text are skipped.
    ParcelShape Read(pugi::xml_node geometry) {
        for (pugi::xml_node child = geometry.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                Surface(child, DimensionOf(child, 2), 0);
        if (!m_remarks.isEmpty())
            m_shape.remark = QStringLiteral("Nie odczytano części geometrii działki: %1.")
                                 .arg(m_remarks.join(QStringLiteral("; ")));
        // m_shape is moved out, so each reader serves one Read, which is how ReadFeature uses it.
        return std::move(m_shape);
    }

private:
    void Surface(pugi::xml_node node, int dimension, int depth) {
        const std::string_view name = LocalName(node);
        // The depth check comes before the name test, so even a polygon past the limit is reported
        // and not read.
        if (depth > kMaxSurfaceDepth) {
            Remark(QStringLiteral("zbyt głęboko zagnieżdżone powierzchnie"));
        } else if (name == "Polygon" || name == "PolygonPatch") {
            Polygon(node, dimension);
        } else if (name == "Surface") {
            for (pugi::xml_node patch : GmlNodeChildren(node, "patches"))
                if (patch.type() == pugi::node_element)
                    Surface(patch, DimensionOf(patch, dimension), depth + 1);
        } else if (name == "MultiSurface" || name == "CompositeSurface" || name == "MultiPolygon") {
            for (pugi::xml_node member = node.first_child(); member;
                 member = member.next_sibling()) {
                const std::string_view memberName = LocalName(member);
                // Children that are not member wrappers are passed over without a remark.
                if (memberName != "surfaceMember" && memberName != "surfaceMembers" &&
                    memberName != "polygonMember")
                    continue;
                for (pugi::xml_node surface = member.first_child(); surface;
                     surface = surface.next_sibling())
                    if (surface.type() == pugi::node_element)
                        Surface(surface, DimensionOf(surface, dimension), depth + 1);
            }
        } else {
            Remark(QStringLiteral("geometria „%1” nie jest powierzchnią")
                       .arg(GmlNode::ToQString(node.name())));
        }
    }

    // The element children of the named child (gml:patches holds the polygon patches).
    static pugi::xml_object_range<pugi::xml_node_iterator> GmlNodeChildren(pugi::xml_node node,
                                                                           std::string_view name) {
        // The first child with that local name wins; when there is none, the empty range of a null
        // node makes the caller's loop run zero times.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            if (LocalName(child) == name)
                return child.children();
        return pugi::xml_node().children();
    }

    void Polygon(pugi::xml_node node, int dimension) {
        MapPolygon polygon;
        // Seen and read are kept apart so that a missing exterior gets its own remark while a
        // broken one, already reported by BoundaryRing, gets no second one.
        bool exteriorSeen = false;
        bool exteriorRead = false;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            const std::string_view name = LocalName(child);
            const bool exterior = name == "exterior" || name == "outerBoundaryIs";
            if (!exterior && name != "interior" && name != "innerBoundaryIs")
                continue;
            exteriorSeen = exteriorSeen || exterior;
            MapRing ring;
            // A broken interior is dropped and the polygon is still kept.
            if (!BoundaryRing(child, DimensionOf(child, dimension), ring))
                continue;
            if (exterior) {
                // Only the first readable exterior is used; it goes to the front so that rings[0]
                // is the exterior even when interiors come first.
                if (exteriorRead)
                    continue;
                exteriorRead = true;
                polygon.rings.insert(polygon.rings.begin(), std::move(ring));
            } else {
                polygon.rings.push_back(std::move(ring));
            }
        }
        if (!exteriorRead) {
            // A broken exterior has its remark already.
            if (!exteriorSeen)
                Remark(QStringLiteral("wielokąt bez obwodu zewnętrznego"));
            return;
        }
        m_shape.polygons.push_back(std::move(polygon));
    }

    // The ring inside gml:exterior or gml:interior; false with a remark when it is broken.
    bool BoundaryRing(pugi::xml_node holder, int dimension, MapRing& ring) {
        // Only the first element child is read: both branches return after it.
        for (pugi::xml_node child = holder.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const std::string_view name = LocalName(child);
            const int own = DimensionOf(child, dimension);
            if (name == "LinearRing") {
                if (!Points(child, own, ring))
                    return false;
            } else if (name == "Ring") {
                if (!CurveRing(child, own, ring))
                    return false;
            } else {
                Remark(QStringLiteral("obwód „%1” nie jest pierścieniem")
                           .arg(GmlNode::ToQString(child.name())));
                return false;
            }
            // The ring is judged as a whole only after all its points are gathered.
            return Closed(ring);
        }
        Remark(QStringLiteral("pusty obwód wielokąta"));
        return false;
    }

    // gml:posList, or a gml:pos per point, appended to the ring.
    bool Points(pugi::xml_node line, int dimension, MapRing& ring) {
        for (pugi::xml_node child = line.first_child(); child; child = child.next_sibling()) {
            const std::string_view name = LocalName(child);
            if (name != "posList" && name != "pos")
                continue;
            std::string_view text;
            // A pos or posList that is not plain text reads as empty; an empty posList adds no
            // points, and the short ring is caught later by Closed.
            if (!GmlNode::TextOnly(child, text))
                text = {};
            MapRing part;
            if (!ReadCoordinates(text, DimensionOf(child, dimension), part) ||
                (name == "pos" && part.size() != 1)) {
                Remark(QStringLiteral("błędna lista współrzędnych w „%1”")
                           .arg(GmlNode::ToQString(child.name())));
                return false;
            }
            // Line strings of a ring share their joints.
            if (!ring.empty() && !part.empty() && ring.back() == part.front())
                ring.pop_back();
            ring.insert(ring.end(), part.begin(), part.end());
        }
        return true;
    }

    // gml:Ring: curve members of line strings or curves of line-string segments, in order.
    bool CurveRing(pugi::xml_node node, int dimension, MapRing& ring) {
        for (pugi::xml_node member = node.first_child(); member; member = member.next_sibling()) {
            if (LocalName(member) != "curveMember")
                continue;
            for (pugi::xml_node curve = member.first_child(); curve; curve = curve.next_sibling()) {
                const std::string_view name = LocalName(curve);
                const int own = DimensionOf(curve, dimension);
                // A LinearRing inside a curve member is read like a line string; its points are
                // simply appended.
                if (name == "LineString" || name == "LinearRing") {
                    if (!Points(curve, own, ring))
                        return false;
                } else if (name == "Curve") {
                    for (pugi::xml_node segment : GmlNodeChildren(curve, "segments"))
                        if (LocalName(segment) == "LineStringSegment" &&
                            !Points(segment, DimensionOf(segment, own), ring))
                            return false;
                } else if (curve.type() == pugi::node_element) {
                    Remark(QStringLiteral("odcinek obwodu „%1” nie jest linią łamaną")
                               .arg(GmlNode::ToQString(curve.name())));
                    return false;
                }
            }
        }
        return true;
    }

    bool Closed(const MapRing& ring) {
        // A triangle needs four points because the first is repeated at the end; three points or
        // an unequal end fail.
        if (ring.size() < 4 || ring.front() != ring.back()) {
            Remark(QStringLiteral("obwód niezamknięty lub o mniej niż trzech punktach"));
            return false;
        }
        return true;
    }

    void Remark(const QString& remark) {
        // Each distinct reason is listed once, however many parts share it.
        if (!m_remarks.contains(remark))
            m_remarks.append(remark);
    }

    ParcelShape m_shape;
    QStringList m_remarks;
};

} // namespace

// A feature without egb:geometria gives an empty shape with no remark.
ParcelShape ReadFeature(pugi::xml_node feature) {
    const pugi::xml_node geometry = GmlNode::Child(feature, "egb:geometria");
    return geometry ? ShapeReader().Read(geometry) : ParcelShape();
}

// Values are whitespace-separated and each must parse to its very end, so "1,5" fails; every
// dimension values make one point, and a third value is read but left out of the point. With
// dimension 2, "100 200 300 400" gives the points {200, 100} and {400, 300}.
bool ReadCoordinates(std::string_view text, int dimension, MapRing& ring) {
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    double values[3] = {};
    int count = 0;
    // Points gather here first, so a failing list leaves the caller's ring untouched.
    MapRing read;
    for (;;) {
        while (at < end && IsSpace(*at))
            ++at;
        if (at == end)
            break;
        const auto [next, error] = std::from_chars(at, end, values[count]);
        // from_chars accepts "inf" and "nan", so the finiteness test is what keeps them out.
        if (error != std::errc() || (next < end && !IsSpace(*next)) ||
            !std::isfinite(values[count]))
            return false;
        at = next;
        if (++count == dimension) {
            // Northing first in the Polish grids.
            read.push_back({values[1], values[0]});
            count = 0;
        }
    }
    // A trailing incomplete tuple, such as five values at dimension 2, rejects the whole list.
    if (count != 0)
        return false;
    ring.insert(ring.end(), read.begin(), read.end());
    return true;
}

} // namespace GmlGeometry
