#pragma once
// Renderers of particle and mesh effects, state only: the materials they would draw with
// and their sorting order among the 2D UI's draw calls.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace eng::ui {

// A material may be shared by several renderers; a change of its render queue is seen by
// every renderer that holds it.
struct Material {
    std::string name;
    // Lower queues draw first; 3000 is the first transparent queue.
    int render_queue = 3000;
};

class Renderer : public Component {
public:
    int sorting_order() const { return m_sorting_order; }
    void set_sorting_order(int order) { m_sorting_order = order; }
    // Material slots in order; a null slot is an empty one.
    const std::vector<std::shared_ptr<Material>>& shared_materials() const { return m_materials; }
    void set_shared_materials(std::vector<std::shared_ptr<Material>> materials) { m_materials = std::move(materials); }
    // The first slot's material; null when there is none or the slot is empty.
    std::shared_ptr<Material> shared_material() const;

protected:
    void dump_fields(DumpFields& out) const override;

private:
    int m_sorting_order = 0;
    std::vector<std::shared_ptr<Material>> m_materials;
};

class MeshRenderer : public Renderer {};

// Draws the particles of the particle player on the same object.
class ParticleRenderer : public Renderer {};

}  // namespace eng::ui
