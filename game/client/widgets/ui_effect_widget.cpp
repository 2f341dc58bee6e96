/*
 * Passes the panel's draw order on to the renderer of an effect. on_create registers OnRender,
 * which takes the sorting order and render queue from a draw call and writes them to the renderer
 * and its shared materials. The renderer is looked up when first needed and kept in a handle that
 * material() reads too.
 */
#include "game/client/widgets/ui_effect_widget.h"

#include "engine/core/object.h"

void UIEffectWidget::bind_handlers(eng::ui::Handlers<UIEffectWidget>& table) {
  table.add<&UIEffectWidget::SetCustomAdditionalRenderQue>("SetCustomAdditionalRenderQue");
}

void UIEffectWidget::on_create() {
  set_on_render([this](const eng::ui::DrawCall& drawCall) { OnRender(drawCall); });
}

eng::ui::Renderer* UIEffectWidget::FindRenderer() {
  if (eng::ui::Renderer* r = mRenderer.get()) return r;
  eng::ui::Renderer* r = object().get<eng::ui::Renderer>();
  mRenderer = r;
  return r;
}

std::shared_ptr<eng::ui::Material> UIEffectWidget::material() {
  eng::ui::Renderer* r = mRenderer.get();
  if (r == nullptr) {
    FindRenderer();
    return nullptr;
  }
  return r->shared_material();
}

void UIEffectWidget::fill(std::vector<eng::ui::Vertex>& out) const {
  // White, at the origin, with zero texture coordinates.
  out.insert(out.end(), 4, eng::ui::Vertex{});
}

void UIEffectWidget::OnRender(const eng::ui::DrawCall& drawCall) {
  eng::ui::Renderer* r = FindRenderer();
  if (r == nullptr) return;
  if (r->sorting_order() != drawCall.sorting_order()) r->set_sorting_order(drawCall.sorting_order());
  // The engine has no edit mode, so the application is always running here.
  const int queue = drawCall.final_render_queue();
  for (const std::shared_ptr<eng::ui::Material>& m : r->shared_materials()) {
    if (m == nullptr || m->render_queue == queue) continue;
    // A custom value replaces the draw call's queue and is not added to it: 3100 over 3000 gives
    // 3100.
    m->render_queue = CustomAdditionalRenderQue != 0 ? CustomAdditionalRenderQue : queue;
  }
}
