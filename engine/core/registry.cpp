/*
 * Issues slot and generation keys for objects and components, and turns them back into pointers
 * through the current world's registry. A key resolves only while its slot still holds the same
 * generation, so one kept past release() reads as null even after the slot is reused. key_of()
 * goes the other way and gives a default key for null or dead targets.
 */
#include "engine/core/registry.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace eng {
namespace {
// Process-wide, so that a handle from a world that is gone never matches a slot of a newer world.
std::uint32_t g_next_generation = 1;
}  // namespace

Registry::Key Registry::take(Entry entry) {
    entry.generation = g_next_generation++;
    // Skips 0 on wrap-around, because 0 marks a released entry and the look-ups refuse it.
    if (g_next_generation == 0) g_next_generation = 1;
    std::uint32_t slot;
    // The slot released last is reused first, so the table grows only when no slot is free.
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
        m_entries[slot] = entry;
    } else {
        slot = static_cast<std::uint32_t>(m_entries.size());
        m_entries.push_back(entry);
    }
    return {slot, entry.generation};
}

Registry::Key Registry::add(Object* object) { return take(Entry{object, nullptr, 0}); }
Registry::Key Registry::add(Component* component) { return take(Entry{nullptr, component, 0}); }

void Registry::release(std::uint32_t slot, std::uint32_t generation) {
    // A repeated release finds generation 0 in the cleared entry and stops here, which keeps the
    // slot from entering the free list twice.
    if (slot >= m_entries.size() || m_entries[slot].generation != generation) return;
    m_entries[slot] = Entry{};
    m_free.push_back(slot);
}

namespace detail {

Object* resolve_object(std::uint32_t slot, std::uint32_t generation) {
    World* w = World::current();
    return w != nullptr ? w->registry().object(slot, generation) : nullptr;
}

Component* resolve_component(std::uint32_t slot, std::uint32_t generation) {
    World* w = World::current();
    return w != nullptr ? w->registry().component(slot, generation) : nullptr;
}

HandleKey key_of(const Object* object) {
    if (object == nullptr || !object->alive()) return {};
    Handle<Object> h = object->handle();
    return {h.slot(), h.generation()};
}

HandleKey key_of(const Component* component) {
    if (component == nullptr) return {};
    // take() never issues generation 0, so here it means unregistered.
    if (component->handle().generation() == 0) {
        // Made outside Object::add: no world knows it, so a handle could never find it.
        log_error("Handle: a component that no world registered (made outside Object::add) reads as none");
        return {};
    }
    if (!component->alive()) return {};
    Handle<Component> h = component->handle();
    return {h.slot(), h.generation()};
}

}  // namespace detail
}  // namespace eng
