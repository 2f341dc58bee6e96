// The stat food window: opened from the girl state screen's enchantment pane, it shows the
// food list of the girl's type with the stats now and after feeding.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/girls/process_button_girl_level_up_part.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

// Empties the scroll grid that both panes use. The loop takes child 0 again until the count is
// zero, so it relies on destroy() removing the child from the grid at once. A missing grid ends it
// before the first step.
void ClearList(eng::Object* window) {
  eng::Object* grid = ui::FindAt(window, "Scroll/Grid");
  while (grid != nullptr && grid->child_count() > 0) grid->child(0)->destroy();
}

// Shows the food pane (`food`) or the friendship pane of the window.
void ShowPane(eng::Object* window, bool food) {
  // The two description objects take the opposite flag to EatFood, so one call settles all three
  // and nothing of the other tab stays visible.
  ui::ShowAt(window, "EatFood", food);
  ui::ShowAt(window, "Container/curstat/desc", !food);
  ui::ShowAt(window, "Container/nextstat/desc", !food);
  // Callers run their update after this returns; clearing later than that would wipe what the
  // update put into the grid.
  ClearList(window);
}

}  // namespace

void ProcessButtonGirlStatePart::OpenGirlStatFood(int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // The handle is overwritten on the next line, so the old window has to be destroyed while it can
  // still be reached.
  if (eng::Object* old = screens.girlstatelevelupobj.get()) old->destroy();
  screens.girlstatelevelupobj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("GirlInfomation/GirlStatFood");
  eng::Object* window = screens.girlstatelevelupobj.get();
  if (window == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = window->find("Close");
  click.AddOnClickEvent(close, "CloseGirlStatFood");
  BackKeyManager::SetBackKeyAction(close);
  click.AddOnClickEvent(window->find("BtnTab/BtnFood"), "ClickEatFood", girlindex);
  click.AddOnClickEvent(window->find("BtnTab/BtnFriendly"), "ClickGirlFriendship", girlindex);
  // The choice number is both the object name under EatFood and the first argument: the third
  // button is "EatFood/3" and sends 3, then the girl index.
  for (int32_t choice = 1; choice <= 4; ++choice) {
    click.AddOnClickEvent(window->find("EatFood/" + std::to_string(choice)), "ClickEatFoodUpgradeTimes", choice,
                          girlindex);
  }
  click.AddOnClickEvent(window->find("EatFood/Button"), "ClickEatFoodItem", std::to_string(girlindex));
  // Starts on the food pane. It finds the window through girlstatelevelupobj, so that handle must
  // be set by now.
  ClickEatFood(girlindex);
}

void ProcessButtonGirlStatePart::CloseGirlStatFood() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // Only this window goes; the state screen below stays open. Without the lines that follow, the
  // back key would still point at the Close button destroyed here.
  if (eng::Object* window = screens.girlstatelevelupobj.get()) window->destroy();
  // The back key returns to the state screen under the window.
  if (eng::Object* screen = screens.girlstateobj.get()) {
    if (eng::Object* close = screen->try_find("Close")) BackKeyManager::SetBackKeyAction(close);
  }
}

void ProcessButtonGirlStatePart::ClickEatFood(int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).girlstatelevelupobj.get();
  // The tab handlers look the window up again on each click, and do nothing once it has been
  // closed.
  if (window == nullptr) return;
  ShowPane(window, true);
  PartOf<ProcessButtonGirlLevelUpPart>(ui).UpdateFoodItemList(girlindex);
}

void ProcessButtonGirlStatePart::ClickGirlFriendship(int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).girlstatelevelupobj.get();
  if (window == nullptr) return;
  ShowPane(window, false);
  PartOf<ProcessButtonGirlLevelUpPart>(ui).Updategirllevelup(girlindex);
}
