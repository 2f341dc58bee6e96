#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace eng {

bool Component::refresh_activity() const {
    m_active_cached = m_object->active_in_hierarchy();
    m_activity_epoch = detail::activity_epoch;
    return m_active_cached;
}

void Component::operator delete(Component* component, std::destroying_delete_t) {
    void* memory = dynamic_cast<void*>(component);
    const std::uint32_t size = component->m_pool_size;
    World* world = component->m_world;
    component->~Component();
    if (size != 0) {
        world->m_blocks.deallocate(memory, size);
    } else {
        ::operator delete(memory);
    }
}

void Component::destroy() {
    if (m_alive) world().destroy(*this);
}

RoutineRef Component::start_routine(Routine routine) {
    if (!m_alive) {
        log_error("start_routine: the component on \"{}\" is destroyed", m_object->path());
        return {};
    }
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
