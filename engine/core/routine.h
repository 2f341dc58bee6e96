#pragma once

#include "engine/core/clock.h"
#include "engine/core/handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Routines;
class Routine;

namespace detail {

enum class RoutineStatus { running, done, cancelled };

struct RoutineRecord;

// Shared between a running routine and every RoutineRef to it; outlives the frame.
struct RoutineState {
    RoutineStatus status = RoutineStatus::running;
    RoutineRecord* record = nullptr;  // while running; null once over
    std::uint64_t start_order = 0;
};

class RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

}  // namespace detail

// What a started routine is known by. Reads done or cancelled once the routine is over.
class RoutineRef {
public:
    RoutineRef() = default;
    bool empty() const { return !m_state; }
    bool running() const { return m_state && m_state->status == detail::RoutineStatus::running; }
    bool done() const { return m_state && m_state->status == detail::RoutineStatus::done; }
    // Stopped, stopped with its owner, failed with an exception, or awaited a cancelled routine.
    bool cancelled() const { return m_state && m_state->status == detail::RoutineStatus::cancelled; }
    friend bool operator==(const RoutineRef& a, const RoutineRef& b) { return a.m_state == b.m_state; }

private:
    friend class Routines;
    friend class detail::RoutinePromise;
    explicit RoutineRef(std::shared_ptr<detail::RoutineState> s) : m_state(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> m_state;
};

// Waits a routine may co_await. Time waits are measured from the moment of the await; a wait of 0
// (or any wait) resumes no earlier than the next frame.
struct WaitTime {
    Micros duration;
    bool real;  // unscaled time, unaffected by the time scale
};
WaitTime seconds(float s);       // scaled game time
WaitTime real_seconds(float s);  // unscaled real time
inline WaitTime micros(Micros us, bool real = false) { return {us < 0 ? 0 : us, real}; }

struct NextFrame {};
inline NextFrame next_frame() { return {}; }

// Polled once per frame in the resume pass, first in the frame after the await.
struct WaitUntil {
    std::function<bool()> condition;
};
inline WaitUntil until(std::function<bool()> condition) { return {std::move(condition)}; }

// The return type of a routine:  Routine blink() { co_await eng::seconds(0.5f); ... }
// A routine runs when started through a component (Component::start_routine), synchronously up to its
// first suspension, then in the frame loop's resume pass. co_await on another Routine starts it under
// the same owner and waits for it, as an inner call: stopping the outer one stops it first. co_await on
// a RoutineRef waits for that routine. Awaiting a routine that is or gets cancelled cancels the
// awaiting one too. Keep coroutine lambdas capture-free: a frame outlives the lambda object.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();  // a routine never started is destroyed here

    bool valid() const { return static_cast<bool>(m_frame); }

private:
    friend class detail::RoutinePromise;
    friend class Routines;
    explicit Routine(detail::RoutineFrame f) : m_frame(f) {}
    detail::RoutineFrame release() { return std::exchange(m_frame, {}); }

    detail::RoutineFrame m_frame;
};

namespace detail {

// Suspends the calling routine after setting its wait in the scheduler.
struct WaitAwaiter {
    RoutineRecord* record;
    enum class Kind { time, real_time, frame, condition, routine, cancel_self } kind;
    Micros duration = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;
    bool owns_awaited = false;  // started by this await, so it ends with the awaiting routine

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

// Awaiting a routine that is already over does not suspend.
struct RoutineAwaiter {
    WaitAwaiter wait;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> h) noexcept { wait.await_suspend(h); }
    void await_resume() const noexcept {}
};

class RoutinePromise {
public:
    // Frames come from a pool kept for the process (routines run on the worlds' thread), so
    // stopping many routines frees no heap memory one by one.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(RoutineFrame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { m_error = std::current_exception(); }

    WaitAwaiter await_transform(WaitTime w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitUntil w);
    RoutineAwaiter await_transform(const RoutineRef& r);
    RoutineAwaiter await_transform(Routine&& r);

    RoutineRecord* record() const { return m_record; }
    std::exception_ptr error() const { return m_error; }

private:
    friend class eng::Routines;
    RoutineRecord* m_record = nullptr;
    std::exception_ptr m_error;
};

}  // namespace detail

}  // namespace eng
