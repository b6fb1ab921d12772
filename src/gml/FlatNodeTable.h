#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <vector>

// A compact hash table of tree nodes by a 64-bit hash of a key that the caller derives from
// the node itself, so no key is stored: 16 bytes a slot. Equal hashes are told apart by the
// caller's predicate, which recomputes the key of a stored node.
class FlatNodeTable {
public:
    using Node = pugi::xml_node_struct*;

    // Adds the node unless a node with the same hash and the same key (same(node)) is held:
    // the first node added for a key stays.
    template <typename Same>
    void AddFirst(uint64_t hash, Node node, Same&& same) {
        if (Find(hash, same))
            return;
        if ((m_count + 1) * 4 > m_slots.size() * 3)
            Grow();
        Place(hash, node);
        ++m_count;
    }

    template <typename Same>
    Node Find(uint64_t hash, Same&& same) const {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (!slot.node)
                return nullptr;
            if (slot.hash == hash && same(slot.node))
                return slot.node;
        }
    }

    size_t size() const { return m_count; }

private:
    struct Slot {
        uint64_t hash = 0;
        Node node = nullptr;
    };

    void Place(uint64_t hash, Node node) {
        const size_t mask = m_slots.size() - 1;
        size_t i = size_t(hash) & mask;
        while (m_slots[i].node)
            i = (i + 1) & mask;
        m_slots[i] = {hash, node};
    }

    void Grow() {
        std::vector<Slot> old(m_slots.empty() ? 16 : m_slots.size() * 2);
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.node)
                Place(slot.hash, slot.node);
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};
