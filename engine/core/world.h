#pragma once

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/routines.h"
#include "engine/core/stage.h"
#include "engine/core/timers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using HookId = std::uint64_t;

// Holds the object tree, the registry behind handles, the clock, routines, timers, stages and
// input, and runs the frame loop. The most recently created live world is the current one, which
// handles resolve through and which game code reaches with World::current().
class World {
public:
    World();
    ~World();  // destroys every object (their on_destroy hooks run), then frees them
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world, or null when none exists.
    static World* current();
    void make_current();

    // A new active object, last child of parent (a root when parent is null). A dead parent gives an
    // error log and a root instead.
    Object& create(std::string name, Object* parent = nullptr);

    std::size_t root_count() const { return m_roots.size(); }
    Object* root(std::size_t index) const { return m_roots.at(index); }
    std::size_t object_count() const { return m_object_count; }

    // A count of changes of the tree and of what its widgets show (see Object::changed_at);
    // equal counts mean nothing changed between two reads. roots_changed_at: the last change
    // of the list of roots (one made, destroyed, moved, renamed or (de)activated).
    std::uint64_t changes() const { return m_changes; }
    std::uint64_t roots_changed_at() const { return m_roots_changed_at; }

    // The first live object of that name in tree order (roots in order, depth first), inactive ones
    // included; null when there is none. Silent.
    Object* find_global(std::string_view name) const;
    // A path whose first segment names a root (or else any object, as find_global), the rest relative
    // to it. Logs an error and returns null when nothing matches.
    Object* find_path(std::string_view path) const;
    Object* try_find_path(std::string_view path) const;

    // Kills the object and its subtree at once: handles read gone, look-ups skip it, its parent no
    // longer lists it, its routines and timers are dropped, on_destroy hooks and destroy listeners run.
    // The memory is freed at the end of the frame. Destroying twice is harmless.
    void destroy(Object& object);
    void destroy(Component& component);

    // Called with every object destroyed (each of a subtree), after its components' on_destroy.
    HookId add_destroy_listener(std::function<void(Object&)> listener);
    void remove_destroy_listener(HookId id);

    // Service hooks run in every frame right after the clock advances (HTTP polling and the like),
    // in the order added.
    HookId add_pre_frame_hook(std::function<void()> hook);
    void remove_pre_frame_hook(HookId id);

    // One frame of unscaled length dt: clock -> pre-frame hooks -> stage load -> input -> start ->
    // update -> routines -> timers -> advance -> free the destroyed.
    void frame(Micros dt);

    Clock& clock() { return m_clock; }
    const Clock& clock() const { return m_clock; }
    Routines& routines() { return m_routines; }
    Timers& timers() { return m_timers; }
    Stages& stages() { return m_stages; }
    Input& input() { return m_input; }

    // Dates: a manual wall clock starting at k_default_wall_start that follows the frames, unless
    // another one is set (the driver sets the system clock; the game adds the server's offset).
    const WallClock& wall_clock() const { return *m_wall; }
    void set_wall_clock(std::unique_ptr<WallClock> clock);

    Registry& registry() { return m_registry; }
    const Registry& registry() const { return m_registry; }

    // Destroys every root that does not survive loads; survivors nested under a doomed root are
    // lifted to the roots first. Used by stage activation.
    void destroy_non_survivors();

private:
    friend class Object;
    friend class Component;
    Object* path_start(std::string_view first) const;
    void register_object(Object& o);
    void register_component(Object& owner, Component& c);
    void kill(Object& o, std::vector<Object*>& dead);
    void retire(Component& c);
    void run_start_pass();
    // Anything activated, deactivated, moved or destroyed: remembered activity is stale.
    static void activity_changed() { ++detail::activity_epoch; }
    // The tree order of the hook lists is stale.
    void order_changed() { m_hooks_stale = true; }
    void rebuild_hooks();
    void collect_hooks(const Object& o);
    void take_snapshot(const std::vector<Component*>& hooks, std::vector<Component*>& out) const;
    // Calls hook(c) for every c of the snapshot that is still alive, enabled and active in hierarchy.
    void run_pass(const std::vector<Component*>& snapshot, const char* name, void (Component::*hook)());
    void free_destroyed();
    static void free_objects(std::vector<std::unique_ptr<Object>>& list);

    // The memory of objects and components; declared first, so it goes after all of them.
    detail::BlockPool m_blocks;
    World* m_previous_current = nullptr;
    Registry m_registry;
    Clock m_clock;
    std::unique_ptr<WallClock> m_wall;
    Routines m_routines;
    Timers m_timers;
    Stages m_stages;
    Input m_input;

    ChildList m_roots;
    std::vector<std::unique_ptr<Object>> m_dead_objects;
    std::vector<std::unique_ptr<Component>> m_dead_components;
    // The objects being destroyed, subtree by subtree; a destroy nested in a hook works above its
    // caller's part.
    std::vector<Object*> m_dying;
    std::vector<Handle<Component>> m_pending_start;
    // Every live component whose class may override on_update (on_advance), in tree order,
    // inactive subtrees included; rebuilt before a frame's passes when the tree changed shape.
    // Their raw pointers are read only when the lists are not stale.
    std::vector<Component*> m_update_hooks;
    std::vector<Component*> m_advance_hooks;
    bool m_hooks_stale = true;
    // A frame's snapshots of the hook lists: started, enabled and active in hierarchy.
    std::vector<Component*> m_update_snapshot;
    std::vector<Component*> m_advance_snapshot;
    std::size_t m_object_count = 0;
    std::uint64_t m_changes = 0;
    std::uint64_t m_roots_changed_at = 0;

    struct Hook {
        HookId id;
        std::function<void()> fn;
    };
    struct Listener {
        HookId id;
        std::function<void(Object&)> fn;
    };
    std::vector<Hook> m_pre_frame;
    std::vector<Listener> m_destroy_listeners;
    HookId m_next_hook = 1;
    bool m_in_frame = false;
};

// The current world; aborts with a message when there is none (game code runs only inside one).
World& world();

}  // namespace eng
