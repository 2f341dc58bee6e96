#include "engine/core/world.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

std::vector<World*>& live_worlds() {
    static std::vector<World*> worlds;
    return worlds;
}
World* g_current = nullptr;

template <class Fn>
void guarded(const Component& c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log_error("{} on \"{}\" threw: {}", hook, c.object().path(), e.what());
    } catch (...) {
        log_error("{} on \"{}\" threw a non-standard exception", hook, c.object().path());
    }
}

// Asks for every line of a record.
template <class T>
inline void prefetch_whole(const T* t) {
    const char* p = reinterpret_cast<const char*>(t);
    for (std::size_t off = 0; off < sizeof(T); off += 64) __builtin_prefetch(p + off);
    __builtin_prefetch(p + sizeof(T) - 1);
}

}  // namespace

World::World()
    : m_wall(std::make_unique<ManualWallClock>(k_default_wall_start)),
      m_routines(m_clock),
      m_timers(m_clock),
      m_stages(*this),
      m_input(*this) {
    live_worlds().push_back(this);
    g_current = this;
}

World::~World() {
    // Hooks of dying components still resolve handles through this world.
    World* keep = g_current;
    g_current = this;
    // An on_destroy hook may create objects again (a manager made on first access); a few rounds
    // take those down too, and a hook that always re-creates cannot hang the teardown.
    for (int round = 0; round < 8 && !m_roots.empty(); ++round) {
        std::vector<Object*> roots;
        for (const auto& r : m_roots.items()) roots.push_back(r.get());
        for (Object* r : roots) destroy(*r);
        free_destroyed();
    }
    if (!m_roots.empty()) log_error("world teardown: on_destroy hooks keep creating objects; giving up");
    auto& worlds = live_worlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
    g_current = keep == this ? (worlds.empty() ? nullptr : worlds.back()) : keep;
}

World* World::current() { return g_current; }
void World::make_current() { g_current = this; }

World& world() {
    if (g_current == nullptr) {
        std::fputs("eng::world(): no world exists\n", stderr);
        std::abort();
    }
    return *g_current;
}

Object& World::create(std::string name, Object* parent) {
    if (parent != nullptr && !parent->alive()) {
        log_error("create: the parent of \"{}\" is destroyed; creating it as a root", name);
        parent = nullptr;
    }
    if (parent != nullptr && &parent->world() != this) {
        log_error("create: the parent of \"{}\" belongs to another world; creating it as a root", name);
        parent = nullptr;
    }
    void* memory = m_blocks.allocate(sizeof(Object), alignof(Object));
    std::unique_ptr<Object> owned;
    try {
        owned.reset(::new (memory) Object(*this, std::move(name)));
    } catch (...) {
        m_blocks.deallocate(memory, sizeof(Object), alignof(Object));
        throw;
    }
    Object& o = *owned;
    o.m_parent = parent;
    register_object(o);
    (parent != nullptr ? parent->m_children : m_roots).push_back(std::move(owned));
    o.note_change();
    Object::note_children_change(*this, parent);
    return o;
}

void World::register_object(Object& o) {
    const auto key = m_registry.add(&o);
    o.m_slot = key.slot;
    o.m_generation = key.generation;
    ++m_object_count;
}

void World::register_component(Object&, Component& c) {
    const auto key = m_registry.add(&c);
    c.m_slot = key.slot;
    c.m_generation = key.generation;
    c.m_alive = true;
    m_pending_start.push_back(c.handle());
    if (c.m_updates || c.m_advances) m_hooks_stale = true;
}

namespace {
Object* find_in(const Object& o, std::string_view name) {
    if (o.name() == name) return const_cast<Object*>(&o);
    for (std::size_t i = 0; i < o.child_count(); ++i) {
        if (Object* f = find_in(*o.child(i), name)) return f;
    }
    return nullptr;
}
}  // namespace

Object* World::find_global(std::string_view name) const {
    for (const auto& r : m_roots.items()) {
        if (Object* f = find_in(*r, name)) return f;
    }
    return nullptr;
}

Object* World::path_start(std::string_view first) const {
    // A root of that name wins over a deeper object of the same name.
    for (const auto& r : m_roots.items()) {
        if (r->name() == first) return r.get();
    }
    return find_global(first);
}

Object* World::try_find_path(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Object* start = path_start(path.substr(0, slash));
    if (start == nullptr || slash == std::string_view::npos) return start;
    return start->try_find(path.substr(slash + 1));
}

Object* World::find_path(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Object* start = path_start(first);
    if (start == nullptr) {
        std::string roots;
        for (const auto& r : m_roots.items()) roots += (roots.empty() ? "\"" : ", \"") + r->name() + '"';
        log_error("find_path: \"{}\": no object named \"{}\"; roots: [{}]", path, first, roots);
        return nullptr;
    }
    if (slash == std::string_view::npos) return start;
    return start->find(path.substr(slash + 1));  // logs the diagnostic
}

