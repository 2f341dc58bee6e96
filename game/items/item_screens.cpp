// The screens over the lobby's bottom bar: the list of found girls (relation) and the three
// inventory tabs.
#include <string>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/events/tutorial_calls.h"
#include "game/items/game_manager_found_girl_list_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/process_button_item_screens_part.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/lobby/process_button_talk_balloon_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Root = ProcessButtonCorePart::eMainUI;

// The inventory tabs switch among themselves silently.
bool IsInventoryTab(UI state) { return state == UI::item || state == UI::item2 || state == UI::memorypieces; }

// The bottom bar, then the property root; the inventory of `type` drawn from `index`.
eng::Object* ShowInventory(ProcessButton& ui, int32_t type, int32_t index) {
  menus::ShowBottomBarOnly(ui);
  eng::Object* property = menus::MainRoot(ui, Root::property);
  if (property != nullptr) property->set_active(true);
  if (GameManagerInventoryPart* game = LivePart<GameManagerInventoryPart>()) game->UpdateInvenitem(type, index);
  return property;
}

}  // namespace

eng::Object* ProcessButtonItemScreensPart::Build_relation(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  menus::ShowBottomBarOnly(self);
  tutorialcalls::ProcessTutorial(self, 0, false);
  eng::Object* relation = menus::MainRoot(self, Root::relation);
  if (relation != nullptr) relation->set_active(true);
  if (GameManagerFoundGirlListPart* game = LivePart<GameManagerFoundGirlListPart>()) game->UpdateInvenGirl(1);
  tutorialcalls::delayUpdateTutorialEffect(self, UI::relation, 0);
  PartOf<ProcessButtonTalkBalloonPart>(self).talkballon1 = false;
  PartOf<ProcessButtonTalkBalloonPart>(self).UpdateTalkballon();
  if (relation != nullptr) {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(relation->find("NoItemMessage/Search"), "ChangeUI", UI::searching, std::string());
    // "Top/Close" already goes to the lobby, with its click sound, since the controller
    // started; a second binding would build the lobby twice.
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(relation->find("ListPanel/Filter"), "ShowInvenGirlFilter");
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(relation->find("Auto"), "onclickautodatePopUp");
    // The back key leaves as the close button does, so the player is never held here.
    BackKeyManager::SetBackKeyAction(relation->find("Top/Close"));
  }
  if (PartOf<ProcessButtonCorePart>(self).LastUIState != UI::relation) {
    SoundManager::Instance().Play(SoundType::Voice_Date);
    SoundManager::Instance().Play(SoundType::BGM_Date);
  }
  return relation;
}

eng::Object* ProcessButtonItemScreensPart::Build_item(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* property = ShowInventory(self, 1, 1);
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::item);
  PartOf<ProcessButtonTalkBalloonPart>(self).talkballon2 = false;
  PartOf<ProcessButtonTalkBalloonPart>(self).UpdateTalkballon();
  if (property != nullptr) BackKeyManager::SetBackKeyAction(property->find("Close"));
  if (!IsInventoryTab(PartOf<ProcessButtonCorePart>(self).LastUIState)) {
    SoundManager::Instance().Play(SoundType::Voice_Item);
    SoundManager::Instance().Play(SoundType::BGM_Lobby);
  }
  return property;
}

eng::Object* ProcessButtonItemScreensPart::Build_item2(std::string /*actionvalue*/) {
  return ShowInventory(ControllerOf(*this), 3, 0);
}

eng::Object* ProcessButtonItemScreensPart::Build_memorypieces(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* property = ShowInventory(self, 2, 0);
  if (property != nullptr) BackKeyManager::SetBackKeyAction(property->find("Close"));
  tutorialcalls::delayUpdateTutorialEffect(self, UI::memorypieces, 0);
  return property;
}
