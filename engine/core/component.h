#pragma once

#include "engine/core/handle.h"
#include "engine/core/pool.h"
#include "engine/core/routine.h"
#include "engine/core/timers.h"

#include <functional>
#include <new>
#include <string>
#include <string_view>

namespace eng {

namespace detail {
// Bumped whenever an object of any world is activated, deactivated, moved or destroyed: activity
// remembered in an earlier epoch is stale.
inline std::uint64_t activity_epoch = 1;
}  // namespace detail

class Object;
class World;
class DumpFields;
struct DragEvent;

// The base of everything attached to an object: behaviours (game code) and widgets (engine/ui).
// An object owns its components; create them with Object::add<T>(), never with new.
//
// Hooks, in the frame loop's order: on_create when added; on_start once, in the first frame in which
// the component is enabled and its object active in hierarchy (before its first on_update);
// on_update every frame while so; on_advance after the timers (tweens); on_destroy when it or its
// object is destroyed (by then it reads as dead and its routines and timers are gone).
// An exception that escapes a hook is logged as an error and the loop goes on.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    // Each component's memory starts with a note of where it came from: Object::add takes it from
    // its world's pool, which gets it back; any other new takes it from the heap.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, detail::BlockPool& pool);
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, detail::BlockPool& pool) noexcept;  // a constructor threw
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *m_object; }
    World& world() const { return *m_world; }
    bool alive() const { return m_alive; }
    bool started() const { return m_started; }

    bool enabled() const { return m_enabled; }
    // A change is counted as a change of what its object shows (Object::note_change).
    void set_enabled(bool enabled) {
        if (m_enabled == enabled) return;
        m_enabled = enabled;
        note_change();
    }
    // Alive, enabled and on an object that is active in hierarchy. The object's activity is
    // remembered until the next change of activity anywhere, so a frame reads it once.
    bool is_active_and_enabled() const {
        return m_alive && m_enabled &&
               (m_activity_epoch == detail::activity_epoch ? m_active_cached : refresh_activity());
    }

    // Dead at once; the memory goes at the end of the frame. Destroying twice is harmless.
    void destroy();

    Handle<Component> handle() const { return Handle<Component>::from_raw(m_slot, m_generation); }

    // Routines owned by this component; all stop when it is destroyed.
    RoutineRef start_routine(Routine routine);
    void stop_routine(const RoutineRef& ref);
    void stop_all_routines();

    // Timers by method name, keyed by (this component, name). Delays in seconds of game time unless
    // base is TimeBase::real.
    void invoke(std::string name, float delay, std::function<void()> call, TimeBase base = TimeBase::scaled);
    void invoke_repeating(std::string name, float first_delay, float interval, std::function<void()> call,
                          TimeBase base = TimeBase::scaled);
    void cancel_invoke(std::string_view name);
    void cancel_invoke();
    bool is_invoking(std::string_view name) const;
    bool is_invoking() const;

protected:
    // Counts a change of what this component shows as its object's (Object::note_change); a
    // widget's setters call it when a value really changed. Nothing before it is attached.
    void note_change();

    virtual void on_create() {}
    virtual void on_start() {}
    virtual void on_update() {}
    virtual void on_advance() {}
    virtual void on_destroy() {}
    // Input: a tap on the object (as a touch or the back key would deliver it) and drags on it.
    virtual void on_tap() {}
    virtual void on_drag(const DragEvent& /*event*/) {}
    // Appends this component's fields to its object's line of the tree dump.
    virtual void dump_fields(DumpFields& /*out*/) const {}

private:
    friend class Object;
    friend class World;
    friend class Input;
    friend class Dumper;

    bool refresh_activity() const;

    Object* m_object = nullptr;
    World* m_world = nullptr;  // its object's, kept here so that hooks reach it without the object
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
    bool m_alive = false;
    bool m_enabled = true;
    bool m_started = false;
    bool m_had_routines = false;  // lets destruction skip the scheduler scans
    bool m_had_timers = false;
    // Whether its class may override on_update / on_advance; the frame loop calls only those.
    bool m_updates = true;
    bool m_advances = true;
    mutable bool m_active_cached = false;
    mutable std::uint64_t m_activity_epoch = 0;  // the epoch m_active_cached was taken in
};

// Game code names its per-frame classes behaviours; they are plain components.
using Behaviour = Component;

}  // namespace eng
