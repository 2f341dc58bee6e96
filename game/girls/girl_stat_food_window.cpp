// The stat food window: the feeding pane with its multiples and feed button, and the
// friendship pane, over the girl state screen.
#include <string>

#include "engine/core/object.h"
#include "game/client/sound/sound_manager.h"
#include "game/girls/girl_screen_kit.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_screens_part.h"

using girl_screens::ClearGrid;

void ProcessButtonGirlStatePart::OpenGirlStatFood(int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (eng::Object* old = screens.girlstatelevelupobj.get()) old->destroy();
  screens.girlstatelevelupobj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("GirlInfomation/GirlStatFood");
  eng::Object* window = screens.girlstatelevelupobj.get();
  if (window == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(window->find("Close"), "CloseGirlStatFood");
  click.AddOnClickEvent(window->find("BtnTab/BtnFood"), "ClickEatFood", girlindex);
  click.AddOnClickEvent(window->find("BtnTab/BtnFriendly"), "ClickGirlFriendship", girlindex);
  for (int32_t i = 1; i <= 4; ++i) {
    click.AddOnClickEvent(window->find("EatFood/" + std::to_string(i)), "ClickEatFoodUpgradeTimes", i, girlindex);
  }
  click.AddOnClickEvent(window->find("EatFood/Button"), "ClickEatFoodItem", std::to_string(girlindex));
  // A new window starts with nothing chosen.
  foodChoiceId = 0;
  foodLastChoiceIndex = 0;
  selectedFoodItem = 0;
  ClickEatFood(girlindex);
}

void ProcessButtonGirlStatePart::CloseGirlStatFood() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* window = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).girlstatelevelupobj.get()) window->destroy();
}

void ProcessButtonGirlStatePart::ClickEatFood(int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).girlstatelevelupobj.get();
  if (window == nullptr) return;
  ui::ShowAt(window, "EatFood", true);
  ui::ShowAt(window, "Container/curstat/desc", false);
  ui::ShowAt(window, "Container/nextstat/desc", false);
  ClearGrid(ui::FindAt(window, "Scroll/Grid"));
  PartOf<ProcessButtonGirlsPart>(ui).UpdateFoodItemList(girlindex);
}

void ProcessButtonGirlStatePart::ClickGirlFriendship(int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).girlstatelevelupobj.get();
  if (window == nullptr) return;
  ui::ShowAt(window, "EatFood", false);
  ui::ShowAt(window, "Container/curstat/desc", true);
  ui::ShowAt(window, "Container/nextstat/desc", true);
  ClearGrid(ui::FindAt(window, "Scroll/Grid"));
  PartOf<ProcessButtonGirlsPart>(ui).Updategirllevelup(girlindex);
}
