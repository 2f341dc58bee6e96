#include "engine/core/routines.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

#include <algorithm>

namespace eng {

using detail::RoutineRecord;
using detail::RoutineStatus;
using Kind = detail::WaitAwaiter::Kind;

WaitTime seconds(float s) { return {seconds_to_micros(s), false}; }
WaitTime real_seconds(float s) { return {seconds_to_micros(s), true}; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_frame) m_frame.destroy();
        m_frame = std::exchange(other.m_frame, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_frame) m_frame.destroy();
}

namespace detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    RoutineRecord& r = *record;
    const Clock& clock = r.scheduler->m_clock;
    r.wait = kind;
    r.wait_frame = clock.frame_count();
    r.condition = std::move(condition);
    r.awaited = std::move(awaited);
    r.owns_awaited = owns_awaited;
    if (kind == Kind::routine && r.awaited->record != nullptr) r.awaited->record->waiters.push_back(r.state);
    if (kind == Kind::time) r.due = clock.time() + duration;
    if (kind == Kind::real_time) r.due = clock.unscaled_time() + duration;
    if (kind == Kind::cancel_self) r.cancel_pending = true;
}

WaitAwaiter RoutinePromise::await_transform(WaitTime w) {
    return {m_record, w.real ? WaitAwaiter::Kind::real_time : WaitAwaiter::Kind::time, w.duration, {}, {}};
}

WaitAwaiter RoutinePromise::await_transform(NextFrame) { return {m_record, WaitAwaiter::Kind::frame, 0, {}, {}}; }

WaitAwaiter RoutinePromise::await_transform(WaitUntil w) {
    if (!w.condition) return {m_record, WaitAwaiter::Kind::frame, 0, {}, {}};
    return {m_record, WaitAwaiter::Kind::condition, 0, std::move(w.condition), {}};
}

RoutineAwaiter RoutinePromise::await_transform(const RoutineRef& ref) {
    if (ref.empty() || ref.done()) return {{m_record, WaitAwaiter::Kind::frame, 0, {}, {}}, true};
    if (ref.cancelled()) return {{m_record, WaitAwaiter::Kind::cancel_self, 0, {}, {}}, false};
    return {{m_record, WaitAwaiter::Kind::routine, 0, {}, ref.m_state}, false};
}

RoutineAwaiter RoutinePromise::await_transform(Routine&& routine) {
    const RoutineRef ref = m_record->scheduler->start(m_record->owner, std::move(routine));
    RoutineAwaiter a = await_transform(ref);
    a.wait.owns_awaited = true;
    return a;
}

}  // namespace detail

Routines::~Routines() {
    m_depth = 1;  // nothing is erased while frames are torn down
    for (auto& r : m_records) {
        if (!r->over) cancel(*r);
    }
    m_records.clear();
}

