#include "game/client/widgets/ui_effect_widget.h"

#include "engine/core/object.h"

EffectRenderer* UIEffectWidget::Renderer() {
  if (EffectRenderer* r = mRenderer.get()) return r;
  EffectRenderer* r = object().get<EffectRenderer>();
  if (r != nullptr) mRenderer = r;
  return r;
}

std::optional<int32_t> UIEffectWidget::material() {
  EffectRenderer* r = Renderer();
  if (r == nullptr || r->materials.empty()) return std::nullopt;
  return r->materials.front();
}

void UIEffectWidget::OnRender(int32_t drawCallSortingOrder, int32_t drawCallFinalRenderQueue,
                              bool applicationRunning) {
  EffectRenderer* r = Renderer();
  if (r == nullptr) return;
  if (r->sortingOrder != drawCallSortingOrder) r->sortingOrder = drawCallSortingOrder;
  if (!applicationRunning) return;
  for (std::optional<int32_t>& queue : r->materials) {
    if (!queue || *queue == drawCallFinalRenderQueue) continue;
    *queue = CustomAdditionalRenderQue != 0 ? CustomAdditionalRenderQue : drawCallFinalRenderQueue;
  }
}
