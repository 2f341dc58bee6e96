#include "engine/core/timers.h"

#include "engine/core/log.h"

#include <algorithm>

namespace eng {

Micros Timers::now(TimeBase base) const {
    return base == TimeBase::real ? m_clock.unscaled_time() : m_clock.time();
}

namespace {

bool later(Micros due_a, std::uint64_t order_a, Micros due_b, std::uint64_t order_b) {
    return due_a != due_b ? due_a > due_b : order_a > order_b;
}

}  // namespace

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
    t->index = m_timers.size();
    Timer& timer = *t;
    m_timers.push_back(std::move(t));
    if (owner.slot() >= m_by_slot.size()) m_by_slot.resize(owner.slot() + 1);
    auto& owned = m_by_slot[owner.slot()];
    timer.owner_index = owned.size();
    owned.push_back(&timer);
    timer.queued = true;
    if (m_firing) {
        m_set_in_pass.push_back(&timer);
    } else {
        push(timer);
    }
}

void Timers::push(Timer& t) {
    auto& h = heap(t.base);
    h.push_back({t.due, t.order, &t});
    std::push_heap(h.begin(), h.end(), [](const Due& a, const Due& b) { return later(a.due, a.order, b.due, b.order); });
}

Timers::Timer* Timers::pop_due() {
    const auto cmp = [](const Due& a, const Due& b) { return later(a.due, a.order, b.due, b.order); };
    std::vector<Due>* best = nullptr;
    for (TimeBase base : {TimeBase::scaled, TimeBase::real}) {
        auto& h = heap(base);
        while (!h.empty() && h.front().timer->cancelled) {
            Timer& dead = *h.front().timer;
            std::pop_heap(h.begin(), h.end(), cmp);
            h.pop_back();
            --m_cancelled_queued;
            dead.queued = false;
            release(dead);
        }
        if (h.empty() || h.front().due > now(base)) continue;
        if (best == nullptr || cmp(best->front(), h.front())) best = &h;
    }
    if (best == nullptr) return nullptr;
    Timer* t = best->front().timer;
    std::pop_heap(best->begin(), best->end(), cmp);
    best->pop_back();
    t->queued = false;
    return t;
}

void Timers::forget_owner(Timer& t) {
    auto& owned = m_by_slot[t.owner.slot()];
    const std::size_t i = t.owner_index;
    if (i + 1 != owned.size()) {
        owned[i] = owned.back();
        owned[i]->owner_index = i;
    }
    owned.pop_back();
}

const std::vector<Timers::Timer*>* Timers::owned_by(Handle<Component> owner) const {
    if (owner.slot() >= m_by_slot.size() || m_by_slot[owner.slot()].empty()) return nullptr;
    return &m_by_slot[owner.slot()];
}

void Timers::release(Timer& t) {
    forget_owner(t);
    // Swap-remove from the owning list; the last timer takes its place.
    const std::size_t i = t.index;
    if (i + 1 != m_timers.size()) {
        m_timers[i] = std::move(m_timers.back());
        m_timers[i]->index = i;
    }
    m_timers.pop_back();
}

void Timers::mark_cancelled(Timer& t) {
    if (t.cancelled) return;
    t.cancelled = true;
    if (t.queued) ++m_cancelled_queued;
}

void Timers::compact() {
    std::size_t queued = m_set_in_pass.size();
    for (const auto& h : m_heaps) queued += h.size();
    if (m_cancelled_queued < 64 || 2 * m_cancelled_queued < queued) return;
    const auto cmp = [](const Due& a, const Due& b) { return later(a.due, a.order, b.due, b.order); };
    for (auto& h : m_heaps) {
        std::erase_if(h, [](const Due& d) { return d.timer->cancelled; });
        std::make_heap(h.begin(), h.end(), cmp);
    }
    std::erase_if(m_set_in_pass, [](const Timer* t) { return t->cancelled; });
    m_cancelled_queued = 0;
    // What the heaps no longer hold goes; indexes are renumbered once.
    for (const auto& t : m_timers) {
        if (t->cancelled) forget_owner(*t);
    }
    std::erase_if(m_timers, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
    for (std::size_t i = 0; i < m_timers.size(); ++i) m_timers[i]->index = i;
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
    if (const auto* owned = owned_by(owner)) {
        for (Timer* t : *owned) {
            if (t->owner == owner && t->name == name) mark_cancelled(*t);
        }
    }
}

void Timers::cancel_all(Handle<Component> owner) {
    if (const auto* owned = owned_by(owner)) {
        for (Timer* t : *owned) {
            if (t->owner == owner) mark_cancelled(*t);
        }
    }
}

bool Timers::is_invoking(Handle<Component> owner, std::string_view name) const {
    const auto* owned = owned_by(owner);
    return owned != nullptr && std::any_of(owned->begin(), owned->end(), [&](const Timer* t) {
               return t->owner == owner && !t->cancelled && t->name == name;
           });
}

bool Timers::is_invoking(Handle<Component> owner) const {
    const auto* owned = owned_by(owner);
    return owned != nullptr && std::any_of(owned->begin(), owned->end(),
                                           [&](const Timer* t) { return t->owner == owner && !t->cancelled; });
}

void Timers::fire_due() {
    if (m_firing) return;
    // A run of cancels (a subtree destroyed) is dropped in one pass, not popped one by one.
    compact();
    m_firing = true;
    // Timers set during the pass wait in m_set_in_pass, so only those set before it can fire.
    while (Timer* fired = pop_due()) {
        Timer& t = *fired;
        if (!t.owner.alive()) {
            t.cancelled = true;
            release(t);
            continue;
        }
        if (t.interval > 0) {
            t.due += t.interval;
            t.queued = true;
            push(t);
        } else {
            t.cancelled = true;  // a one-shot is over once it fires
        }
        // A fired one-shot is freed only after its call, so t stays valid whatever the call does.
        try {
            t.call();
        } catch (const std::exception& e) {
            log_error("timer \"{}\" threw: {}", t.name, e.what());
        }
        if (t.interval == 0) release(t);
    }
    for (Timer* t : m_set_in_pass) {
        if (t->cancelled) {
            t->queued = false;
            --m_cancelled_queued;
            release(*t);
        } else {
            push(*t);
        }
    }
    m_set_in_pass.clear();
    compact();
    m_firing = false;
}

std::size_t Timers::count() const {
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return !t->cancelled; }));
}

}  // namespace eng
