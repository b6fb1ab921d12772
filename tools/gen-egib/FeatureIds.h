#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Kinds of generated features; each kind has its own series of identifiers.
enum class FeatureKind : std::uint32_t {
    Parcel = 1,
    Precinct,
    Unit,
    Building,
    LandUseContour,
    SoilContour,
    BoundaryPoint,
    Person,
    Marriage,
    Institution,
    Group,
    RegistrationUnit,
    Share,
    Address,
    Label,
    Topographic,
    Change,
    Document,
    MissingPerson, // referenced by a marriage, never written
    Geometry,
    Subject,    // the nested EGB_Podmiot of a share
    InlineUnit, // the nested EGB_JednostkaRejestrowa of a share
};

// How a reference to a feature is spelled.
enum class RefStyle : std::uint8_t {
    Urn,   // urn:pzgik:id:PL.PZGiK.179.EGiB:<uuid>
    Plain, // PL.PZGiK.179.EGiB_<uuid>_<version>, the target's gml:id itself
    Hash,  // #PL.PZGiK.179.EGiB_<uuid>_<version>
};

// Identifiers in the exporters' form: gml:id "PL.PZGiK.179.EGiB_<uuid>_2016-09-15T13-37-41",
// identifier "urn:pzgik:id:PL.PZGiK.179.EGiB:<uuid>:2016-09-15T13:37:41". The uuid and the
// version time are functions of (seed, kind, index), so a reference can be written long before
// or after its target without remembering anything.
class FeatureIds {
public:
    FeatureIds(std::uint64_t seed, std::string space);

    const std::string& Space() const { return m_space; }
    std::string Uuid(FeatureKind kind, std::int64_t index) const;
    std::string Version(FeatureKind kind, std::int64_t index) const; // 2016-09-15T13:37:41
    std::string GmlId(FeatureKind kind, std::int64_t index) const;
    std::string Identifier(FeatureKind kind, std::int64_t index) const; // urn with version
    std::string Ref(FeatureKind kind, std::int64_t index, RefStyle style) const;

private:
    std::uint64_t m_seed;
    std::string m_space;
};
