/*
 * Gives every child that is not skipped a new x and y from two running counters and keeps its z.
 * The advance pass does this only while a request is pending.
 */
#include "engine/ui/grid.h"

#include "engine/core/object.h"

namespace eng::ui {

void Grid::reposition() {
    m_pending = false;
    Object& self = object();
    int along = 0;
    int line = 0;
    for (std::size_t i = 0; i < self.child_count(); ++i) {
        Object* child = self.child(i);
        // Skipped children do not move the counters, so they leave no gap.
        if (!child->alive() || (m_hide_inactive && !child->active_self())) continue;
        Vec3 p = child->position();
        if (m_arrangement == Arrangement::horizontal) {
            child->set_position({m_cell_width * static_cast<float>(along), -m_cell_height * static_cast<float>(line), p.z});
        } else {
            child->set_position({m_cell_width * static_cast<float>(line), -m_cell_height * static_cast<float>(along), p.z});
        }
        if (++along >= m_max_per_line && m_max_per_line > 0) {
            along = 0;
            ++line;
        }
    }
}

void Grid::on_advance() {
    if (m_pending) reposition();
}

}  // namespace eng::ui
