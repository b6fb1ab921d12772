/*
 * Builds an engine geometry for each parcel shape once, in its own reentrant context, and indexes
 * in an STR tree those that could be built; the public class only forwards to this Engine. Of
 * joins the set into a collection of copies, widens it by the tolerance into a zone and prepares
 * it for exact distance tests. It gathers candidates by querying the tree around each member,
 * drops duplicates and members, keeps those within the tolerance and classes each by the length of
 * its boundary inside the zone. The Engine's destructor frees the tree, then every geometry, then
 * the context.
 */
#include "core/ParcelNeighbours.h"

#include <geos_c.h>

#include <algorithm>
#include <unordered_set>

namespace {

// Holds one geometry of a context and destroys it with the context's own call.
class Geometry {
public:
    // Takes ownership of the geometry, which may be null; it is destroyed through the same context
    // that made it.
    Geometry(GEOSContextHandle_t context, GEOSGeometry* geometry)
        : m_context(context), m_geometry(geometry) {}
    ~Geometry() {
        if (m_geometry)
            GEOSGeom_destroy_r(m_context, m_geometry);
    }
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;
    // The source is left null, so only one of the two objects destroys the geometry.
    Geometry(Geometry&& other) noexcept
        : m_context(other.m_context), m_geometry(std::exchange(other.m_geometry, nullptr)) {}

    GEOSGeometry* get() const { return m_geometry; }
    // Hands ownership back to the caller; the destructor then has nothing to free.
    GEOSGeometry* release() { return std::exchange(m_geometry, nullptr); }
    explicit operator bool() const { return m_geometry != nullptr; }

private:
    GEOSContextHandle_t m_context;
    GEOSGeometry* m_geometry;
};

} // namespace

class ParcelNeighbours::Engine {
public:
    // m_positions is sized before any insertion and never resized afterwards, so the addresses
    // given to the tree as items stay valid for the Engine's lifetime.
    explicit Engine(const std::vector<ParcelShape>& shapes) : m_context(GEOS_init_r()) {
        m_positions.resize(shapes.size());
        m_geometries.reserve(shapes.size());
        m_tree = GEOSSTRtree_create_r(m_context, 10);
        for (std::size_t k = 0; k < shapes.size(); ++k) {
            m_positions[k] = int(k);
            m_geometries.push_back(MakeParcel(shapes[k]));
            // A shape that could not be built keeps a null slot, so position k still matches shape
            // k, but it is never put into the tree and so is never a candidate.
            if (m_geometries.back())
                GEOSSTRtree_insert_r(m_context, m_tree, m_geometries.back(), &m_positions[k]);
        }
    }

    // The tree goes first because its items refer to the geometries, and the context last because
    // every destroy call needs it.
    ~Engine() {
        GEOSSTRtree_destroy_r(m_context, m_tree);
        for (GEOSGeometry* geometry : m_geometries)
            if (geometry)
                GEOSGeom_destroy_r(m_context, geometry);
        GEOS_finish_r(m_context);
    }

    bool HasShape(int parcel) const {
        return parcel >= 0 && std::size_t(parcel) < m_geometries.size() &&
               m_geometries[std::size_t(parcel)];
    }

    std::vector<Neighbour> Of(const std::vector<int>& set, double tolerance) const {
        // Duplicate positions in the set collapse here, so each member is queried and copied once.
        const std::unordered_set<int> members(set.begin(), set.end());
        Geometry setGeometry = Collection(members);
        // An empty set, or one whose members all lack shapes, has no neighbours.
        if (!setGeometry)
            return {};
        // Within the tolerance of the set: its boundary there is what the parcels share.
        Geometry zone(m_context, GEOSBuffer_r(m_context, setGeometry.get(), tolerance, 8));
        // The prepared geometry is a raw pointer, not held by Geometry, so every return after this
        // point must destroy it by hand.
        const GEOSPreparedGeometry* prepared = GEOSPrepare_r(m_context, setGeometry.get());
        if (!zone || !prepared) {
            if (prepared)
                GEOSPreparedGeom_destroy_r(m_context, prepared);
            return {};
        }
        // Asked member by member: the box of a set spread over the file would hold every parcel.
        std::vector<int> candidates;
        for (const int member : members)
            QueryAround(member, tolerance, candidates);
        // A parcel near two members is found once per member; sorting and unique leave one copy,
        // in ascending position.
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        std::vector<Neighbour> neighbours;
        for (const int candidate : candidates) {
            if (members.count(candidate))
                continue;
            // Candidates come only from the tree, which holds only built geometries, so this
            // pointer is never null.
            const GEOSGeometry* parcel = m_geometries[std::size_t(candidate)];
            // The call returns 1 for true; 0 and the engine's error value both skip the candidate.
            if (GEOSPreparedDistanceWithin_r(m_context, prepared, parcel, tolerance) != 1)
                continue;
            neighbours.push_back({candidate, KindOf(parcel, zone.get(), tolerance)});
        }
        GEOSPreparedGeom_destroy_r(m_context, prepared);
        return neighbours;
    }

private:
    // Appends the parcels whose boxes meet the member's box widened by the tolerance.
    void QueryAround(int member, double tolerance, std::vector<int>& found) const {
        if (!HasShape(member))
            return;
        // An empty geometry has no extent, and a failed extent call skips the member.
        double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        if (GEOSGeom_getExtent_r(m_context, m_geometries[std::size_t(member)], &xMin, &yMin, &xMax,
                                 &yMax) != 1)
            return;
        Geometry box(m_context,
                     GEOSGeom_createRectangle_r(m_context, xMin - tolerance, yMin - tolerance,
                                                xMax + tolerance, yMax + tolerance));
        if (!box)
            return;
        // The callback captures nothing, so it converts to the plain function pointer the engine
        // expects; each item is the address of a slot in m_positions.
        GEOSSTRtree_query_r(
            m_context, m_tree, box.get(),
            [](void* item, void* into) {
                static_cast<std::vector<int>*>(into)->push_back(*static_cast<int*>(item));
            },
            &found);
    }

