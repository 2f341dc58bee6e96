#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui_template.h"

// A feature's first-visit tutorial pages, shown once: while the feature's flag in the
// player's contentTutorial slot reads '0'.
class ContentTutorial : public eng::Behaviour {
 public:
  // The position of this feature's flag.
  int32_t contentType = 0;
  std::shared_ptr<const eng::ui::UiTemplate> tutorialTemplate;
  eng::Handle<eng::Object> tutorialObj;
  bool bTutorialPlay = false;

  // Shows the closing part once the reader reaches the last page.
  void SetLastPage();
  // Closes the tutorial and reports it played.
  void CloseTutorial();
  // The template's set-up call.
  void SetContentType(int32_t type) { contentType = type; }

  static void bind_handlers(eng::ui::Handlers<ContentTutorial>& table);

 protected:
  void on_start() override;
  void on_destroy() override;
};
