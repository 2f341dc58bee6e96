#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace eng {

class Object;
class Component;

namespace detail {
struct HandleKey {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};
// Resolve through the current world's registry; null when the slot holds another generation.
Object* resolve_object(std::uint32_t slot, std::uint32_t generation);
Component* resolve_component(std::uint32_t slot, std::uint32_t generation);
HandleKey key_of(const Object* object);
HandleKey key_of(const Component* component);
}  // namespace detail

// A reference to an object or component that reads as gone (null) once its target is destroyed.
// It is two integers, safe to keep across frames; raw pointers are for one call only.
// T is Object or a class derived from Component.
template <class T>
class Handle {
public:
    Handle() = default;
    // A handle to t; t must be alive (a dead target yields an empty handle). A component that
    // no world registered (made outside Object::add) yields an empty handle and an error line.
    Handle(T* target);  // NOLINT: implicit on purpose, fields assign from pointers
    Handle(std::nullptr_t) {}

    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Handle(const Handle<U>& other) : m_slot(other.slot()), m_generation(other.generation()) {}

    // The target, or null once it is destroyed (or for an empty handle).
    T* get() const;
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }

    void reset() { m_slot = m_generation = 0; }
    bool empty() const { return m_generation == 0; }

    std::uint32_t slot() const { return m_slot; }
    std::uint32_t generation() const { return m_generation; }

    // Ordered and hashable, so handles can key maps; the order means nothing beyond that.
    friend bool operator==(const Handle& a, const Handle& b) = default;
    friend auto operator<=>(const Handle& a, const Handle& b) = default;

    static Handle from_raw(std::uint32_t slot, std::uint32_t generation) {
        Handle h;
        h.m_slot = slot;
        h.m_generation = generation;
        return h;
    }

private:
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;  // 0 never names a live target
};

template <class T>
Handle<T>::Handle(T* target) {
    if (target == nullptr) return;
    detail::HandleKey k;
    if constexpr (std::is_same_v<T, Object>) {
        k = detail::key_of(target);
    } else {
        k = detail::key_of(static_cast<const Component*>(target));
    }
    m_slot = k.slot;
    m_generation = k.generation;
}

template <class T>
T* Handle<T>::get() const {
    if (m_generation == 0) return nullptr;
    if constexpr (std::is_same_v<T, Object>) {
        return detail::resolve_object(m_slot, m_generation);
    } else {
        static_assert(std::is_base_of_v<Component, T>, "Handle<T> is for Object or a Component type");
        return static_cast<T*>(detail::resolve_component(m_slot, m_generation));
    }
}

// Typed view of a component handle; empty when the target is gone or not a T.
template <class T, class U>
Handle<T> handle_cast(const Handle<U>& h) {
    U* p = h.get();
    if (p == nullptr || dynamic_cast<T*>(p) == nullptr) return {};
    return Handle<T>::from_raw(h.slot(), h.generation());
}

}  // namespace eng

template <class T>
struct std::hash<eng::Handle<T>> {
    std::size_t operator()(const eng::Handle<T>& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.slot()} << 32) | h.generation());
    }
};