RoutineRef Routines::start(Handle<Component> owner, Routine routine) {
    if (!routine.valid()) {
        log_error("start_routine: the routine is empty (moved from or already started)");
        return {};
    }
    if (!owner.alive()) {
        log_error("start_routine: the owner is destroyed; the routine does not run");
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    record->scheduler = this;
    record->frame = routine.release();
    record->owner = owner;
    record->state = std::make_shared<detail::RoutineState>();
    record->state->record = record.get();
    record->state->start_order = m_next_order++;
    record->frame.promise().m_record = record.get();
    RoutineRecord& r = *record;
    RoutineRef ref(r.state);
    m_records.push_back(std::move(record));
    if (owner.slot() >= m_by_slot.size()) m_by_slot.resize(owner.slot() + 1);
    m_by_slot[owner.slot()].records.push_back(&r);
    ++m_depth;
    resume(r);
    --m_depth;
    return ref;
}

void Routines::resume(RoutineRecord& r) {
    r.in_resume = true;
    r.frame.resume();
    r.in_resume = false;
    if (r.frame.promise().error()) {
        try {
            std::rethrow_exception(r.frame.promise().error());
        } catch (const std::exception& e) {
            const Component* owner = r.owner.get();
            log_error("routine on \"{}\" failed: {}", owner ? owner->object().path() : std::string("?"), e.what());
        } catch (...) {
            log_error("routine failed with a non-standard exception");
        }
        cancel(r);
    } else if (r.cancel_pending) {
        cancel(r);
    } else if (r.frame.done()) {
        finish(r);
    }
}

void Routines::mark_over(RoutineRecord& r, RoutineStatus status) {
    r.over = true;
    r.state->status = status;
    r.state->record = nullptr;
    ++m_over;
}

void Routines::finish(RoutineRecord& r) {
    mark_over(r, RoutineStatus::done);
    r.waiters.clear();
    r.frame.destroy();
}

void Routines::cancel(RoutineRecord& r) {
    if (r.over) return;
    if (r.in_resume) {
        // Its body is on the stack; the frame goes when the body next suspends.
        r.cancel_pending = true;
        return;
    }
    mark_over(r, RoutineStatus::cancelled);
    ++m_depth;
    // A routine it started by awaiting it is part of it, and goes first, as an inner call would.
    if (r.wait == Kind::routine && r.owns_awaited) {
        if (RoutineRecord* child = r.awaited->record) cancel(*child);
    }
    r.frame.destroy();  // locals' destructors run here and may stop or start other routines
    // Whatever waits on this routine would wait forever; it is cancelled too, in start order. Nothing
    // joins the list now: awaiting an ended routine does not wait on it.
    auto waiters = std::move(r.waiters);
    std::sort(waiters.begin(), waiters.end(),
              [](const auto& a, const auto& b) { return a->start_order < b->start_order; });
    for (const auto& ws : waiters) {
        RoutineRecord* w = ws->record;
        if (w != nullptr && w->wait == Kind::routine && w->awaited == r.state) cancel(*w);
    }
    --m_depth;
    compact();
}

void Routines::stop(const RoutineRef& ref) {
    if (ref.empty() || !ref.running()) return;
    if (RoutineRecord* r = ref.m_state->record) cancel(*r);
}

void Routines::stop_all(Handle<Component> owner) {
    Owned* owned = owned_by(owner);
    if (owned == nullptr || owned->records.empty()) return;
    // The list stays put while m_depth holds compaction off; cancels may append to it (and may grow
    // m_by_slot, so it is reached by index).
    const std::uint32_t slot = owner.slot();
    ++m_depth;
    for (std::size_t i = 0; i < m_by_slot[slot].records.size(); ++i) {
        RoutineRecord* r = m_by_slot[slot].records[i];
        if (!r->over && r->owner == owner) cancel(*r);
    }
    --m_depth;
    // A routine that stopped its own owner ends at its next suspension; it stays listed until then.
    auto& records = m_by_slot[slot].records;
    if (m_depth == 0 && std::all_of(records.begin(), records.end(), [](const RoutineRecord* r) { return r->over; })) {
        records.clear();
    }
    compact();
}

bool Routines::wait_met(RoutineRecord& r) {
    // Every wait set in this frame resumes in a later one, including a wait of 0 s.
    if (r.wait_frame >= m_clock.frame_count()) return false;
    switch (r.wait) {
        case Kind::frame: return true;
        case Kind::time: return m_clock.time() >= r.due;
        case Kind::real_time: return m_clock.unscaled_time() >= r.due;
        case Kind::condition: return r.condition();
        case Kind::routine: return r.awaited->status == RoutineStatus::done;
        case Kind::cancel_self: return false;
    }
    return false;
}

void Routines::resume_due() {
    ++m_depth;
    const std::size_t n = m_records.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineRecord& r = *m_records[i];
        if (r.over) continue;
        if (!r.owner.alive()) {
            cancel(r);
            continue;
        }
        if (r.wait == Kind::routine && r.awaited->status == RoutineStatus::cancelled) {
            cancel(r);
            continue;
        }
        bool met = false;
        try {
            met = wait_met(r);
        } catch (const std::exception& e) {
            log_error("routine wait condition threw: {}; the routine is stopped", e.what());
            cancel(r);
            continue;
        }
        if (met) resume(r);
    }
    --m_depth;
    compact();
}

void Routines::compact() {
    if (m_depth != 0 || m_over < 64 || 2 * m_over < m_records.size()) return;
    ++m_compactions;
    for (const auto& r : m_records) {
        if (!r->over) continue;
        Owned* owned = owned_by(r->owner);
        if (owned == nullptr || owned->swept == m_compactions) continue;
        owned->swept = m_compactions;
        std::erase_if(owned->records, [](const RoutineRecord* o) { return o->over; });
    }
    std::erase_if(m_records, [](const std::unique_ptr<RoutineRecord>& r) { return r->over; });
    m_over = 0;
}

std::size_t Routines::count() const {
    return static_cast<std::size_t>(
        std::count_if(m_records.begin(), m_records.end(), [](const auto& r) { return !r->over; }));
}

}  // namespace eng
