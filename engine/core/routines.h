#pragma once

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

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

private:
    friend struct detail::WaitAwaiter;
    friend class detail::RoutinePromise;

    void resume(detail::RoutineRecord& r);
    void cancel(detail::RoutineRecord& r);
    void finish(detail::RoutineRecord& r);
    bool wait_met(detail::RoutineRecord& r);
    void compact();
    detail::RoutineRecord* find(const std::shared_ptr<detail::RoutineState>& state);

    const Clock& m_clock;
    std::vector<std::unique_ptr<detail::RoutineRecord>> m_records;
    int m_depth = 0;  // nested scheduler calls; records are erased only at depth 0
};

namespace detail {

struct RoutineRecord {
    Routines* scheduler = nullptr;
    RoutineFrame frame;
    Handle<Component> owner;
    std::shared_ptr<RoutineState> state;

    WaitAwaiter::Kind wait = WaitAwaiter::Kind::frame;
    Micros due = 0;
    std::uint64_t wait_frame = 0;  // the frame in which the wait was set
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;
    bool owns_awaited = false;

    bool in_resume = false;
    bool cancel_pending = false;  // cancelled while its body was running
    bool over = false;            // frame destroyed; erased at the next compaction
};

}  // namespace detail

}  // namespace eng
