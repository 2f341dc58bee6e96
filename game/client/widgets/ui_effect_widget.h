#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/draw_calls.h"
#include "engine/ui/handlers.h"
#include "engine/ui/renderers.h"
#include "engine/ui/widgets.h"

// Lets an effect (a particle or mesh renderer on the same object) sort between the 2D
// widgets: it takes a place in its panel's widget order and hands its draw call's order
// on to the renderer.
class UIEffectWidget : public eng::ui::Widget {
 public:
  // 0: the draw call's own render queue.
  int32_t CustomAdditionalRenderQue = 0;

  // The renderer's shared material; none while no renderer is known, in which case it
  // looks the renderer up for the next read.
  std::shared_ptr<eng::ui::Material> material();

  // Four vertices at the origin: it draws nothing but holds its place.
  void fill(std::vector<eng::ui::Vertex>& out) const override;

  // The template's set-up call.
  void SetCustomAdditionalRenderQue(int32_t queue) { CustomAdditionalRenderQue = queue; }
  static void bind_handlers(eng::ui::Handlers<UIEffectWidget>& table);

 protected:
  void on_create() override;

 private:
  void OnRender(const eng::ui::DrawCall& drawCall);
  eng::ui::Renderer* FindRenderer();

  eng::Handle<eng::ui::Renderer> mRenderer;
};
