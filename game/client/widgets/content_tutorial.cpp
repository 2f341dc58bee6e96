/*
 * Shows a feature's tutorial on its first visit and reports it once closed. on_start checks the
 * flag, creates the tutorial from its template and wires its controls to SetLastPage and
 * CloseTutorial through the names registered in bind_handlers. The later steps reach the tutorial
 * through a handle and test it first, since it may already be gone.
 */
#include "game/client/widgets/content_tutorial.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "game/client/widgets/ui_swipe_page.h"
#include "game/client/widgets/widget_sources.h"

void ContentTutorial::bind_handlers(eng::ui::Handlers<ContentTutorial>& table) {
  table.add<&ContentTutorial::SetLastPage>("SetLastPage")
      .add<&ContentTutorial::CloseTutorial>("CloseTutorial")
      .add<&ContentTutorial::SetContentType>("SetContentType");
}

void ContentTutorial::on_start() {
  const std::string flags = widgets::Content().contentTutorialFlags();
  // A position outside the flags counts as already played. contentType must hold its final value
  // by now, as it is read here to decide.
  if (contentType < 0 || static_cast<std::size_t>(contentType) >= flags.size() ||
      flags[static_cast<std::size_t>(contentType)] != '0') {
    return;
  }
  if (!tutorialTemplate) return;
  bTutorialPlay = true;
  eng::Object& tutorial = tutorialTemplate->instantiate(&object());
  tutorialObj = &tutorial;
  // No arguments: the binding appends, as the controller's mono binder does.
  if (auto* finish = tutorial.find<eng::ui::Button>("TutorialFinish/bg")) {
    eng::ui::bind_click(*finish, eng::ui::click_entry(*this, "CloseTutorial"));
  }
  if (auto* swipe = tutorial.find<UISwipePage>("Viewer/SwipeView")) {
    swipe->LasePage(eng::ui::click_entry(*this, "SetLastPage"));
  }
}

void ContentTutorial::SetLastPage() {
  eng::Object* tutorial = tutorialObj.get();
  if (tutorial == nullptr) return;
  if (eng::Object* finish = tutorial->find("TutorialFinish")) finish->set_active(true);
}

void ContentTutorial::CloseTutorial() {
  if (eng::Object* tutorial = tutorialObj.get()) tutorial->destroy();
  tutorialObj.reset();
  // Sent even when the tutorial object has already gone.
  widgets::Content().sendtotalpacket(Totalpacket_type::contentTutorialPlay, std::to_string(contentType), "", false);
}

void ContentTutorial::on_destroy() {
  // Going away without CloseTutorial removes the pages but reports nothing.
  if (eng::Object* tutorial = tutorialObj.get()) tutorial->destroy();
}
