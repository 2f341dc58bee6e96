/*
 * Queues touches, drags and back presses, and delivers each batch in the order it was queued.
 * Targets are resolved only at delivery, so an earlier event of a batch can destroy, deactivate or
 * cover the target of a later one. Components are reached through handles collected before the
 * first handler runs.
 */
#include "engine/core/input.h"

#include "engine/core/cover.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

void Input::touch(Handle<Object> target) { m_queue.push_back({Event::Kind::touch, target, {}}); }
void Input::touch(std::string path) { m_queue.push_back({Event::Kind::touch, {}, std::move(path)}); }

void Input::drag(Handle<Object> target, DragPhase phase, float dx, float dy) {
    m_queue.push_back({Event::Kind::drag, target, {}, DragEvent{phase, dx, dy}});
}
void Input::drag(std::string path, DragPhase phase, float dx, float dy) {
    m_queue.push_back({Event::Kind::drag, {}, std::move(path), DragEvent{phase, dx, dy}});
}

void Input::back_key() { m_queue.push_back({Event::Kind::back, {}, {}}); }

// A path that is not empty wins over the handle. Null means that the reason is already logged, so
// the caller just skips the event.
Object* Input::resolve(const Handle<Object>& target, const std::string& path, const char* what) const {
    Object* o = nullptr;
    if (!path.empty()) {
        o = m_world.find_path(path);  // logs what is missing
        if (o == nullptr) return nullptr;
    } else {
        o = target.get();
        if (o == nullptr) {
            log_error("{}: the target object is gone", what);
            return nullptr;
        }
    }
    if (!o->active_in_hierarchy()) {
        log_warning("{}: \"{}\" is not active; ignored", what, o->path());
        return nullptr;
    }
    return o;
}

namespace {
// The components of o at this moment; a handler may add or destroy components.
std::vector<Handle<Component>> components_of(const Object& o) {
    std::vector<Handle<Component>> out;
    for (std::size_t i = 0; i < o.component_count(); ++i) out.push_back(o.component(i)->handle());
    return out;
}
}  // namespace

// Makes no cover check of its own: dispatch() has done that by now, and a direct caller goes
// without it.
void Input::tap(Object& target) {
    if (!target.alive()) return;
    for (const auto& h : components_of(target)) {
        Component* c = h.get();
        // Checked right before each call, since an earlier handler in this loop may have destroyed
        // or disabled this component.
        if (c == nullptr || !c->is_active_and_enabled()) continue;
        try {
            c->on_tap();
        } catch (const std::exception& ex) {
            log_error("on_tap on \"{}\" threw: {}", c->object().path(), ex.what());
        }
    }
}

void Input::dispatch() {
    // The flag holds from one dispatch to the next, so a back press is seen for one frame; two
    // presses in a batch count as one.
    m_back_pressed = false;
    // The batch is moved out first, so a handler that queues an event grows m_queue and not the
    // vector being looped over.
    std::vector<Event> events = std::move(m_queue);
    m_queue.clear();
    for (const Event& e : events) {
        if (e.kind == Event::Kind::back) {
            m_back_pressed = true;
            continue;
        }
        if (e.kind == Event::Kind::touch) {
            Object* o = resolve(e.target, e.path, "touch");
            if (o == nullptr) continue;
            if (const Object* cover = cover_of(m_world, *o)) {
                log_warning("touch: \"{}\" is covered by \"{}\"; ignored", o->path(), cover->path());
                continue;
            }
            tap(*o);
            continue;
        }
        Object* o = resolve(e.target, e.path, "drag");
        if (o == nullptr) continue;
        for (const auto& h : components_of(*o)) {
            Component* c = h.get();
            if (c == nullptr || !c->is_active_and_enabled()) continue;
            try {
                c->on_drag(e.drag);
            } catch (const std::exception& ex) {
                log_error("on_drag on \"{}\" threw: {}", c->object().path(), ex.what());
            }
        }
    }
}

}  // namespace eng
