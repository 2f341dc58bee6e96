/*
 * Scrolls content by drag, by set amount or by spring, keeping the clip offset opposite to the
 * object's movement. Drags and set amounts go through move_relative, which drops the barred axis,
 * while on_advance moves the object itself, a share of the way each frame. The end of a drag
 * compares the clip with the room that content minus view leaves, and springs back any excess.
 * Beginning a drag or setting an amount stops a running spring first.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/dump.h"
#include "engine/core/world.h"
#include "engine/ui/widgets.h"

namespace eng::ui {

namespace {

// Closer than this, a spring snaps to its target and ends.
constexpr float kSpringSnap = 0.1f;
// The pull back inside the bounds after a drag.
constexpr float kRestrictStrength = 13;

}  // namespace

void ScrollView::move_relative(Vec2 delta) {
    if (m_movement == Movement::horizontal) delta.y = 0;
    if (m_movement == Movement::vertical) delta.x = 0;
    if (delta.x == 0 && delta.y == 0) return;
    Vec3 p = object().position();
    object().set_position({p.x + delta.x, p.y + delta.y, p.z});
    m_clip.x -= delta.x;
    m_clip.y -= delta.y;
    note_change();
    m_clipping_moved.run();
}

Vec2 ScrollView::max_scroll() const {
    return {std::max(0.0f, m_content.x - m_view.x), std::max(0.0f, m_content.y - m_view.y)};
}

Vec2 ScrollView::bounded_clip() const {
    Vec2 room = max_scroll();
    // The y range runs downwards: with view 100 and content 300, a clip y of -250 is held at -200
    // and one of 40 at 0.
    return {std::clamp(m_clip.x, 0.0f, room.x), std::clamp(m_clip.y, -room.y, 0.0f)};
}

Vec2 ScrollView::drag_amount() const {
    Vec2 room = max_scroll();
    return {room.x > 0 ? m_clip.x / room.x : 0.0f, room.y > 0 ? -m_clip.y / room.y : 0.0f};
}

void ScrollView::set_drag_amount(Vec2 amount) {
    Vec2 room = max_scroll();
    // With 200 of room on y, amount 0.5 asks for clip y -100; from 0, move_relative gets +100 and
    // subtracts it from the clip. An axis the movement bars stays put.
    Vec2 target{clamp01(amount.x) * room.x, -clamp01(amount.y) * room.y};
    stop_spring();
    move_relative({m_clip.x - target.x, m_clip.y - target.y});
}

float ScrollView::progress() const {
    Vec2 amount = drag_amount();
    return m_movement == Movement::horizontal ? amount.x : amount.y;
}

void ScrollView::spring_to(Vec3 position, float strength) {
    m_spring_on = true;
    m_spring_target = position;
    m_spring_strength = strength > 0 ? strength : kRestrictStrength;
}

void ScrollView::restrict_within_bounds(bool instant) {
    Vec2 inside = bounded_clip();
    if (inside == m_clip) return;
    if (instant) {
        stop_spring();
        Vec2 delta{m_clip.x - inside.x, m_clip.y - inside.y};
        Movement saved = m_movement;
        // Pulling back may cross an axis the drag does not use (after the content shrank).
        m_movement = Movement::unrestricted;
        move_relative(delta);
        m_movement = saved;
        return;
    }
    // The object moves by what the clip moves back: position + (clip - inside).
    Vec3 p = object().position();
    spring_to({p.x + m_clip.x - inside.x, p.y + m_clip.y - inside.y, p.z}, kRestrictStrength);
}

void ScrollView::drag(const DragEvent& event) {
    switch (event.phase) {
        case DragPhase::begin:
            m_dragging = true;
            stop_spring();
            m_drag_started.run();
            break;
        case DragPhase::move:
            if (!m_dragging || !m_drag_moves) return;
            move_relative({event.dx, event.dy});
            break;
        case DragPhase::end:
            if (!m_dragging) return;
            m_dragging = false;
            // Restricting comes before the finished listeners, so a spring started by one of them
            // replaces this pull back.
            if (m_drag_moves) restrict_within_bounds();
            m_drag_finished.run();
            break;
    }
}

void ScrollView::on_advance() {
    if (!m_spring_on) return;
    float dt = world().clock().unscaled_delta_seconds();
    Vec3 from = object().position();
    // The exponential makes the path independent of the frame rate: two frames of 0.05 s leave as
    // much as one of 0.1 s, about 27% at strength 13.
    float share = 1.0f - std::exp(-m_spring_strength * dt);
    Vec3 to{from.x + (m_spring_target.x - from.x) * share, from.y + (m_spring_target.y - from.y) * share,
            from.z + (m_spring_target.z - from.z) * share};
    float dx = m_spring_target.x - to.x;
    float dy = m_spring_target.y - to.y;
    float dz = m_spring_target.z - to.z;
    bool arrived = dx * dx + dy * dy + dz * dz < kSpringSnap * kSpringSnap;
    if (arrived) to = m_spring_target;
    // A spring moves along any axis, whatever the drag movement allows.
    object().set_position(to);
    m_clip.x -= to.x - from.x;
    m_clip.y -= to.y - from.y;
    if (to.x != from.x || to.y != from.y) {
        note_change();
        m_clipping_moved.run();
    }
    // A listener run by the move may have stopped the spring; then no finish is reported.
    if (arrived && m_spring_on) {
        m_spring_on = false;
        m_spring_finished.run();
    }
}

void ScrollView::dump_fields(DumpFields& out) const {
    out.number("scroll", progress());
}

void DragScrollView::on_drag(const DragEvent& event) {
    // The search starts at the item's own object and ends at the first view; without one the drag
    // is dropped.
    for (Object* o = &object(); o != nullptr; o = o->parent()) {
        if (ScrollView* view = o->get<ScrollView>()) {
            view->drag(event);
            return;
        }
    }
}

}  // namespace eng::ui
