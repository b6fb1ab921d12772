/*
 * Builds every lookup of GmlIndex in one walk over the containers. Within each container,
 * NamesSeen picks the first child of each name, which goes into m_firstFeatures and the id table.
 * The first address child goes into m_addresses. Every share child goes into m_shares with its
 * kind, and into m_sharesByUnit when its unit reference can be read; that list is sorted once the
 * walk ends. Tables key on a 64-bit hash and test each candidate against the real text, and
 * property tables are built on first use and cached.
 */
#include "gml/GmlIndex.h"
#include "gml/GmlNames.h"

#include "gml/GmlNode.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

using namespace GmlNames;

namespace {

uint64_t HashPair(std::string_view first, std::string_view second) {
    // Multiplying the name's hash before the xor puts one id under two feature names on two
    // different keys; FeatureById still compares both the name and the id.
    return GmlIndex::Hash(first) * 0x9E3779B97F4A7C15ull ^ GmlIndex::Hash(second);
}

} // namespace

// The names met among the elements of one container. Containers hold one feature or a few, so
// a short list serves; a container of many differently named elements gets a hash set, so
// indexing stays linear in the size of the file.
class GmlIndex::NamesSeen {
public:
    // IndexContainer reuses one NamesSeen for every container, so both stores are emptied to make
    // "first of its name" hold per container.
    void Clear() {
        m_few.clear();
        m_many.clear();
    }
    // True when the name is new (and remembers it).
    bool Add(std::string_view name) {
        // Up to 16 names are searched linearly. The 17th distinct name finds m_few full, copies
        // those 16 into the empty set, then inserts itself; from then on only the set is
        // consulted.
        if (m_few.size() < kFew) {
            if (std::find(m_few.begin(), m_few.end(), name) != m_few.end())
                return false;
            m_few.push_back(name);
            return true;
        }
        if (m_many.empty())
            m_many.insert(m_few.begin(), m_few.end());
        return m_many.insert(name).second;
    }

private:
    static constexpr size_t kFew = 16;
    // The views point at names inside the pugixml tree, so they live as long as the loaded
    // document.
    std::vector<std::string_view> m_few;
    std::unordered_set<std::string_view> m_many;
};

uint64_t GmlIndex::Hash(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

GmlIndex::GmlIndex(pugi::xml_node root) {
    NamesSeen namesSeen;
    for (pugi::xml_node container = root.first_child(); container;
         container = container.next_sibling()) {
        if (container.type() == pugi::node_element)
            IndexContainer(container, namesSeen);
    }
    // Sorting by (hash, position) lets SharesOfUnit binary-search, and shares with equal hashes
    // stay in document order because position is the second key.
    std::sort(m_sharesByUnit.begin(), m_sharesByUnit.end());
}

void GmlIndex::IndexContainer(pugi::xml_node container, NamesSeen& namesSeen) {
    namesSeen.Clear();
    bool addressSeen = false;
    for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string_view name = child.name();
        if (namesSeen.Add(name))
            IndexFirstFeature(child, name);
        // Only the first child whose name starts with the address prefix counts in each container.
        if (!addressSeen && name.starts_with(kAddressPrefix)) {
            addressSeen = true;
            // m_scratch is refilled here even though IndexFirstFeature may just have used it,
            // because the predicate below reads it by reference.
            GmlNode::Reference(child, GmlNode::kGmlId, m_scratch);
            m_addresses.AddFirst(
                Hash(m_scratch), child.internal_object(), [&](pugi::xml_node_struct* held) {
                    std::string heldId;
                    GmlNode::Reference(pugi::xml_node(held), GmlNode::kGmlId, heldId);
                    return heldId == m_scratch;
                });
        }
        // A share child that is also the first of its name is indexed both as a feature and as a
        // share.
        if (name.starts_with(GmlShare::kSharePrefix))
            IndexShare(child);
    }
}

void GmlIndex::IndexFirstFeature(pugi::xml_node feature, std::string_view name) {
    m_firstFeatures[name].push_back(feature.internal_object());
    GmlNode::Reference(feature, GmlNode::kGmlId, m_scratch);
    m_byId.AddFirst(HashPair(name, m_scratch), feature.internal_object(),
                    [&](pugi::xml_node_struct* held) {
                        if (std::string_view(pugi::xml_node(held).name()) != name)
                            return false;
                        std::string heldId;
                        GmlNode::Reference(pugi::xml_node(held), GmlNode::kGmlId, heldId);
                        return heldId == m_scratch;
                    });
}

