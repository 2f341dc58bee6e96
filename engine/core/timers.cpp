/*
 * Keeps each timer in a per-slot owner list, for cancelling and lookup, and in one of two heaps,
 * for firing by due time. Cancelling only flags a timer; its memory is released later, when its
 * queue entry is dropped. fire_due() takes due timers off the heaps one at a time and runs their
 * calls, which may themselves set or cancel timers. The held and cancelled counters must change
 * together with the flags, since count() and compact() rely on them.
 */
#include "engine/core/timers.h"

#include "engine/core/log.h"

#include <algorithm>

namespace eng {

Micros Timers::now(TimeBase base) const {
    return base == TimeBase::real ? m_clock.unscaled_time() : m_clock.time();
}

namespace {

// The standard heap functions keep the greatest element on top, so ordering by "later" puts the
// earliest there. With equal due times the lower order wins: (100, 5) fires before (100, 7).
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
    Timer& timer = *m_timers.make();
    ++m_held;
    timer.owner = owner;
    timer.name = std::move(name);
    timer.call = std::move(call);
    timer.due = now(base) + std::max<Micros>(delay, 0);
    timer.interval = interval;
    timer.base = base;
    timer.order = m_next_order++;
    if (owner.slot() >= m_by_slot.size()) m_by_slot.resize(owner.slot() + 1, nullptr);
    Timer*& head = m_by_slot[owner.slot()];
    timer.next_owned = head;
    if (head != nullptr) head->prev_owned = &timer;
    head = &timer;
    timer.queued = true;
    // A timer set by a running call stays out of the heaps, even with a delay of 0; otherwise a
    // call that sets itself again could keep the pass going forever.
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
        // Cancelled tops go whether due or not, so the front examined below is a live timer.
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
    if (t.prev_owned != nullptr) {
        t.prev_owned->next_owned = t.next_owned;
    } else {
        m_by_slot[t.owner.slot()] = t.next_owned;
    }
    if (t.next_owned != nullptr) t.next_owned->prev_owned = t.prev_owned;
}

// The timer must already be marked cancelled, because both counters drop here. With 5 held and 2
// cancelled, count() is 3, and it is still 3 after a release (4 and 1).
void Timers::release(Timer& t) {
    forget_owner(t);
    --m_held;
    --m_cancelled_held;
    m_timers.destroy(&t);
}

void Timers::mark_cancelled(Timer& t) {
    if (t.cancelled) return;
    t.cancelled = true;
    ++m_cancelled_held;
    // A one-shot whose call is running is in no queue, so it counts as held but not as queued.
    if (t.queued) ++m_cancelled_queued;
}

void Timers::compact() {
    std::size_t queued = m_set_in_pass.size();
    for (const auto& h : m_heaps) queued += h.size();
    // Sweeps only when at least 64 entries are cancelled and they make up half of the queue: 64 of
    // 100 is swept, 64 of 200 is left.
    if (m_cancelled_queued < 64 || 2 * m_cancelled_queued < queued) return;
    const auto cmp = [](const Due& a, const Due& b) { return later(a.due, a.order, b.due, b.order); };
    // Outside a pass every timer held is queued, so what leaves the queues here is freed here.
    const auto drop = [this](Timer* t) {
        if (!t->cancelled) return false;
        release(*t);
        return true;
    };
    for (auto& h : m_heaps) {
        // Asks for each timer some steps ahead; freeing reads both ends of it.
        constexpr std::size_t ahead = 16;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < h.size(); ++i) {
            if (i + ahead < h.size()) {
                const char* t = reinterpret_cast<const char*>(h[i + ahead].timer);
                __builtin_prefetch(t);
                __builtin_prefetch(t + sizeof(Timer) - 1);
            }
            if (!drop(h[i].timer)) h[kept++] = h[i];
        }
        h.resize(kept);
        // Closing the gaps can break the heap order, so it is rebuilt once over the survivors.
        std::make_heap(h.begin(), h.end(), cmp);
    }
    std::erase_if(m_set_in_pass, drop);
    m_cancelled_queued = 0;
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
    // Marking leaves the links alone, so the walk can go on through next_owned.
    for (Timer* t = owned_by(owner); t != nullptr; t = t->next_owned) {
        if (t->owner == owner && t->name == name) mark_cancelled(*t);
    }
}

void Timers::cancel_all(Handle<Component> owner) {
    for (Timer* t = owned_by(owner); t != nullptr; t = t->next_owned) {
        if (t->owner == owner) mark_cancelled(*t);
    }
}

bool Timers::is_invoking(Handle<Component> owner, std::string_view name) const {
    for (const Timer* t = owned_by(owner); t != nullptr; t = t->next_owned) {
        if (t->owner == owner && !t->cancelled && t->name == name) return true;
    }
    return false;
}

// A one-shot already reads as not invoking inside its own call, as it is marked before the call; a
// repeating timer still reads as invoking there.
bool Timers::is_invoking(Handle<Component> owner) const {
    for (const Timer* t = owned_by(owner); t != nullptr; t = t->next_owned) {
        if (t->owner == owner && !t->cancelled) return true;
    }
    return false;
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
            mark_cancelled(t);
            release(t);
            continue;
        }
        // Queued again before the call, so the call can cancel it like any other timer. The next
        // due time builds on the last one, not on the current time: due at 100 with interval 10, a
        // pass at 125 fires it for 100, 110 and 120 and leaves it at 130.
        if (t.interval > 0) {
            t.due += t.interval;
            t.queued = true;
            push(t);
        } else {
            mark_cancelled(t);  // a one-shot is over once it fires
        }
        // A fired one-shot is freed only after its call, so t stays valid whatever the call does.
        try {
            t.call();
        } catch (const std::exception& e) {
            log_error("timer \"{}\" threw: {}", t.name, e.what());
        }
        // A repeating timer is back in a heap by now, so even if its call cancelled it, the heap
        // entry still points at it and it must not be freed here.
        if (t.interval == 0) release(t);
    }
    for (Timer* t : m_set_in_pass) {
        // Cancelled in the same pass that set it: no heap has an entry for it, so it is freed
        // directly.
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

std::size_t Timers::count() const { return m_held - m_cancelled_held; }

}  // namespace eng