    // With the default tolerance of 0.01 and kEdgeTolerances of 5 the threshold is 0.05: a shared
    // boundary of 0.3 gives Edge, one of 0.02 gives Corner; any failed step also gives Corner.
    Kind KindOf(const GEOSGeometry* parcel, const GEOSGeometry* zone, double tolerance) const {
        Geometry boundary(m_context, GEOSBoundary_r(m_context, parcel));
        if (!boundary)
            return Kind::Corner;
        Geometry shared(m_context, GEOSIntersection_r(m_context, boundary.get(), zone));
        double length = 0;
        if (!shared || GEOSLength_r(m_context, shared.get(), &length) != 1)
            return Kind::Corner;
        return length > ParcelNeighbours::kEdgeTolerances * tolerance ? Kind::Edge : Kind::Corner;
    }

    // The set's parcels as one collection of copies.
    Geometry Collection(const std::unordered_set<int>& members) const {
        std::vector<GEOSGeometry*> parts;
        for (const int member : members)
            if (HasShape(member))
                parts.push_back(GEOSGeom_clone_r(m_context, m_geometries[std::size_t(member)]));
        std::erase(parts, nullptr);
        if (parts.empty())
            return Geometry(m_context, nullptr);
        return Geometry(m_context,
                        GEOSGeom_createCollection_r(m_context, GEOS_GEOMETRYCOLLECTION,
                                                    parts.data(), unsigned(parts.size())));
    }

    GEOSGeometry* MakeParcel(const ParcelShape& shape) const {
        std::vector<GEOSGeometry*> polygons;
        for (const MapPolygon& polygon : shape.polygons)
            if (GEOSGeometry* made = MakePolygon(polygon))
                polygons.push_back(made);
        if (polygons.empty())
            return nullptr;
        // A single polygon is used directly; several become one multipolygon, which takes
        // ownership of them.
        Geometry parcel(m_context, polygons.size() == 1
                                       ? polygons.front()
                                       : GEOSGeom_createCollection_r(m_context, GEOS_MULTIPOLYGON,
                                                                     polygons.data(),
                                                                     unsigned(polygons.size())));
        if (!parcel)
            return nullptr;
        // A boundary crossing itself is taken as the engine mends it, not left out.
        if (GEOSisValid_r(m_context, parcel.get()) != 1)
            return GEOSMakeValid_r(m_context, parcel.get());
        return parcel.release();
    }

    // The first ring is the exterior: if it cannot be built the polygon is rejected, while a hole
    // that cannot be built is only left out.
    GEOSGeometry* MakePolygon(const MapPolygon& polygon) const {
        std::vector<GEOSGeometry*> rings;
        for (const MapRing& ring : polygon.rings)
            if (GEOSGeometry* made = MakeRing(ring))
                rings.push_back(made);
            else if (rings.empty())
                return nullptr; // no exterior
        if (rings.empty())
            return nullptr;
        // The polygon takes ownership of all rings; the holes are the rings after the first.
        return GEOSGeom_createPolygon_r(m_context, rings.front(), rings.data() + 1,
                                        unsigned(rings.size() - 1));
    }

    GEOSGeometry* MakeRing(const MapRing& ring) const {
        // Two dimensions per point, east as x and north as y; the ring takes ownership of the
        // sequence and is null when the engine rejects the points.
        GEOSCoordSequence* points = GEOSCoordSeq_create_r(m_context, unsigned(ring.size()), 2);
        if (!points)
            return nullptr;
        for (std::size_t k = 0; k < ring.size(); ++k)
            GEOSCoordSeq_setXY_r(m_context, points, unsigned(k), ring[k].east, ring[k].north);
        return GEOSGeom_createLinearRing_r(m_context, points);
    }

    GEOSContextHandle_t m_context;
    GEOSSTRtree* m_tree = nullptr;
    std::vector<GEOSGeometry*> m_geometries; // null for a parcel without a usable shape
    std::vector<int> m_positions;            // the tree's items point here
};

ParcelNeighbours::ParcelNeighbours(const std::vector<ParcelShape>& shapes)
    : m_engine(std::make_unique<Engine>(shapes)) {}

ParcelNeighbours::~ParcelNeighbours() = default;

bool ParcelNeighbours::HasShape(int parcel) const {
    return m_engine->HasShape(parcel);
}

std::vector<ParcelNeighbours::Neighbour> ParcelNeighbours::Of(const std::vector<int>& set,
                                                              double tolerance) const {
    return m_engine->Of(set, tolerance);
}
