#pragma once
// A panel orders the widgets under it into draw calls, as a 2D toolkit batches what it
// draws. State only: the draw calls hold their order, render queue and vertices, and a
// widget's render callback hears each render of its draw call.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/color.h"
#include "engine/ui/widgets.h"

namespace eng::ui {

class Panel;

struct Vertex {
    Vec3 position;
    float u = 0;
    float v = 0;
    Color color;
    friend bool operator==(const Vertex&, const Vertex&) = default;
};

class DrawCall {
public:
    Panel& panel() const { return *m_panel; }
    // The panel's sorting order.
    int sorting_order() const { return m_sorting_order; }
    // The panel's starting render queue plus this draw call's index.
    int final_render_queue() const { return m_render_queue; }
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    // The widgets it draws, in order; they read as gone once destroyed.
    const std::vector<Handle<Widget>>& widgets() const { return m_widgets; }

private:
    friend class Panel;
    Panel* m_panel = nullptr;
    int m_sorting_order = 0;
    int m_render_queue = 0;
    std::vector<Vertex> m_vertices;
    std::vector<Handle<Widget>> m_widgets;
};

// Draws the widgets whose nearest panel it is, every frame after the tweens (or on
// render()). They go in depth order (tree order among equal depths); consecutive widgets
// share a draw call, except that a widget with a render callback gets one of its own, as
// it draws with its own material.
class Panel : public Component {
public:
    int sorting_order() const { return m_sorting_order; }
    void set_sorting_order(int order) { m_sorting_order = order; }
    int starting_render_queue() const { return m_start_queue; }
    void set_starting_render_queue(int queue) { m_start_queue = queue; }

    // Rebuilds the draw calls, then runs each widget's render callback with its own.
    void render();
    // The draw calls of the last render; valid until the next.
    const std::vector<DrawCall>& draw_calls() const { return m_draw_calls; }
    // The draw call that drew the widget in the last render, or null.
    const DrawCall* draw_call_of(const Widget& widget) const;

protected:
    void on_advance() override { render(); }

private:
    void collect(Object& o, std::vector<Widget*>& out) const;

    int m_sorting_order = 0;
    int m_start_queue = 3000;
    std::vector<DrawCall> m_draw_calls;
};

}  // namespace eng::ui
