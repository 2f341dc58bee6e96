#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/pool.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace eng {

class World;

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

enum class Axis { x, y, z };

class Object;

// An object's children, or the world's roots, in order. Taking one out leaves a gap that the next
// read closes, so a run of removals costs each one constant time and one pass at the end; every read
// sees the list without gaps.
class ChildList {
public:
    std::size_t size() const {
        if (m_gaps != 0) tidy();
        return m_items.size();
    }
    bool empty() const { return size() == 0; }
    // Null when index is out of range.
    Object* at(std::size_t index) const { return index < size() ? m_items[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Object>>& items() const {
        if (m_gaps != 0) tidy();
        return m_items;
    }

    void push_back(std::unique_ptr<Object> object);
    // Removes o and hands it over; null when o is not listed.
    std::unique_ptr<Object> take(const Object& o);
    // The place of o, or size() when it is not listed.
    std::size_t index_of(const Object& o) const;
    // Moves the entry at from to index to, shifting those between.
    void move(std::size_t from, std::size_t to);

private:
    void tidy() const;
    void renumber(std::size_t from, std::size_t to) const;

    mutable std::vector<std::unique_ptr<Object>> m_items;
    mutable std::size_t m_gaps = 0;
};

// A named node of the world's tree. Its parent (or the world, for a root) owns it; it owns its
// children and components in order. Create objects with World::create(), never with new.
class Object {
public:
    ~Object();
    // Its memory is its world's.
    static void operator delete(Object* object, std::destroying_delete_t);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *m_world; }
    Handle<Object> handle() const { return Handle<Object>::from_raw(m_slot, m_generation); }
    bool alive() const { return m_alive; }

    const std::string& name() const { return m_name; }
    void set_name(std::string name);
    // Names from the root down, joined by '/'; for diagnostics.
    std::string path() const;

    // Tree. parent() is null for a root.
    Object* parent() const { return m_parent; }
    // World::create(name, this).
    Object& create_child(std::string name);
    // Moves this object under parent (null: to the roots), last among its new siblings. Refuses, with
    // an error log, a dead parent or one inside this object's own subtree. Returns whether it moved.
    bool set_parent(Object* parent);
    std::size_t child_count() const { return m_children.size(); }
    // Null when index is out of range.
    Object* child(std::size_t index) const;
    std::size_t sibling_index() const;
    // Clamped to the last position.
    void set_sibling_index(std::size_t index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling();

    // Local transform.
    const Vec3& position() const { return m_position; }
    const Vec3& scale() const { return m_scale; }
    const Vec3& rotation() const { return m_rotation; }  // Euler degrees
    void set_position(Vec3 v) { m_position = v; }
    void set_scale(Vec3 v) { m_scale = v; }
    void set_rotation(Vec3 v) { m_rotation = v; }
    void set_position(Axis axis, float v) { at(m_position, axis) = v; }
    void set_scale(Axis axis, float v) { at(m_scale, axis) = v; }
    void set_rotation(Axis axis, float v) { at(m_rotation, axis) = v; }

    // Activation: the own flag, and whether it and all its ancestors are active (and it is alive).
    // The latter is remembered until an object anywhere is activated, deactivated, moved or
    // destroyed, so a frame walks each parent chain once at most.
    bool active_self() const { return m_active; }
    bool active_in_hierarchy() const;
    void set_active(bool active);

    // A root so marked (and everything under it) survives stage loads.
    bool survives_loads() const { return m_survives_loads; }
    void set_survives_loads(bool survive) { m_survives_loads = survive; }

    // Components. add() runs the component's on_create before it returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "add<T>: T must derive from Component");
        static_assert(alignof(T) <= alignof(std::max_align_t), "add<T>: T is over-aligned");
        std::unique_ptr<T> owned(new (blocks()) T(std::forward<Args>(args)...));
        T& ref = *owned;
        note_overrides<T>(*owned);
        attach(std::move(owned));
        return ref;
    }
    // The first live component of type T (or derived from it), or null. Never throws.
    template <class T>
    T* get() const {
        for (const auto& c : m_components) {
            if (!c->alive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // The first live T on this object or below it (depth first, inactive objects included), or null.
    template <class T>
    T* get_in_children() const {
        if (T* t = get<T>()) return t;
        for (const auto& c : m_children.items()) {
            if (T* t = c->get_in_children<T>()) return t;
        }
        return nullptr;
    }
    // Every live T on this object and below it, in tree order.
    template <class T>
    void get_all_in_children(std::vector<T*>& out) const {
        for (const auto& c : m_components) {
            if (!c->alive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& c : m_children.items()) c->get_all_in_children(out);
    }
    // The first live T on this object or its nearest ancestor that has one, or null.
    template <class T>
    T* get_in_parents() const {
        for (const Object* o = this; o != nullptr; o = o->m_parent) {
            if (T* t = o->get<T>()) return t;
        }
        return nullptr;
    }
    std::size_t component_count() const { return m_components.size(); }
    Component* component(std::size_t index) const {
        return index < m_components.size() ? m_components[index].get() : nullptr;
    }

    // Relative look-up by '/'-separated path of literal names (blanks count; "Back (1)"). Inactive
    // children are found; among same-named siblings the first wins; an empty path is this object.
    // Nothing is found under a destroyed object.
    // find() logs an error naming the path, this object, the longest prefix that resolved and that
    // node's children when nothing is found; try_find() is silent. Both return null, never throw.
    Object* find(std::string_view path) const;
    Object* try_find(std::string_view path) const;
    // The same, then the first component T of the object found; null (and, for find, an error log)
    // when the object or the component is missing.
    template <class T>
    T* find(std::string_view path) const {
        Object* o = find(path);
        if (o == nullptr) return nullptr;
        T* t = o->get<T>();
        if (t == nullptr) report_missing_component(path, typeid(T).name());
        return t;
    }
    template <class T>
    T* try_find(std::string_view path) const {
        Object* o = try_find(path);
        return o != nullptr ? o->get<T>() : nullptr;
    }

    // Kills this object and its subtree at once (see World::destroy).
    void destroy();

    // Change stamps, in the world's count of changes (World::changes()), for readers that
    // follow the tree without walking all of it. changed_at: the last change of what this
    // object itself shows (made, renamed, (de)activated, moved, a component added, destroyed,
    // enabled or disabled, a widget's shown state). children_changed_at: the last change of
    // its list of children (one made, destroyed, moved in, out or along, renamed or
    // (de)activated). subtree_changed_at: the last of either, here or anywhere below.
    std::uint64_t changed_at() const { return m_changed_at; }
    std::uint64_t children_changed_at() const { return m_children_changed_at; }
    std::uint64_t subtree_changed_at() const { return m_subtree_changed_at; }
    // Counts a change of what this object shows; the engine's widgets call it from their
    // setters when a value really changed. Costs a walk up to the root.
    void note_change();

private:
    friend class World;
    friend class Dumper;
    friend class ChildList;
    Object(World& world, std::string name);
    // The world's pool, for its components.
    detail::BlockPool& blocks();

    // Marks which of T's frame hooks are not Component's own. A hook is named through T from here,
    // a friend of Component: a class that does not override it names Component's, which is
    // accessible; an override that is not public is not, and counts as an override.
    template <class T>
    static void note_overrides(Component& c) {
        using Own = void (Component::*)();
        c.m_updates = true;
        c.m_advances = true;
        if constexpr (requires { &T::on_update; }) c.m_updates = !std::is_same_v<decltype(&T::on_update), Own>;
        if constexpr (requires { &T::on_advance; }) c.m_advances = !std::is_same_v<decltype(&T::on_advance), Own>;
    }

    static float& at(Vec3& v, Axis a) { return a == Axis::x ? v.x : a == Axis::y ? v.y : v.z; }
    void attach(std::unique_ptr<Component> component);
    void report_missing_component(std::string_view path, const char* type) const;
    ChildList& siblings();
    // A change of the list of children of parent (null: the world's roots).
    static void note_children_change(World& world, Object* parent);

    // The fields a frame reads first come first, then what destroying reads.
    World* m_world;
    Object* m_parent = nullptr;
    mutable std::uint64_t m_activity_epoch = 0;  // the epoch m_active_cached was taken in
    mutable bool m_active_cached = false;
    bool m_alive = true;
    bool m_active = true;
    bool m_survives_loads = false;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
    mutable std::size_t m_list_index = 0;  // its place among its siblings, when the list was last renumbered
    std::string m_name;
    ChildList m_children;
    std::vector<std::unique_ptr<Component>, detail::PoolAllocator<std::unique_ptr<Component>>> m_components;
    Vec3 m_position;
    Vec3 m_scale{1, 1, 1};
    Vec3 m_rotation;
    std::uint64_t m_changed_at = 0;
    std::uint64_t m_children_changed_at = 0;
    std::uint64_t m_subtree_changed_at = 0;
};

}  // namespace eng
