#pragma once
// A scroll view with its clipping panel. The scroll view's own object moves when it
// scrolls while the clip region moves the other way, so the clip stays put in the
// parent's space: clip offset = -(position moved). Listeners hear every move.

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"

namespace eng::ui {

enum class Movement { horizontal, vertical, unrestricted };

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Edges of a rectangle, y growing upwards.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

class ScrollView : public Component {
public:
    Movement movement() const { return m_movement; }
    void set_movement(Movement m) {
        if (m == m_movement) return;
        m_movement = m;
        note_change();
    }
    // The clip region's size.
    Vec2 view_size() const { return m_view; }
    void set_view_size(Vec2 size) {
        if (size == m_view) return;
        m_view = size;
        note_change();
    }
    // The scrolled content's size, laid out from the clip's top-left corner to the right
    // and downwards (the screens set it after filling the list).
    Vec2 content_size() const { return m_content; }
    void set_content_size(Vec2 size) {
        if (size == m_content) return;
        m_content = size;
        note_change();
    }
    Vec2 clip_offset() const { return m_clip; }
    // The visible region in the scroll view's own space (where its children sit): its
    // top-left corner is the clip offset. A child at local p sees it shifted by -p.
    Rect clip_rect() const { return {m_clip.x, m_clip.y, m_clip.x + m_view.x, m_clip.y - m_view.y}; }

    // Moves the content by delta (only along the allowed axes), and notifies listeners.
    void move_relative(Vec2 delta);
    // How far the content may move: clip offset x in [0, max_x], y in [-max_y, 0].
    Vec2 max_scroll() const;
    // 0 at the start, 1 at the end of each axis (0 on an axis without room to scroll).
    Vec2 drag_amount() const;
    void set_drag_amount(Vec2 amount);
    // Where the content is within the room to scroll, 0..1 along the movement axis.
    float progress() const;

    // Moves the object towards a local position over the following frames, a share of
    // 1 - e^(-strength * dt) of the way each frame, snapping when close. Starting a new
    // spring replaces the running one.
    void spring_to(Vec3 position, float strength);
    bool springing() const { return m_spring_on; }
    Vec3 spring_target() const { return m_spring_target; }
    void stop_spring() { m_spring_on = false; }
    // Brings the content back inside the bounds when it lies outside them: by a spring, or
    // at once.
    void restrict_within_bounds(bool instant = false);

    bool dragging() const { return m_dragging; }
    // Off for a paged view: drags then only raise drag started and finished, and the page
    // logic springs the content itself.
    bool drag_moves_content() const { return m_drag_moves; }
    void set_drag_moves_content(bool on) { m_drag_moves = on; }

    // Run on every move of the clip (drags, springs, drag amount), after it moved.
    ClickList& on_clipping_moved() { return m_clipping_moved; }
    ClickList& on_drag_started() { return m_drag_started; }
    ClickList& on_drag_finished() { return m_drag_finished; }
    ClickList& on_spring_finished() { return m_spring_finished; }

    // Applies a drag as input delivers it; used by DragScrollView for items in the view.
    void drag(const DragEvent& event);

protected:
    void on_drag(const DragEvent& event) override { drag(event); }
    void on_advance() override;
    void dump_fields(DumpFields& out) const override;

private:
    Vec2 bounded_clip() const;

    Movement m_movement = Movement::vertical;
    Vec2 m_view{100, 100};
    Vec2 m_content{0, 0};
    Vec2 m_clip{0, 0};
    bool m_dragging = false;
    bool m_drag_moves = true;
    bool m_spring_on = false;
    Vec3 m_spring_target;
    float m_spring_strength = 8;
    ClickList m_clipping_moved;
    ClickList m_drag_started;
    ClickList m_drag_finished;
    ClickList m_spring_finished;
};

// Put on an item inside a scroll view: drags on the item move the nearest scroll view
// above it.
class DragScrollView : public Component {
protected:
    void on_drag(const DragEvent& event) override;
};

}  // namespace eng::ui
