#pragma once

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/pool.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

namespace detail {

std::shared_ptr<RoutineState> make_routine_state();

struct RoutineRecord {
    // What stopping it reads first comes first.
    Handle<Component> owner;
    // Its owner's slot's list.
    RoutineRecord* next_owned = nullptr;
    RoutineRecord* prev_owned = nullptr;
    RoutineFrame frame;
    std::shared_ptr<RoutineState> state;
    WaitAwaiter::Kind wait = WaitAwaiter::Kind::frame;
    bool in_resume = false;
    bool cancel_pending = false;  // cancelled while its body was running
    bool over = false;            // frame destroyed; erased at the next compaction
    bool listed = false;          // in its slot's list
    bool owns_awaited = false;
    bool has_waiters = false;  // waiters was ever joined, so stopping it need not read the list
    Routines* scheduler = nullptr;
    std::size_t pos = 0;  // its place in the scheduler's start order since the last compaction

    Micros due = 0;
    std::uint64_t wait_frame = 0;  // the frame in which the wait was set
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;
    // The routines that started awaiting this one; some may have moved on since.
    std::vector<std::shared_ptr<RoutineState>> waiters;
};

}  // namespace detail

// The scheduler of routines, one per world. Game code reaches it through Component.
class Routines {
public:
    explicit Routines(const Clock& clock) : m_clock(clock) {}
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    // Runs the routine up to its first suspension. An owner that is gone, or an empty routine, gives an
    // error log and an empty ref.
    RoutineRef start(Handle<Component> owner, Routine routine);

    // Destroys the routine's frame (its locals' destructors run) and cancels whatever awaits it.
    // A routine that stops itself ends at its next suspension. Stopping an ended routine does nothing.
    void stop(const RoutineRef& ref);
    void stop_all(Handle<Component> owner);

    // The frame loop's pass: resumes, in start order, each routine started before the pass whose wait is met.
    void resume_due();

    std::size_t count() const;

    // Asks for the owner slot's list head ahead of a stop_all that follows soon.
    void prefetch_slot(std::uint32_t slot) const {
        if (slot < m_by_slot.size()) __builtin_prefetch(&m_by_slot[slot]);
    }

private:
    friend struct detail::WaitAwaiter;
    friend class detail::RoutinePromise;

    void resume(detail::RoutineRecord& r);
    void cancel(detail::RoutineRecord& r);
    void finish(detail::RoutineRecord& r);
    void mark_over(detail::RoutineRecord& r, detail::RoutineStatus status);
    bool wait_met(detail::RoutineRecord& r);
    // Erases ended records once they are most of them, so a run of cancels costs what they end. Only
    // the frame's pass does: stopping touches nothing but what it stops.
    void compact();

    // A slot's records in start order, linked through the records; ended ones until a compaction.
    struct Owned {
        detail::RoutineRecord* head = nullptr;
        detail::RoutineRecord* tail = nullptr;
    };
    void unlink(detail::RoutineRecord& r);

    const Clock& m_clock;
    detail::Slab<detail::RoutineRecord> m_slab;  // the records' memory
    // In start order; null where a record was freed before the next compaction.
    std::vector<detail::RoutineRecord*> m_records;
    // By the owner's registry slot. A slot's list may still hold ended records of an earlier owner
    // until a compaction, so readers match the owner handle.
    std::vector<Owned> m_by_slot;
    std::size_t m_over = 0;  // ended records m_records still holds or has a null for
    std::uint64_t m_next_order = 1;
    int m_depth = 0;  // nested scheduler calls; records are erased only at depth 0
};

}  // namespace eng
