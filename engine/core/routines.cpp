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

namespace {
// Never freed: a frame or a routine's state may outlive every world (a routine never started, a
// ref kept by game code). Reachable through this pointer until the process ends.
BlockPool& routine_blocks() {
    static BlockPool* const pool = new BlockPool;
    return *pool;
}
}  // namespace

void* RoutinePromise::operator new(std::size_t size) { return routine_blocks().allocate(size); }
void RoutinePromise::operator delete(void* frame, std::size_t size) noexcept {
    routine_blocks().deallocate(frame, size);
}

std::shared_ptr<RoutineState> make_routine_state() {
    return std::allocate_shared<RoutineState>(PoolAllocator<RoutineState>(routine_blocks()));
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    RoutineRecord& r = *record;
    const Clock& clock = r.scheduler->m_clock;
    r.wait = kind;
    r.wait_frame = clock.frame_count();
    r.condition = std::move(condition);
    r.awaited = std::move(awaited);
    r.owns_awaited = owns_awaited;
    if (kind == Kind::routine && r.awaited->record != nullptr) {
        r.awaited->record->waiters.push_back(r.state);
        r.awaited->record->has_waiters = true;
    }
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
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i] != nullptr && !m_records[i]->over) cancel(*m_records[i]);
    }
    for (RoutineRecord* r : m_records) {
        if (r != nullptr) m_slab.destroy(r);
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
    auto state = detail::make_routine_state();
    if (owner.slot() >= m_by_slot.size()) m_by_slot.resize(owner.slot() + 1);
    RoutineRecord& r = *m_slab.make();
    r.scheduler = this;
    r.frame = routine.release();
    r.owner = owner;
    r.state = std::move(state);
    r.state->record = &r;
    r.state->start_order = m_next_order++;
    r.frame.promise().m_record = &r;
    RoutineRef ref(r.state);
    r.pos = m_records.size();
    m_records.push_back(&r);
    Owned& owned = m_by_slot[owner.slot()];
    r.prev_owned = owned.tail;
    (owned.tail != nullptr ? owned.tail->next_owned : owned.head) = &r;
    owned.tail = &r;
    r.listed = true;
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
    if (r.has_waiters) r.waiters.clear();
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
    if (r.has_waiters) {
        auto waiters = std::move(r.waiters);
        std::sort(waiters.begin(), waiters.end(),
                  [](const auto& a, const auto& b) { return a->start_order < b->start_order; });
        for (const auto& ws : waiters) {
            RoutineRecord* w = ws->record;
            if (w != nullptr && w->wait == Kind::routine && w->awaited == r.state) cancel(*w);
        }
    }
    --m_depth;
}

void Routines::stop(const RoutineRef& ref) {
    if (ref.empty() || !ref.running()) return;
    if (RoutineRecord* r = ref.m_state->record) cancel(*r);
}

void Routines::unlink(RoutineRecord& r) {
    if (!r.listed) return;
    Owned& owned = m_by_slot[r.owner.slot()];
    (r.prev_owned != nullptr ? r.prev_owned->next_owned : owned.head) = r.next_owned;
    (r.next_owned != nullptr ? r.next_owned->prev_owned : owned.tail) = r.prev_owned;
    r.prev_owned = r.next_owned = nullptr;
    r.listed = false;
}

void Routines::stop_all(Handle<Component> owner) {
    const std::uint32_t slot = owner.slot();
    if (slot >= m_by_slot.size() || m_by_slot[slot].head == nullptr) return;
    // The list stays put while m_depth holds compaction off; cancels may append to it, and the walk
    // meets those too.
    ++m_depth;
    for (RoutineRecord* r = m_by_slot[slot].head; r != nullptr; r = r->next_owned) {
        // Ending it reads its state and its frame; both misses overlap this way.
        __builtin_prefetch(r->state.get());
        __builtin_prefetch(r->frame.address());
        if (!r->over && r->owner == owner) cancel(*r);
    }
    --m_depth;
    // A routine that stopped its own owner ends at its next suspension; it stays listed until then.
    // Otherwise the slot's records go now, while they are at hand: outside every scheduler call
    // nothing points at an ended record but the start order, which keeps a null in its place.
    if (m_depth == 0) {
        bool all_over = true;
        for (const RoutineRecord* r = m_by_slot[slot].head; r != nullptr && all_over; r = r->next_owned) {
            all_over = r->over;
        }
        while (all_over && m_by_slot[slot].head != nullptr) {
            RoutineRecord* r = m_by_slot[slot].head;
            unlink(*r);
            m_records[r->pos] = nullptr;
            m_slab.destroy(r);
        }
    }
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
    compact();  // what was stopped since the last pass, before the pass reads past it
    ++m_depth;
    const std::size_t n = m_records.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_records[i] == nullptr) continue;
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
    // In start order, asking for each record some steps ahead and for its state a few steps after.
    constexpr std::size_t ahead = 16;
    const std::size_t n = m_records.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n && m_records[i + ahead] != nullptr) __builtin_prefetch(m_records[i + ahead]);
        if (i + ahead / 2 < n && m_records[i + ahead / 2] != nullptr) {
            __builtin_prefetch(m_records[i + ahead / 2]->state.get());
        }
        RoutineRecord* r = m_records[i];
        if (r == nullptr) continue;
        if (!r->over) {
            r->pos = kept;
            m_records[kept++] = r;
            continue;
        }
        unlink(*r);
        m_slab.destroy(r);
    }
    m_records.resize(kept);
    m_over = 0;
}

std::size_t Routines::count() const { return m_records.size() - m_over; }

}  // namespace eng