void World::kill(Object& o, std::vector<Object*>& dead) {
    for (const auto& c : o.m_components) {
        // retire() reads the schedulers' lists of this slot next.
        if (c->m_had_routines) m_routines.prefetch_slot(c->m_slot);
        if (c->m_had_timers) m_timers.prefetch_slot(c->m_slot);
    }
    o.m_alive = false;
    activity_changed();
    m_registry.release(o.m_slot, o.m_generation);
    --m_object_count;
    dead.push_back(&o);
    for (auto& c : o.m_components) {
        if (c->m_alive) {
            c->m_alive = false;
            m_registry.release(c->m_slot, c->m_generation);
            if (c->m_updates || c->m_advances) m_hooks_stale = true;
        }
    }
    for (const auto& child : o.m_children.items()) kill(*child, dead);
}

void World::retire(Component& c) {
    const Handle<Component> h = Handle<Component>::from_raw(c.m_slot, c.m_generation);
    if (c.m_had_timers) m_timers.prefetch_owned(c.m_slot);  // arrives while the routines stop
    if (c.m_had_routines) m_routines.stop_all(h);
    if (c.m_had_timers) m_timers.cancel_all(h);
    guarded(c, "on_destroy", [&] { c.on_destroy(); });
}

void World::destroy(Object& object) {
    if (!object.m_alive) return;
    // Killing reads the object's later lines (its lists): their misses overlap the first line's.
    prefetch_whole(&object);
    const std::size_t first = m_dying.size();
    struct Unwind {
        std::vector<Object*>& list;
        std::size_t size;
        ~Unwind() { list.resize(size); }
    } unwind{m_dying, first};
    kill(object, m_dying);
    Object::note_children_change(*this, object.m_parent);
    const std::size_t end = m_dying.size();
    // The subtree leaves its parent now; it is kept whole in the graveyard until the frame ends.
    if (std::unique_ptr<Object> owned = object.siblings().take(object)) m_dead_objects.push_back(std::move(owned));
    for (std::size_t k = first; k < end; ++k) {
        Object* o = m_dying[k];
        for (std::size_t i = 0; i < o->m_components.size(); ++i) {
            // Skips a component that a hook added to the dying object; it never came alive.
            if (o->m_components[i]->m_generation != 0) retire(*o->m_components[i]);
        }
        if (m_destroy_listeners.empty()) continue;
        const auto listeners = m_destroy_listeners;
        for (const auto& l : listeners) l.fn(*o);
    }
}

void World::destroy(Component& c) {
    if (!c.m_alive) return;
    c.m_alive = false;
    c.m_object->note_change();
    if (c.m_updates || c.m_advances) m_hooks_stale = true;
    m_registry.release(c.m_slot, c.m_generation);
    auto& list = c.m_object->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        m_dead_components.push_back(std::move(*it));
        list.erase(it);
    }
    retire(c);
}

HookId World::add_destroy_listener(std::function<void(Object&)> listener) {
    m_destroy_listeners.push_back({m_next_hook, std::move(listener)});
    return m_next_hook++;
}

void World::remove_destroy_listener(HookId id) {
    std::erase_if(m_destroy_listeners, [id](const Listener& l) { return l.id == id; });
}

HookId World::add_pre_frame_hook(std::function<void()> hook) {
    m_pre_frame.push_back({m_next_hook, std::move(hook)});
    return m_next_hook++;
}

void World::remove_pre_frame_hook(HookId id) {
    std::erase_if(m_pre_frame, [id](const Hook& h) { return h.id == id; });
}

void World::set_wall_clock(std::unique_ptr<WallClock> clock) {
    if (clock) m_wall = std::move(clock);
}

void World::destroy_non_survivors() {
    // Survivors under a doomed root move to the roots first, so marking a manager object is enough.
    std::vector<Object*> lifted;
    std::vector<Object*> stack;
    for (const auto& r : m_roots.items()) {
        if (!r->m_survives_loads) stack.push_back(r.get());
    }
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->m_children.items()) {
            if (c->m_survives_loads) {
                lifted.push_back(c.get());
            } else {
                stack.push_back(c.get());
            }
        }
    }
    for (Object* o : lifted) o->set_parent(nullptr);
    std::vector<Object*> doomed;
    for (const auto& r : m_roots.items()) {
        if (!r->m_survives_loads) doomed.push_back(r.get());
    }
    for (Object* o : doomed) destroy(*o);
}

