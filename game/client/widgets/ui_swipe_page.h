#pragma once

#include <cstdint>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "engine/ui/scroll_view.h"

// A scroll view that does not follow the finger: each swipe moves one page, and reaching
// the last page runs `lastPage`.
class UISwipePage : public eng::ui::ScrollView {
 public:
  int32_t maxPage = 1;
  int32_t curPage = 1;
  eng::Vec3 mStartPos;
  eng::ui::ClickList lastPage;

  // Sets the `lastPage` handler (the only one afterwards).
  void LasePage(eng::ui::ClickEntry handler) { lastPage.replace(std::move(handler)); }

  // The template's set-up call.
  void SetMaxPage(int32_t pages) { maxPage = pages < 1 ? 1 : pages; }
  static void bind_handlers(eng::ui::Handlers<UISwipePage>& table);

 protected:
  void on_create() override { set_drag_moves_content(false); }
  void on_start() override;
  void on_drag(const eng::DragEvent& event) override;

 private:
  void OnDragStarted();
  void OnDragFinished();
  float PageWidth() const;

  eng::Vec3 m_touch;  // the touch position, followed through the drags
  bool m_listening = false;
};
