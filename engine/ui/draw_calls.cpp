/*
 * Rebuilds a panel's draw calls from the object tree. collect() gathers widgets parent first,
 * render() sorts them and fills the draw calls, and callbacks then run over the finished list.
 * Each render discards the previous list, so a pointer from draw_call_of() must not be kept across
 * one.
 */
#include "engine/ui/draw_calls.h"

#include <algorithm>

namespace eng::ui {

// The panel's own object is exempt from the checks, as its own Panel component would otherwise end
// the walk at once.
void Panel::collect(Object& o, std::vector<Widget*>& out) const {
    // A nested panel draws its own widgets.
    if (&o != &object() && (!o.active_self() || o.get<Panel>() != nullptr)) return;
    for (std::size_t i = 0; i < o.component_count(); ++i) {
        auto* w = dynamic_cast<Widget*>(o.component(i));
        if (w != nullptr && w->alive() && w->enabled()) out.push_back(w);
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) collect(*o.child(i), out);
}

void Panel::render() {
    std::vector<Widget*> widgets;
    collect(object(), widgets);
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const Widget* a, const Widget* b) { return a->depth() < b->depth(); });
    m_draw_calls.clear();
    bool open = false;  // whether the last draw call takes further plain widgets
    for (Widget* w : widgets) {
        // Plain A and B, then C with a callback, then plain D give three draw calls: A with B, C,
        // and D. From a starting queue of 3000 they get 3000, 3001 and 3002.
        bool own = static_cast<bool>(w->on_render());
        if (own || !open) {
            DrawCall& dc = m_draw_calls.emplace_back();
            dc.m_panel = this;
            dc.m_sorting_order = m_sorting_order;
            dc.m_render_queue = m_start_queue + static_cast<int>(m_draw_calls.size() - 1);
        }
        open = !own;
        DrawCall& dc = m_draw_calls.back();
        dc.m_widgets.emplace_back(w);
        w->fill(dc.m_vertices);
    }
    // Callbacks after every draw call is built; by handle, as a callback may destroy widgets.
    for (const DrawCall& dc : m_draw_calls) {
        for (const Handle<Widget>& h : dc.widgets()) {
            Widget* w = h.get();
            if (w == nullptr || !w->on_render()) continue;
            // Called through a copy, which outlives the widget if the callback destroys it.
            Widget::RenderCallback callback = w->on_render();
            callback(dc);
        }
    }
}

const DrawCall* Panel::draw_call_of(const Widget& widget) const {
    for (const DrawCall& dc : m_draw_calls) {
        for (const Handle<Widget>& h : dc.widgets()) {
            if (h.get() == &widget) return &dc;
        }
    }
    return nullptr;
}

}  // namespace eng::ui