void GmlIndex::IndexShare(pugi::xml_node share) {
    const GmlShare::Kind kind = GmlShare::Classify(share);
    const auto position = uint32_t(m_shares.size());
    m_shares.push_back({share.internal_object(), kind});
    if (kind == GmlShare::Kind::Unrecognised)
        m_unrecognised.push_back(position);
    // A share whose unit reference cannot be read stays in m_shares but is never found by
    // SharesOfUnit.
    if (GmlShare::UnitReference(share, kind, m_scratch))
        m_sharesByUnit.emplace_back(Hash(m_scratch), position);
}

pugi::xml_node GmlIndex::FeatureById(std::string_view name, std::string_view normalisedId) const {
    std::string heldId;
    return pugi::xml_node(
        m_byId.Find(HashPair(name, normalisedId), [&](pugi::xml_node_struct* held) {
            if (std::string_view(pugi::xml_node(held).name()) != name)
                return false;
            GmlNode::Reference(pugi::xml_node(held), GmlNode::kGmlId, heldId);
            return heldId == normalisedId;
        }));
}

pugi::xml_node GmlIndex::FeatureByProperty(std::string_view name, std::string_view property,
                                           std::string_view value) const {
    const FlatNodeTable& table = PropertyTable(name, property);
    return pugi::xml_node(table.Find(Hash(value), [&](pugi::xml_node_struct* held) {
        return GmlNode::ChildText(pugi::xml_node(held), property) == value;
    }));
}

const FlatNodeTable& GmlIndex::PropertyTable(std::string_view name,
                                             std::string_view property) const {
    std::string key;
    key.reserve(name.size() + property.size() + 1);
    // The newline separates the two parts, since XML names cannot contain one; ("ab","c") and
    // ("a","bc") thus get different keys.
    key.append(name).append(1, '\n').append(property);
    std::unique_ptr<FlatNodeTable>& table = m_byProperty[key];
    if (table)
        return *table;
    auto built = std::make_unique<FlatNodeTable>();
    for (pugi::xml_node_struct* feature : FirstFeatures(name)) {
        const std::string_view value = GmlNode::ChildText(pugi::xml_node(feature), property);
        built->AddFirst(Hash(value), feature, [&](pugi::xml_node_struct* held) {
            return GmlNode::ChildText(pugi::xml_node(held), property) == value;
        });
    }
    table = std::move(built);
    return *table;
}

const std::vector<pugi::xml_node_struct*>& GmlIndex::FirstFeatures(std::string_view name) const {
    // A name never seen gets this static empty list, so the returned reference stays valid.
    static const std::vector<pugi::xml_node_struct*> kNone;
    const auto found = m_firstFeatures.find(name);
    return found == m_firstFeatures.end() ? kNone : found->second;
}

pugi::xml_node GmlIndex::AddressById(std::string_view normalisedId) const {
    std::string heldId;
    return pugi::xml_node(m_addresses.Find(Hash(normalisedId), [&](pugi::xml_node_struct* held) {
        GmlNode::Reference(pugi::xml_node(held), GmlNode::kGmlId, heldId);
        return heldId == normalisedId;
    }));
}

std::vector<uint32_t> GmlIndex::SharesOfUnit(std::string_view normalisedReference) const {
    const uint64_t hash = Hash(normalisedReference);
    // (hash, 0) is the smallest pair with that hash, so lower_bound lands on its first entry.
    auto it = std::lower_bound(m_sharesByUnit.begin(), m_sharesByUnit.end(),
                               std::make_pair(hash, uint32_t(0)));
    std::vector<uint32_t> positions;
    std::string reference;
    for (; it != m_sharesByUnit.end() && it->first == hash; ++it) {
        const Share& share = m_shares[it->second];
        // Equal hashes do not prove equal references, so each candidate's reference is read again
        // and compared.
        if (GmlShare::UnitReference(pugi::xml_node(share.node), share.kind, reference) &&
            reference == normalisedReference)
            positions.push_back(it->second);
    }
    return positions;
}
