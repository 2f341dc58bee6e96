/*
 * Connects a component to the services of its world: routines, timers, destruction and the memory
 * pool. Calls are forwarded under the component's handle, which is how the schedulers know the
 * owner. Two flags record whether it ever used routines or timers, so that stopping, cancelling
 * and querying can skip the scheduler. Memory carries a hidden note in front that tells delete
 * where to return it.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace eng {

void Component::note_change() {
    if (m_alive && m_object != nullptr) m_object->note_change();
}

// Needs an attached object; is_active_and_enabled checks m_alive before coming here. The
// remembered epoch starts at 0 and the global one at 1, so the first query always refreshes.
bool Component::refresh_activity() const {
    m_active_cached = m_object->active_in_hierarchy();
    m_activity_epoch = detail::activity_epoch;
    return m_active_cached;
}

namespace {

// Ahead of each component; keeps the component's own alignment.
struct alignas(alignof(std::max_align_t)) BlockNote {
    detail::BlockPool* pool;  // null: from the heap
    std::size_t size;         // the whole block, this note included
};

void* after_note(void* block, detail::BlockPool* pool, std::size_t size) {
    // The + 1 steps over the note, so the caller gets the first byte behind it; note_of steps back
    // the same way.
    return ::new (block) BlockNote{pool, size} + 1;
}

BlockNote* note_of(void* memory) { return static_cast<BlockNote*>(memory) - 1; }

}  // namespace

void* Component::operator new(std::size_t size) {
    const std::size_t whole = size + sizeof(BlockNote);
    return after_note(::operator new(whole), nullptr, whole);
}

void* Component::operator new(std::size_t size, detail::BlockPool& pool) {
    // Where the note takes 16 bytes, a 100-byte component asks the pool for 116, and that total is
    // what goes back on release.
    const std::size_t whole = size + sizeof(BlockNote);
    return after_note(pool.allocate(whole), &pool, whole);
}

void Component::operator delete(void* memory) noexcept {
    if (memory == nullptr) return;
    // The virtual destructor makes delete pass the address that new returned, even through a base
    // pointer, so the note lies directly before it.
    BlockNote* note = note_of(memory);
    if (note->pool != nullptr) {
        note->pool->deallocate(note, note->size);
    } else {
        ::operator delete(note);
    }
}

void Component::operator delete(void* memory, detail::BlockPool&) noexcept { operator delete(memory); }

void Component::destroy() {
    if (m_alive) world().destroy(*this);
}

RoutineRef Component::start_routine(Routine routine) {
    if (!m_alive) {
        log_error("start_routine: the component on \"{}\" is destroyed", m_object->path());
        return {};
    }
    // Nothing here clears the flag again, so it means "has ever started one", not "one is
    // running".
    m_had_routines = true;
    return world().routines().start(handle(), std::move(routine));
}

void Component::stop_routine(const RoutineRef& ref) {
    if (m_object != nullptr) world().routines().stop(ref);
}

void Component::stop_all_routines() {
    if (m_had_routines) world().routines().stop_all(handle());
}

void Component::invoke(std::string name, float delay, std::function<void()> call, TimeBase base) {
    // A destroyed component is ignored without a log, unlike in start_routine. Negative delays
    // become 0 in the conversion.
    if (!m_alive) return;
    m_had_timers = true;
    world().timers().invoke(handle(), std::move(name), seconds_to_micros(delay), std::move(call), base);
}

void Component::invoke_repeating(std::string name, float first_delay, float interval, std::function<void()> call,
                                 TimeBase base) {
    if (!m_alive) return;
    m_had_timers = true;
    world().timers().invoke_repeating(handle(), std::move(name), seconds_to_micros(first_delay),
                                      seconds_to_micros(interval), std::move(call), base);
}

void Component::cancel_invoke(std::string_view name) {
    if (m_had_timers) world().timers().cancel(handle(), name);
}

void Component::cancel_invoke() {
    if (m_had_timers) world().timers().cancel_all(handle());
}

bool Component::is_invoking(std::string_view name) const {
    return m_alive && m_had_timers && world().timers().is_invoking(handle(), name);
}

bool Component::is_invoking() const { return m_alive && m_had_timers && world().timers().is_invoking(handle()); }

}  // namespace eng
