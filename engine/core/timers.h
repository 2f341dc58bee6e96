#pragma once

#include "engine/core/clock.h"
#include "engine/core/handle.h"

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

private:
    struct Timer {
        Handle<Component> owner;
        std::string name;
        std::function<void()> call;
        Micros due = 0;
        Micros interval = 0;  // 0: fires once
        TimeBase base = TimeBase::scaled;
        std::uint64_t order = 0;
        bool cancelled = false;
    };

    void add(Handle<Component> owner, std::string name, Micros delay, Micros interval,
             std::function<void()> call, TimeBase base);
    Micros now(TimeBase base) const;

    const Clock& m_clock;
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::uint64_t m_next_order = 1;
    std::uint64_t m_pass_limit = 0;  // timers set from this order on wait for the next pass
    bool m_firing = false;
};

}  // namespace eng
