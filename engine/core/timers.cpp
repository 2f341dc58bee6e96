#include "engine/core/timers.h"

#include "engine/core/log.h"

#include <algorithm>
#include <queue>

namespace eng {

Micros Timers::now(TimeBase base) const {
    return base == TimeBase::real ? m_clock.unscaled_time() : m_clock.time();
}

void Timers::add(Handle<Component> owner, std::string name, Micros delay, Micros interval,
                 std::function<void()> call, TimeBase base) {
    if (!owner.alive()) {
        log_error("invoke \"{}\": the owner is destroyed", name);
        return;
    }
    if (!call) {
        log_error("invoke \"{}\": no callable given", name);
        return;
    }
    auto t = std::make_unique<Timer>();
    t->owner = owner;
    t->name = std::move(name);
    t->call = std::move(call);
    t->due = now(base) + std::max<Micros>(delay, 0);
    t->interval = interval;
    t->base = base;
    t->order = m_next_order++;
    m_timers.push_back(std::move(t));
}

void Timers::invoke(Handle<Component> owner, std::string name, Micros delay, std::function<void()> call,
                    TimeBase base) {
    add(owner, std::move(name), delay, 0, std::move(call), base);
}

void Timers::invoke_repeating(Handle<Component> owner, std::string name, Micros first_delay, Micros interval,
                              std::function<void()> call, TimeBase base) {
    if (interval <= 0) {
        log_error("invoke_repeating \"{}\": the interval must be positive", name);
        return;
    }
    add(owner, std::move(name), first_delay, interval, std::move(call), base);
}

void Timers::cancel(Handle<Component> owner, std::string_view name) {
    for (auto& t : m_timers) {
        if (t->owner == owner && t->name == name) t->cancelled = true;
    }
}

void Timers::cancel_all(Handle<Component> owner) {
    for (auto& t : m_timers) {
        if (t->owner == owner) t->cancelled = true;
    }
}

bool Timers::is_invoking(Handle<Component> owner, std::string_view name) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const auto& t) {
        return !t->cancelled && t->owner == owner && t->name == name;
    });
}

bool Timers::is_invoking(Handle<Component> owner) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const auto& t) { return !t->cancelled && t->owner == owner; });
}

void Timers::fire_due() {
    if (m_firing) return;
    m_firing = true;
    m_pass_limit = m_next_order;

    // A heap of the due timers, earliest due time first, then the order they were set in.
    struct Due {
        Micros due;
        std::uint64_t order;
        Timer* timer;
    };
    auto later = [](const Due& a, const Due& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; };
    std::priority_queue<Due, std::vector<Due>, decltype(later)> heap(later);
    for (auto& t : m_timers) {
        if (!t->cancelled && t->order < m_pass_limit && t->due <= now(t->base)) heap.push({t->due, t->order, t.get()});
    }
    while (!heap.empty()) {
        Timer& t = *heap.top().timer;
        heap.pop();
        if (t.cancelled) continue;
        if (!t.owner.alive()) {
            t.cancelled = true;
            continue;
        }
        if (t.interval > 0) {
            t.due += t.interval;
            if (t.due <= now(t.base)) heap.push({t.due, t.order, &t});
        } else {
            t.cancelled = true;  // a one-shot is over once it fires
        }
        // Timers are erased only after the pass, so t stays valid whatever the call cancels or sets.
        try {
            t.call();
        } catch (const std::exception& e) {
            log_error("timer \"{}\" threw: {}", t.name, e.what());
        }
    }
    std::erase_if(m_timers, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
    m_firing = false;
}

std::size_t Timers::count() const {
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return !t->cancelled; }));
}

}  // namespace eng
