#pragma once

#include "EgibModel.h"
#include "FeatureIds.h"
#include "GenRandom.h"
#include "XmlOut.h"

#include <string_view>
#include <utility>
#include <vector>

// What the land and owner writers share: the output, the identifiers, the model, and the
// pieces every feature has (the featureMember wrapper, the IIP identifier block, references
// spelled as the record's era spells them, polygons).
class FeatureWriter {
public:
    FeatureWriter(XmlOut& out, const FeatureIds& ids, const EgibModel& model, std::uint64_t seed);

protected:
    using Point = std::pair<long long, long long>; // hundredths of a metre

    // <gml:featureMember><element gml:id=...> and the identifier block of the era.
    void Begin(std::string_view element, FeatureKind kind, std::int64_t index, Era era);
    void End(std::string_view element);
    // A feature whose gml:id is not an EGiB identifier (labels of the 2015 exporters).
    void BeginPlain(std::string_view element, std::string_view gmlId);

    void Ref(std::string_view property, FeatureKind kind, std::int64_t index, Era era);
    RefStyle StyleFor(Era era, std::uint64_t key) const;
    static bool TypeSimple(Era era) { return era != Era::Y2015; }

    void Polygon(const std::vector<Point>& ring, std::string_view wrapper = {});
    void PointGeometry(Point at);
    GenRandom RandomFor(FeatureKind kind, std::int64_t index) const {
        return GenRandom::For(m_seed, std::uint32_t(kind) + 100, std::uint64_t(index));
    }
    std::string GeometryId(std::int64_t serial) const;

    XmlOut& m_out;
    const FeatureIds& m_ids;
    const EgibModel& m_model;
    std::uint64_t m_seed;

private:
    std::int64_t m_geometrySerial = 0;
    std::uint64_t m_refSerial = 0; // each reference draws its own spelling in a mixed file
};
