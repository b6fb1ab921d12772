/*
 * Turns a (kind, index) pair into the identifier texts of one feature by seeding a fresh GenRandom
 * stream from the generator seed, the kind and the index. The same pair therefore always yields
 * the same text, and no table of issued identifiers is kept. Uuid and Version draw from separate
 * streams, the version's seed being XORed with a constant. GmlId, Identifier and Ref only combine
 * those two results with the namespace.
 */
#include "FeatureIds.h"

#include "GenRandom.h"

#include <cstdio>

FeatureIds::FeatureIds(std::uint64_t seed, std::string space)
    : m_seed(seed), m_space(std::move(space)) {}

std::string FeatureIds::Uuid(FeatureKind kind, std::int64_t index) const {
    GenRandom random = GenRandom::For(m_seed, std::uint32_t(kind), std::uint64_t(index));
    const std::uint64_t high = random.Next();
    const std::uint64_t low = random.Next();
    // 36 characters and the terminator: the third group starts with a fixed 4, and the fourth has
    // its top bit forced so it begins with 8 to b.
    char text[40];
    // Version-4 layout, as the exporters' identifiers have.
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", unsigned(high >> 32),
                  unsigned((high >> 16) & 0xFFFF), unsigned(high & 0xFFF),
                  unsigned(0x8000 | (low >> 48 & 0x3FFF)),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

std::string FeatureIds::Version(FeatureKind kind, std::int64_t index) const {
    GenRandom random = GenRandom::For(m_seed ^ 0x5EED, std::uint32_t(kind), std::uint64_t(index));
    char text[24];
    // Days stop at 28, so every month gives a valid date.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", random.Between(1996, 2024),
                  random.Between(1, 12), random.Between(1, 28), random.Between(7, 16),
                  random.Below(60), random.Below(60));
    return text;
}

std::string FeatureIds::GmlId(FeatureKind kind, std::int64_t index) const {
    std::string version = Version(kind, index);
    // A gml:id is an XML NCName, which may not contain colons.
    for (char& c : version) {
        if (c == ':')
            c = '-';
    }
    return m_space + '_' + Uuid(kind, index) + '_' + version;
}

std::string FeatureIds::Identifier(FeatureKind kind, std::int64_t index) const {
    return "urn:pzgik:id:" + m_space + ':' + Uuid(kind, index) + ':' + Version(kind, index);
}

std::string FeatureIds::Ref(FeatureKind kind, std::int64_t index, RefStyle style) const {
    switch (style) {
    case RefStyle::Urn:
        // Unlike Identifier, the urn reference leaves the version out.
        return "urn:pzgik:id:" + m_space + ':' + Uuid(kind, index);
    case RefStyle::Hash:
        return '#' + GmlId(kind, index);
    case RefStyle::Plain:
        break;
    }
    return GmlId(kind, index);
}
