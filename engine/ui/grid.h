#pragma once

#include "engine/core/component.h"

namespace eng::ui {

// Lays out its active children in cells, in sibling order: along x first for horizontal
// (then down a line every max_per_line items), along -y first for vertical.
class Grid : public Component {
public:
    enum class Arrangement { horizontal, vertical };

    Arrangement arrangement() const { return m_arrangement; }
    void set_arrangement(Arrangement a) { m_arrangement = a; }
    float cell_width() const { return m_cell_width; }
    float cell_height() const { return m_cell_height; }
    void set_cell_size(float width, float height) {
        m_cell_width = width;
        m_cell_height = height;
    }
    // 0 means one unbroken line; negative values count as 0.
    int max_per_line() const { return m_max_per_line; }
    void set_max_per_line(int n) { m_max_per_line = n < 0 ? 0 : n; }
    // Inactive children keep no cell (the default) or keep theirs.
    bool hide_inactive() const { return m_hide_inactive; }
    void set_hide_inactive(bool on) { m_hide_inactive = on; }

    // Lays out now.
    void reposition();
    // Lays out in this frame's advance pass (or the next frame's, when asked during it),
    // so that children added after the call are laid out too.
    void reposition_later() { m_pending = true; }
    bool reposition_pending() const { return m_pending; }

protected:
    void on_advance() override;

private:
    Arrangement m_arrangement = Arrangement::horizontal;
    float m_cell_width = 200;
    float m_cell_height = 200;
    int m_max_per_line = 0;
    bool m_hide_inactive = true;
    bool m_pending = false;
};

}  // namespace eng::ui
