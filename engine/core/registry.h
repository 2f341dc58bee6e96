#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class Object;
class Component;

// Slots of live objects and components. A slot is reused after release under a new generation;
// generations come from one process-wide counter, so a handle never names a target in another world.
class Registry {
public:
    struct Entry {
        Object* object = nullptr;
        Component* component = nullptr;
        std::uint32_t generation = 0;
    };

    struct Key {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    Key add(Object* object);
    Key add(Component* component);
    void release(std::uint32_t slot, std::uint32_t generation);

    Object* object(std::uint32_t slot, std::uint32_t generation) const {
        if (slot >= m_entries.size()) return nullptr;
        const Entry& e = m_entries[slot];
        return e.generation == generation && generation != 0 ? e.object : nullptr;
    }
    Component* component(std::uint32_t slot, std::uint32_t generation) const {
        if (slot >= m_entries.size()) return nullptr;
        const Entry& e = m_entries[slot];
        return e.generation == generation && generation != 0 ? e.component : nullptr;
    }

    std::size_t live_count() const { return m_entries.size() - m_free.size(); }

private:
    Key take(Entry entry);

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_free;
};

}  // namespace eng
