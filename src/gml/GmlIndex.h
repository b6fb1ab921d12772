#pragma once

#include "gml/FlatNodeTable.h"
#include "gml/GmlShare.h"

#include <pugixml.hpp>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The indexes of a loaded GML tree, built in one pass over the root element's children (the
// feature containers). Each lookup returns exactly what a walk over the containers in
// document order returns: only the first feature of a name in each container counts, and the
// first match in document order wins.
class GmlIndex {
public:
    struct Share {
        pugi::xml_node_struct* node;
        GmlShare::Kind kind;
    };

    explicit GmlIndex(pugi::xml_node root);

    // The first feature of the name whose normalised gml:id equals the identifier.
    pugi::xml_node FeatureById(std::string_view name, std::string_view normalisedId) const;
    // The first feature of the name whose text-only property equals the value. The index of a
    // (name, property) pair is built on its first use.
    pugi::xml_node FeatureByProperty(std::string_view name, std::string_view property,
                                     std::string_view value) const;
    // The first feature of the name in each container, in document order.
    const std::vector<pugi::xml_node_struct*>& FirstFeatures(std::string_view name) const;
    // The first address feature (name beginning with "egb:EGB_Adres") of a container whose
    // normalised gml:id equals the identifier.
    pugi::xml_node AddressById(std::string_view normalisedId) const;

    // Every share element (every child of every container whose name begins with
    // "egb:EGB_Udzial"), in document order.
    const std::vector<Share>& Shares() const { return m_shares; }
    // Positions in Shares() of the shares of unrecognised kind.
    const std::vector<uint32_t>& UnrecognisedShares() const { return m_unrecognised; }
    // True the first time it is asked after the file was loaded: an unrecognised share is
    // shown to the user once per load (every occurrence still goes to the log).
    bool TakeUnrecognisedShareNotice() const { return !m_unrecognisedNoticed.exchange(true); }
    // Positions in Shares() of the resolving shares whose registration-unit reference equals
    // the normalised reference, in document order.
    std::vector<uint32_t> SharesOfUnit(std::string_view normalisedReference) const;

    static uint64_t Hash(std::string_view text);

private:
    class NamesSeen;

    void IndexContainer(pugi::xml_node container, NamesSeen& namesSeen);
    void IndexFirstFeature(pugi::xml_node feature, std::string_view name);
    void IndexShare(pugi::xml_node share);
    const FlatNodeTable& PropertyTable(std::string_view name, std::string_view property) const;

    FlatNodeTable m_byId;
    FlatNodeTable m_addresses;
    std::unordered_map<std::string_view, std::vector<pugi::xml_node_struct*>> m_firstFeatures;
    std::vector<Share> m_shares;
    std::vector<uint32_t> m_unrecognised;
    std::vector<std::pair<uint64_t, uint32_t>> m_sharesByUnit; // sorted (hash, position)
    mutable std::unordered_map<std::string, std::unique_ptr<FlatNodeTable>> m_byProperty;
    mutable std::string m_scratch;
    mutable std::atomic<bool> m_unrecognisedNoticed{false};
};