void World::run_start_pass() {
    // Only components added before this pass start now; later ones wait for the next frame.
    const std::size_t n = m_pending_start.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_pending_start[i].get();
        if (c == nullptr || c->m_started || !c->is_active_and_enabled()) continue;
        c->m_started = true;
        guarded(*c, "on_start", [&] { c->on_start(); });
    }
    std::erase_if(m_pending_start, [](const Handle<Component>& h) {
        const Component* c = h.get();
        return c == nullptr || c->m_started;
    });
}

void World::rebuild_hooks() {
    m_update_hooks.clear();
    m_advance_hooks.clear();
    for (const auto& r : m_roots.items()) collect_hooks(*r);
    m_hooks_stale = false;
}

void World::collect_hooks(const Object& o) {
    for (const auto& c : o.m_components) {
        if (!c->m_alive) continue;
        if (c->m_updates) m_update_hooks.push_back(c.get());
        if (c->m_advances) m_advance_hooks.push_back(c.get());
    }
    for (const auto& child : o.m_children.items()) collect_hooks(*child);
}

namespace {

// The hook passes touch components scattered over the heap; asking for them a few entries ahead
// keeps a large world from waiting on memory for every one.
constexpr std::size_t k_prefetch_ahead = 16;

// Asks for the component some steps ahead. A pass reads each component (its activity is
// remembered there) and not its object.
inline void prefetch_ahead(const std::vector<Component*>& list, std::size_t i) {
    if (i + k_prefetch_ahead < list.size()) prefetch_whole(list[i + k_prefetch_ahead]);
}

}  // namespace

void World::take_snapshot(const std::vector<Component*>& hooks, std::vector<Component*>& out) const {
    out.clear();
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        prefetch_ahead(hooks, i);
        Component* c = hooks[i];
        if (c->m_started && c->is_active_and_enabled()) out.push_back(c);
    }
}

void World::run_pass(const std::vector<Component*>& snapshot, const char* name, void (Component::*hook)()) {
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        prefetch_ahead(snapshot, i);
        Component* c = snapshot[i];
        if (c->is_active_and_enabled()) guarded(*c, name, [&] { (c->*hook)(); });
    }
}

namespace {

// Frees the list's entries in order, asking for each some steps ahead.
template <class T>
void free_in_order(std::vector<std::unique_ptr<T>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + k_prefetch_ahead < list.size()) __builtin_prefetch(list[i + k_prefetch_ahead].get());
        list[i].reset();
    }
    list.clear();
}

}  // namespace

// Objects read all their lines when freed, and their components after them: the components are
// asked for once the object's list of them has had time to arrive.
void World::free_objects(std::vector<std::unique_ptr<Object>>& list) {
    constexpr std::size_t components_ahead = k_prefetch_ahead / 2;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + k_prefetch_ahead < list.size()) prefetch_whole(list[i + k_prefetch_ahead].get());
        if (i + components_ahead < list.size()) {
            const Object& o = *list[i + components_ahead];
            for (const auto& c : o.m_components) __builtin_prefetch(c.get());
        }
        list[i].reset();
    }
    list.clear();
}

void World::free_destroyed() {
    // Freeing can run destructors that destroy more, so loop until nothing is left.
    while (!m_dead_objects.empty() || !m_dead_components.empty()) {
        auto objects = std::move(m_dead_objects);
        auto components = std::move(m_dead_components);
        m_dead_objects.clear();
        m_dead_components.clear();
        free_in_order(components);
        free_objects(objects);
    }
}

void World::frame(Micros dt) {
    if (m_in_frame) {
        log_error("frame: called from inside a frame; ignored");
        return;
    }
    m_in_frame = true;
    World* keep = g_current;
    g_current = this;

    m_clock.advance(dt);
    m_wall->on_frame(m_clock.unscaled_delta());

    const auto hooks = m_pre_frame;
    for (const auto& h : hooks) {
        try {
            h.fn();
        } catch (const std::exception& e) {
            log_error("pre-frame hook threw: {}", e.what());
        }
    }

    m_stages.apply();
    m_input.dispatch();
    run_start_pass();

    // Both passes run over what was there before the first of them; only components whose class
    // overrides a hook are listed for it, since the others' hooks do nothing. The snapshots hold
    // raw pointers safely: nothing is freed before the end of the frame.
    if (m_hooks_stale) rebuild_hooks();
    take_snapshot(m_update_hooks, m_update_snapshot);
    take_snapshot(m_advance_hooks, m_advance_snapshot);
    run_pass(m_update_snapshot, "on_update", &Component::on_update);

    m_routines.resume_due();
    m_timers.fire_due();

    run_pass(m_advance_snapshot, "on_advance", &Component::on_advance);
    m_update_snapshot.clear();
    m_advance_snapshot.clear();

    free_destroyed();
    g_current = keep;
    m_in_frame = false;
}

}  // namespace eng
