#pragma once

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/pool.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class TimeBase { scaled, real };

// Timers that call a named method of a component after a delay or repeatedly, keyed by
// (owner handle, method name). One per world; game code reaches it through Component.
class Timers {
public:
    explicit Timers(const Clock& clock) : m_clock(clock) {}

    // The callable is what the name stands for (a lambda calling the method, or a handler-table call).
    // A negative delay counts as 0.
    void invoke(Handle<Component> owner, std::string name, Micros delay, std::function<void()> call,
                TimeBase base = TimeBase::scaled);
    // A non-positive interval is refused with an error log.
    void invoke_repeating(Handle<Component> owner, std::string name, Micros first_delay, Micros interval,
                          std::function<void()> call, TimeBase base = TimeBase::scaled);

    // Cancels every timer of that owner under that name; safe from inside the timer's own call.
    void cancel(Handle<Component> owner, std::string_view name);
    void cancel_all(Handle<Component> owner);
    bool is_invoking(Handle<Component> owner, std::string_view name) const;
    bool is_invoking(Handle<Component> owner) const;

    // The frame loop's pass: fires every due timer set before the pass, by due time, then by the order
    // they were set. A repeating timer fires once for each due time that passed, so an interval shorter
    // than a frame catches up in order. Before each fire the timer must still be scheduled and its
    // owner alive.
    void fire_due();

    std::size_t count() const;

    // Asks for the owner slot's list head, and (once that is at hand) its first timer, ahead of a
    // cancel_all that follows soon: destroying many owners then does not wait on each in turn.
    void prefetch_slot(std::uint32_t slot) const {
        if (slot < m_by_slot.size()) __builtin_prefetch(&m_by_slot[slot]);
    }
    void prefetch_owned(std::uint32_t slot) const {
        if (slot < m_by_slot.size() && m_by_slot[slot] != nullptr) __builtin_prefetch(m_by_slot[slot]);
    }

private:
    struct Timer {
        // What cancelling reads first comes first.
        Handle<Component> owner;
        // Its owner's slot's list.
        Timer* prev_owned = nullptr;
        Timer* next_owned = nullptr;
        bool cancelled = false;
        bool queued = false;  // in a heap (or waiting to join one)
        TimeBase base = TimeBase::scaled;
        Micros due = 0;
        Micros interval = 0;  // 0: fires once
        std::uint64_t order = 0;
        std::string name;
        std::function<void()> call;
    };    // A heap entry: due time, then the order set in, earliest on top.
    struct Due {
        Micros due;
        std::uint64_t order;
        Timer* timer;
    };

    void add(Handle<Component> owner, std::string name, Micros delay, Micros interval,
             std::function<void()> call, TimeBase base);
    Micros now(TimeBase base) const;
    std::vector<Due>& heap(TimeBase base) { return m_heaps[base == TimeBase::real ? 1 : 0]; }
    void push(Timer& t);
    // The earliest timer due now of either heap, taken off it; null when none is due. Cancelled
    // timers met on top are dropped on the way.
    Timer* pop_due();
    // Frees a cancelled timer that no heap holds any more.
    void release(Timer& t);
    void mark_cancelled(Timer& t);
    // The first of the timers listed under the owner's slot (the owner's, live and cancelled ones the
    // heaps still hold, and an earlier owner's cancelled ones); null when there are none.
    Timer* owned_by(Handle<Component> owner) const {
        return owner.slot() < m_by_slot.size() ? m_by_slot[owner.slot()] : nullptr;
    }
    void forget_owner(Timer& t);
    // Drops the cancelled entries from the heaps once they are most of them.
    void compact();

    const Clock& m_clock;
    // Every timer set and not yet freed: a cancelled one stays until no heap holds it.
    detail::Slab<Timer> m_timers;
    std::size_t m_held = 0;
    std::size_t m_cancelled_held = 0;
    // The head of each owner's list of timers by the owner's registry slot, so that cancelling them
    // costs what the owner has, not what all have. A slot's list may still hold cancelled timers of
    // an earlier owner of the slot until the heaps let them go, so readers match the owner handle.
    std::vector<Timer*> m_by_slot;
    // Scaled and real time; kept between frames, so a pass costs the timers due, not all of them.
    std::vector<Due> m_heaps[2];
    std::vector<Timer*> m_set_in_pass;  // join the heaps after the pass, so they wait for the next
    std::size_t m_cancelled_queued = 0;  // cancelled timers the heaps still hold
    std::uint64_t m_next_order = 1;
    bool m_firing = false;
};

}  // namespace eng
