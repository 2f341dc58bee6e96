/*
 * Gives a renderer's first material, or null for an empty list, and dumps a non-zero sorting
 * order.
 */
#include "engine/ui/renderers.h"

#include "engine/core/dump.h"

namespace eng::ui {

std::shared_ptr<Material> Renderer::shared_material() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::dump_fields(DumpFields& out) const {
    if (m_sorting_order != 0) out.integer("sorting_order", m_sorting_order);
}

}  // namespace eng::ui
