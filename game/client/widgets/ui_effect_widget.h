#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/widgets.h"

// The renderer of a particle or mesh effect, as far as the UI's draw order touches it.
// The engine draws nothing, so this holds only the sorting order and the render queues of
// its materials (none for an empty material slot).
class EffectRenderer : public eng::Component {
 public:
  int32_t sortingOrder = 0;
  std::vector<std::optional<int32_t>> materials;
};

// Lets an effect sort between the 2D widgets: it takes a place in the widget order and
// hands its draw call's order on to the renderer on the same object.
class UIEffectWidget : public eng::ui::Widget {
 public:
  // 0: the draw call's own render queue.
  int32_t CustomAdditionalRenderQue = 0;

  // The renderer's first material's queue, or none while there is no renderer.
  std::optional<int32_t> material();

  // One render of the widget's draw call. The toolkit calls it; with no renderer it does
  // nothing. Materials change only while the application runs.
  void OnRender(int32_t drawCallSortingOrder, int32_t drawCallFinalRenderQueue, bool applicationRunning);

 private:
  EffectRenderer* Renderer();

  eng::Handle<EffectRenderer> mRenderer;
};
