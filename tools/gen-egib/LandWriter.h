#pragma once

#include "FeatureWriter.h"

// Writes the land side of the register: parcels with their labels, precincts and the unit,
// buildings, land-use and soil contours, boundary points, changes and topographic objects.
// Geometry is laid out on a grid per precinct so that the coordinates look like a map.
class LandWriter : public FeatureWriter {
public:
    // withMap: the file holds the map features (boundary points, labels), so parcels refer to
    // their points and are followed by their labels.
    LandWriter(XmlOut& out, const FeatureIds& ids, const EgibModel& model, std::uint64_t seed,
               bool withMap);

    void Parcels();
    void PrecinctsAndUnit();
    void Buildings();
    void Contours();
    void BoundaryPoints();
    void Changes();
    void Topographic();

private:
    void Parcel(int index);
    void ParcelKw(const ParcelRec& parcel);
    void Label(FeatureKind targetKind, std::int64_t target, std::string_view text, Point at,
               Era era, std::string_view code);
    void Precinct(int index);
    void Building(int parcel, int number, std::int64_t index);
    std::vector<Point> ParcelRing(int parcel) const;
    // The cells of a precinct's grid share their corners (nodes) and the points along their
    // sides (edges), so neighbouring parcels have the same boundary: the parcels beside,
    // above and below share a side, the diagonal ones a corner only.
    struct GridEdge {
        int precinct = 0;
        int column = 0;     // of its first node
        int row = 0;        // of its first node
        bool north = false; // runs north from its first node, otherwise east
    };
    Point GridNode(int precinct, int column, int row) const;
    Point NodeBase(int precinct, int column, int row) const;
    int EdgeInnerPoints(const GridEdge& edge) const;
    // The edge's points without its nodes, from its first node on, or reversed.
    void AppendEdge(const GridEdge& edge, bool reversed, std::vector<Point>& ring) const;
    static std::int64_t GridKey(int precinct, int column, int row);
    int RingSize(int parcel) const;
    Point CellOrigin(const ParcelRec& parcel) const;
    Point CellCentre(const ParcelRec& parcel) const;
    Era BaseEra() const;

    std::vector<std::int64_t> m_firstPoint; // first boundary point of each parcel
    std::int64_t m_labelSerial = 0;
    bool m_withMap = true;
};
